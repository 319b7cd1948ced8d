// The pairs of fixtures touching now, kept flat: Box2D reports begins and ends here during its
// step (and ends when fixtures go), and the physics delivers them once the step is over.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace qb {

struct ContactPair {
    b2Contact* contact = nullptr;  ///< nullptr once the pair stopped touching or a fixture went
    std::uint32_t colliderA = 0;   ///< the fixtures' collider indices (their user data)
    std::uint32_t colliderB = 0;
    bool isTrigger = false;  ///< either side is a trigger area
    bool isNew = true;       ///< began in the last step; its begin is not delivered yet
};

class ContactLog final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    /// Marks the pair ended rather than erasing it, so delivery can go on over the same list.
    void EndContact(b2Contact* contact) override;

    std::size_t size() const { return pairs_.size(); }
    ContactPair& operator[](std::size_t i) { return pairs_[i]; }
    /// Forgets the ended pairs; the list keeps its capacity for the next steps.
    void DropEnded();

private:
    std::vector<ContactPair> pairs_;
};

}  // namespace qb
