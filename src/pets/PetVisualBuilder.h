// Builds the drawn object tree of a pet under its root: parts, dirt overlays, shadow, highlight and
// the motion that makes it walk and run.
#pragma once

#include "pets/PetVisual.h"

namespace qb {

class GameObject;
struct PetKind;

/// The tree, with each part's local position from PetLayout and its base order from kPetParts:
///
///   root                 Animator, MotionRig
///     Shadow, Highlight  on the ground, not mirrored
///     Visual             the facing object, mirrored to face left
///       LegBackFar, LegFrontFar, LegBack, LegFront   swing about their tops
///       Body             bobs and squashes about its bottom
///         Tail           wags about its root
///         DirtBody       hidden until shown
///         Head           tilts about its neck
///           DirtHead     hidden until shown
///
/// The pet faces right as built, about 1.6 to 2 world units tall at scale 1. Setting the Animator's
/// "isWalking" or "isRunning" makes it walk or run in its kind's gait.
class PetVisualBuilder {
public:
    /// Builds the tree below `root` and registers the kind's sprites in the scene's sprite library,
    /// where they are painted on first use. Without a library (services().sprites unset) the parts
    /// are built without sprites and an error is logged.
    static PetVisual Build(GameObject& root, const PetKind& kind);
};

}  // namespace qb
