// How each kind of pet moves: the motion rig's gait profiles and the legs' timing for a gait style.
#pragma once

#include "pets/PetAppearance.h"
#include "pets/PetPart.h"
#include "platform/MotionRig.h"

namespace qb {

struct PetGait {
    GaitProfile idle, walk, run;
    /// Share of a stride each leg runs ahead: opposite for a trot, in pairs for a hop.
    float frontPhase = 0.0f, backPhase = 0.5f, frontFarPhase = 0.5f, backFarPhase = 0.0f;

    /// The phase of one of the four leg parts.
    float PhaseOf(PetPart leg) const;
    static const PetGait& For(GaitStyle style);
};

}  // namespace qb
