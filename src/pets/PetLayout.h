// Where a pet's parts sit and how big they are, worked out from its appearance; the art, the
// portraits and the object tree all place the parts from here.
#pragma once

#include <optional>

#include "pets/PetAppearance.h"
#include "pets/PetPart.h"
#include "platform/Vec2.h"

namespace qb {

/// Lengths are world units at scale 1. "Pet space" has x towards where the pet faces, y up and the
/// origin on the ground under the pet's middle. "Part space" has its origin at the part's pivot, y up.
class PetLayout {
public:
    explicit PetLayout(const PetAppearance& look);

    const PetAppearance& look() const { return look_; }
    float headRadius() const { return headRadius_; }
    /// Half width and half height of the body.
    Vec2 bodyRadii() const { return bodyRadii_; }
    float legRadius() const { return legRadius_; }
    /// Width of the ink around every part.
    float outline() const { return outline_; }

    /// Whether the pet has the part: two-legged pets have no far legs.
    bool Has(PetPart part) const;
    /// The part's pivot in pet space: the neck for the head, the bottom of the body, the root of the
    /// tail, the top of a leg, the ground for the shadow and the highlight.
    Vec2 Position(PetPart part) const;
    /// The part the object hangs from in the pet's tree: the head, tail and body dirt ride on the body
    /// and the head dirt on the head; none for the parts straight below the pet's root.
    static std::optional<PetPart> Parent(PetPart part);
    /// The pivot relative to the parent's pivot (to the pet's origin when there is no parent).
    Vec2 LocalPosition(PetPart part) const;

    /// Centre of the head's round, in head space.
    Vec2 headCenter() const { return headCenter_; }
    /// The point between the eyes, in head space: a little forward, so the pet looks where it goes.
    Vec2 faceCenter() const { return faceCenter_; }
    /// Centre of the body's oval, in body space.
    Vec2 bodyCenter() const { return {0.0f, bodyRadii_.y}; }
    /// Size of the tail, 1 for the standard build.
    float tailScale() const { return tailScale_; }
    /// Half width and half height of the shadow on the ground.
    Vec2 shadowRadii() const;

private:
    /// Height of the body's underside above the ground at x (pet space).
    float BodyBottomAt(float x) const;
    float LegX(PetPart leg) const;

    PetAppearance look_;
    float headRadius_;
    Vec2 bodyRadii_;
    float legLength_;
    float legRadius_;
    float outline_;
    float tailScale_;
    Vec2 headCenter_;
    Vec2 faceCenter_;
    Vec2 headPivot_;  // pet space
};

}  // namespace qb
