// Where a pet's parts sit and how big they are, worked out from its appearance.
#include "pets/PetLayout.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// The standard build, before the appearance's proportions scale it. The head is big next to the
// body, as befits a baby animal.
constexpr float kHeadRadius = 0.5f;
constexpr Vec2 kBodyRadii{0.56f, 0.38f};
constexpr float kLegLength = 0.25f;  // ground to the underside of the body
constexpr float kPawLegRadius = 0.075f;
constexpr float kWebbedLegRadius = 0.035f;
constexpr float kOutline = 0.03f;

// The head sits over the front of the body, its neck a little inside its round.
constexpr float kHeadForward = 0.6f;  // of the body's half width
constexpr float kHeadRise = 0.9f;     // of the body's height, above the body's underside
constexpr float kHeadLift = 0.15f;    // of the head radius
constexpr float kNeckDrop = 0.7f;     // neck below the head's centre, of the head radius
// The face turns a little towards where the pet goes.
constexpr float kFaceForward = 0.14f, kFaceDrop = 0.06f;  // of the head radius

// The tail joins at the back, a little above the middle, tucked inside the body's outline.
constexpr Vec2 kTailRoot{-0.9f, 0.3f};  // of the body radii, from the body's centre

// Legs: near ones at these shares of the body's half width, far ones a step further forward so both
// show; their tops reach this far up inside the body, deep enough that the body's bob never shows a gap.
constexpr float kFrontLegX = 0.42f, kBackLegX = -0.48f;
constexpr float kWebbedLegX = 0.2f;
constexpr float kFarLegShift = 0.09f;
constexpr float kLegTuck = 0.16f;

constexpr float kShadowWidth = 1.2f;  // of the body's half width
constexpr float kShadowHeight = 0.13f;

}  // namespace

PetLayout::PetLayout(const PetAppearance& look) : look_(look) {
    const PetProportions& build = look.proportions;
    headRadius_ = kHeadRadius * build.headSize;
    bodyRadii_ = {kBodyRadii.x * build.bodyWidth, kBodyRadii.y * build.bodyHeight};
    legLength_ = kLegLength * build.legLength;
    legRadius_ = look.feet == FeetStyle::Webbed ? kWebbedLegRadius : kPawLegRadius;
    outline_ = kOutline;
    tailScale_ = std::sqrt(build.bodyWidth * build.bodyHeight);
    headCenter_ = {0.0f, kNeckDrop * headRadius_};
    faceCenter_ = headCenter_ + Vec2{kFaceForward * headRadius_, -kFaceDrop * headRadius_};
    const Vec2 headCenterInPet{kHeadForward * bodyRadii_.x,
                               legLength_ + 2.0f * bodyRadii_.y * kHeadRise + kHeadLift * headRadius_};
    headPivot_ = headCenterInPet - headCenter_;
}

bool PetLayout::Has(PetPart part) const {
    const bool farLeg = part == PetPart::LegBackFar || part == PetPart::LegFrontFar;
    return !(farLeg && look_.feet == FeetStyle::Webbed);
}

float PetLayout::BodyBottomAt(float x) const {
    const float across = std::clamp(x / bodyRadii_.x, -1.0f, 1.0f);
    return legLength_ + bodyRadii_.y * (1.0f - std::sqrt(1.0f - across * across));
}

float PetLayout::LegX(PetPart leg) const {
    const bool front = leg == PetPart::LegFront || leg == PetPart::LegFrontFar;
    const bool far = leg == PetPart::LegFrontFar || leg == PetPart::LegBackFar;
    const float spread = look_.feet == FeetStyle::Webbed ? (front ? kWebbedLegX : -kWebbedLegX)
                                                         : (front ? kFrontLegX : kBackLegX);
    return spread * bodyRadii_.x + (far ? kFarLegShift : 0.0f);
}

Vec2 PetLayout::Position(PetPart part) const {
    switch (part) {
        case PetPart::Shadow:
        case PetPart::Highlight:  // midway between the back of the body and the front of the head
            return {(headPivot_.x + headRadius_ - bodyRadii_.x) * 0.5f, 0.0f};
        case PetPart::Body:
        case PetPart::DirtBody:
            return {0.0f, legLength_};
        case PetPart::Head:
        case PetPart::DirtHead:
            return headPivot_;
        case PetPart::Tail:
            return Vec2{0.0f, legLength_} + bodyCenter() + Vec2::Scale(kTailRoot, bodyRadii_);
        case PetPart::LegBackFar:
        case PetPart::LegFrontFar:
        case PetPart::LegBack:
        case PetPart::LegFront: {
            const float x = LegX(part);
            return {x, BodyBottomAt(x) + kLegTuck};
        }
    }
    return {};
}

std::optional<PetPart> PetLayout::Parent(PetPart part) {
    switch (part) {
        case PetPart::Head:
        case PetPart::Tail:
        case PetPart::DirtBody:
            return PetPart::Body;
        case PetPart::DirtHead:
            return PetPart::Head;
        default:
            return std::nullopt;
    }
}

Vec2 PetLayout::LocalPosition(PetPart part) const {
    const std::optional<PetPart> parent = Parent(part);
    return parent ? Position(part) - Position(*parent) : Position(part);
}

Vec2 PetLayout::shadowRadii() const {
    return {kShadowWidth * bodyRadii_.x, kShadowHeight};
}

}  // namespace qb
