// Argument-less events owned by a class: handlers run synchronously in subscription order.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace qb {

class Event {
public:
    using Handler = std::function<void()>;

    Event();
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    /// Calls every handler once, in subscription order. Handlers subscribed while it runs
    /// are called from the next raise on. Raising with no handlers does nothing.
    void Raise() const;
    std::size_t HandlerCount() const { return handlers_.size(); }

    /// Forgets the handlers of every event in the process. The scene calls this when it is torn
    /// down, so a relaunch or the next test starts with no handler bound to a dead listener.
    static void ClearAllHandlers();

private:
    std::vector<Handler> handlers_;
};

}  // namespace qb
