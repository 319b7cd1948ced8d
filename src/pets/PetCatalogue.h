// The pet kinds the shop sells, in shop order, read from content/pets.json.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pets/PetAppearance.h"
#include "platform/ContentFile.h"

namespace qb {

class SaveKeyClaims;

/// One pet kind: shared by every instance of it and never changed while the game runs.
struct PetKind {
    /// Plain ASCII letters; the prefix of all the pet's saved keys and its default display name.
    std::string id;
    std::string displayName;
    std::int32_t price = 0;
    /// Offered as a first pet.
    bool starter = false;
    PetAppearance appearance;
    /// This kind's character on top of the shared home and run tuning: multipliers of the
    /// home walking speeds, the run's running speed and the run's jump force.
    float homeSpeed = 1.0f;
    float runSpeed = 1.0f;
    float jumpPower = 1.0f;
    /// The gadgets the pet brings to its runs, by name, in the order they appear.
    std::vector<std::string> gadgets;
};

/// The file is an object {"pets": [...], "randomCharPrice": N, "maxBackyardCharacters": N}; each pet
/// has "id", "displayName", "price", an optional "starter" flag, an "appearance" and optional tuning
/// multipliers "home": {"speed"} and "run": {"speed", "jump"} (each from 0.5 to 1.5, 1 when absent),
/// and an optional list "gadgets" of the gadgets it brings to its runs.
class PetCatalogue {
public:
    static constexpr std::string_view kFile = "pets.json";

    /// Reads kFile from the content folder. Nothing, with `error` naming the file and the field, when
    /// it is missing or a value in it is wrong.
    static std::optional<PetCatalogue> Load(const ContentPaths& paths, std::string& error);
    /// Parses text as the file named `displayName` would be.
    static std::optional<PetCatalogue> Parse(std::string displayName, std::string_view text,
                                             std::string& error);

    /// Claims the saved keys every pet id forms, for the check across catalogues.
    static void ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims);
    /// Every gadget a pet of the file lists must be one of `known`; throws ContentError naming the
    /// pet's entry otherwise.
    static void CheckGadgets(const ContentFile& file, const std::vector<std::string>& known);

    /// Every kind, in shop order.
    const std::vector<PetKind>& kinds() const { return kinds_; }
    /// The kind with this id; none when the catalogue has no such pet.
    const PetKind* Find(std::string_view id) const;
    /// Price of a random pet, whichever kind it turns out to be.
    std::int32_t randomCharPrice() const { return randomCharPrice_; }
    /// How many pets the Backyard holds.
    std::int32_t maxBackyardCharacters() const { return maxBackyardCharacters_; }

private:
    static PetCatalogue Read(const ContentFile& file);

    std::vector<PetKind> kinds_;
    std::int32_t randomCharPrice_ = 0;
    std::int32_t maxBackyardCharacters_ = 0;
};

}  // namespace qb
