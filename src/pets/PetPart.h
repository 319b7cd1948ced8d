// The drawn parts of a pet: their object names, sprite names and base drawing orders.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qb {

/// Listed back to front, the order the pet's objects are created in.
enum class PetPart {
    Shadow,
    Highlight,
    LegBackFar,
    LegFrontFar,
    Tail,
    LegBack,
    LegFront,
    Body,
    DirtBody,
    Head,
    DirtHead,
};

struct PetPartInfo {
    PetPart part;
    std::string_view objectName;  ///< the part's object below the pet's root
    std::string_view spriteKey;   ///< last piece of the sprite's library name, "pet/<id>/<key>"
    int baseOrder;                ///< sortingOrder before the pet's height on screen is added
};

/// Shadow and highlight sit under everything; the legs on the far side behind the tail, the near legs
/// behind the body, the head over the body, and each dirt overlay just over its part.
inline constexpr std::array<PetPartInfo, 11> kPetParts{{
    {PetPart::Shadow, "Shadow", "shadow", -2},
    {PetPart::Highlight, "Highlight", "highlight", -1},
    {PetPart::LegBackFar, "LegBackFar", "legBackFar", 0},
    {PetPart::LegFrontFar, "LegFrontFar", "legFrontFar", 0},
    {PetPart::Tail, "Tail", "tail", 1},
    {PetPart::LegBack, "LegBack", "legBack", 2},
    {PetPart::LegFront, "LegFront", "legFront", 2},
    {PetPart::Body, "Body", "body", 3},
    {PetPart::DirtBody, "DirtBody", "dirtBody", 4},
    {PetPart::Head, "Head", "head", 5},
    {PetPart::DirtHead, "DirtHead", "dirtHead", 6},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kPetParts.size(); ++i) {
            if (static_cast<std::size_t>(kPetParts[i].part) != i) return false;
        }
        return true;
    }(),
    "kPetParts lists the parts in PetPart order");

constexpr const PetPartInfo& InfoOf(PetPart part) {
    return kPetParts[static_cast<std::size_t>(part)];
}

}  // namespace qb
