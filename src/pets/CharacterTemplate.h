// The pet as placed in the world: the catalogue record of each pet kind, with the object template that
// builds the pet's body, collider, drawn parts and stats.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "pets/CharacterData.h"

namespace qb {

class SpriteLibrary;
struct PetKind;

class CharacterTemplate {
public:
    /// The tag of every pet placed at home and of the runner.
    static constexpr std::string_view kTag = "Characters";
    /// The physics layer of every pet. Pets walk past one another: the scene turns off collisions
    /// within this layer.
    static constexpr int kLayer = 8;
    /// Slows a pet nudged at home, where nothing pulls it down, to a stop.
    static constexpr float kHomeLinearDamping = 6.0f;
    /// Size of the drawn pet against its built size, so a houseful fits on the floor. It applies to the
    /// pet's look below the root, leaving the root's own scale for the game (the shop preview is 3).
    static constexpr float kLookScale = 0.7f;
    /// The object below the root that carries the drawn parts, their Animator and MotionRig.
    static constexpr std::string_view kLookName = "Look";

    /// The record of the kind: its identifier, name, price, pictures and template. The kind's sprites
    /// are registered in `sprites` (painted on first use); without a library the pictures are none.
    ///
    /// The template builds a root named after the pet, tagged kTag and on kLayer, with a dynamic body that
    /// keeps upright and has no gravity until the pet's stats switch it to a run, a box collider around the
    /// pet at rest (so taps and the touch dispatcher find it), the CharacterScript, and below it the
    /// kLookName object with the drawn parts of PetVisualBuilder (whose motion rig idles by itself),
    /// wired to the CharacterScript.
    /// On runs the pet brings `gadgets`, which the record lists too.
    static std::shared_ptr<CharacterData> MakeRecord(
        const PetKind& kind, SpriteLibrary* sprites,
        std::vector<std::shared_ptr<const GadgetData>> gadgets = {});
};

}  // namespace qb
