#include "platform/Event.h"

#include <algorithm>

namespace qb {
namespace {

std::vector<Event*>& AllEvents() {
    static std::vector<Event*> events;
    return events;
}

}  // namespace

Event::Event() { AllEvents().push_back(this); }

Event::~Event() {
    auto& events = AllEvents();
    events.erase(std::remove(events.begin(), events.end(), this), events.end());
}

void Event::Raise() const {
    // A handler may subscribe to this event, growing the list under the running handler: each runs from
    // a copy of the list as it stood when the raise began.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) handler();
}

void Event::ClearAllHandlers() {
    for (Event* event : AllEvents()) event->handlers_.clear();
}

}  // namespace qb
