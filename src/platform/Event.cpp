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
    // Indexing keeps this safe when a handler subscribes to the same event.
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) handlers_[i]();
}

void Event::ClearAllHandlers() {
    for (Event* event : AllEvents()) event->handlers_.clear();
}

}  // namespace qb
