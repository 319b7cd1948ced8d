// How each kind of pet moves: the motion rig's gait profiles and the legs' timing for a gait style.
#include "pets/PetGait.h"

namespace qb {
namespace {

// Profiles are {strides per second, bob height, squash, head tilt, leg swing, tail swing}. Bobs stay
// below the legs' tuck into the body (see PetLayout) so the body never lifts off its legs.

// Short legs, quick little steps.
constexpr PetGait kScurry{{0.5f, 0.0f, 0.03f, 2.0f, 0.0f, 6.0f},
                          {2.3f, 0.035f, 0.05f, 4.0f, 30.0f, 10.0f},
                          {3.4f, 0.07f, 0.08f, 6.0f, 42.0f, 14.0f}};
// Front legs together, then the back ones, with a big springy bob.
constexpr PetGait kHop{{0.4f, 0.0f, 0.03f, 2.0f, 0.0f, 5.0f},
                       {1.4f, 0.09f, 0.1f, 3.0f, 26.0f, 8.0f},
                       {2.0f, 0.12f, 0.14f, 4.0f, 36.0f, 10.0f},
                       0.0f,
                       0.5f,
                       0.06f,
                       0.56f};
// Diagonal pairs, a swishing tail.
constexpr PetGait kTrot{{0.45f, 0.0f, 0.025f, 2.0f, 0.0f, 8.0f},
                        {1.6f, 0.05f, 0.05f, 5.0f, 26.0f, 18.0f},
                        {2.5f, 0.1f, 0.08f, 7.0f, 40.0f, 26.0f}};
// Two feet, the head rocking from side to side.
constexpr PetGait kWaddle{{0.5f, 0.0f, 0.03f, 3.0f, 0.0f, 10.0f},
                          {2.0f, 0.04f, 0.07f, 10.0f, 24.0f, 22.0f},
                          {3.0f, 0.07f, 0.1f, 14.0f, 36.0f, 30.0f}};
// A happy bouncy trot with a wagging tail.
constexpr PetGait kBounce{{0.5f, 0.0f, 0.03f, 3.0f, 0.0f, 16.0f},
                          {1.8f, 0.07f, 0.08f, 6.0f, 26.0f, 32.0f},
                          {2.7f, 0.11f, 0.12f, 8.0f, 40.0f, 40.0f}};

}  // namespace

float PetGait::PhaseOf(PetPart leg) const {
    switch (leg) {
        case PetPart::LegFront:
            return frontPhase;
        case PetPart::LegBack:
            return backPhase;
        case PetPart::LegFrontFar:
            return frontFarPhase;
        case PetPart::LegBackFar:
            return backFarPhase;
        default:
            return 0.0f;
    }
}

const PetGait& PetGait::For(GaitStyle style) {
    switch (style) {
        case GaitStyle::Scurry:
            return kScurry;
        case GaitStyle::Hop:
            return kHop;
        case GaitStyle::Waddle:
            return kWaddle;
        case GaitStyle::Bounce:
            return kBounce;
        case GaitStyle::Trot:
            break;
    }
    return kTrot;
}

}  // namespace qb
