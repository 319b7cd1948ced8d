// The stand-ins' way of answering later: calls posted now run at the start of a later frame, on the
// main thread, as a platform service's callbacks do.
#pragma once

#include <functional>
#include <vector>

namespace qb {

class DeferredCalls {
public:
    /// Runs `call` at the next Deliver, never now.
    void Post(std::function<void()> call) { waiting_.push_back(std::move(call)); }
    /// Runs, in order, every call posted before it began; calls they post wait for the next Deliver.
    void Deliver();
    /// Drops every waiting call (a new launch hears nothing from the last one).
    void Clear() { waiting_.clear(); }
    bool empty() const { return waiting_.empty(); }

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace qb
