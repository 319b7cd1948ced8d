#include "platform/box2d/ContactLog.h"

#include <algorithm>

namespace qb {

void ContactLog::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    pairs_.push_back({contact, static_cast<std::uint32_t>(a->GetUserData().pointer),
                      static_cast<std::uint32_t>(b->GetUserData().pointer), a->IsSensor() || b->IsSensor(),
                      true});
}

void ContactLog::EndContact(b2Contact* contact) {
    // An ended pair no longer matches, so an address Box2D reuses for a newer contact is safe.
    auto it = std::find_if(pairs_.rbegin(), pairs_.rend(),
                           [contact](const ContactPair& p) { return p.contact == contact; });
    if (it != pairs_.rend()) it->contact = nullptr;
}

void ContactLog::DropEnded() {
    std::erase_if(pairs_, [](const ContactPair& p) { return p.contact == nullptr; });
}

}  // namespace qb
