// The pet kinds the shop sells, in shop order, read from content/pets.json.
#include "pets/PetCatalogue.h"

#include <algorithm>

#include "shell/SaveKeyClaims.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

// The empty check is needed because all_of is true for an empty range. The letters are compared
// directly, so the locale has no say and digits, spaces and accented letters fail.
bool IsPlainLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

constexpr float kLeastFactor = 0.5f;
constexpr float kMostFactor = 1.5f;

// An optional tuning multiplier of a pet kind: 1 when absent, refused outside its range.
float Factor(const ContentFile::Value& entry, std::string_view group, std::string_view name) {
    // Both levels are optional: an entry with "run": {"speed": 1.2} still gets 1 for its jump.
    if (!entry.Has(group) || !entry[group].Has(name)) return 1.0f;
    const ContentFile::Value value = entry[group][name];
    const float factor = value.Number();
    // Written as a negated "in range" so that a NaN, for which both comparisons are false, is
    // refused too. The bounds themselves are accepted.
    if (!(factor >= kLeastFactor && factor <= kMostFactor)) {
        value.Fail("expected a multiplier from 0.5 to 1.5");
    }
    return factor;
}

// Turns one element of "pets" into a PetKind. The first wrong field ends the reading with a
// ContentError, so a half-filled kind never reaches the catalogue.
PetKind ReadKind(const ContentFile::Value& entry) {
    PetKind kind;
    const ContentFile::Value id = entry["id"];
    kind.id = id.Name();
    if (!IsPlainLetters(kind.id)) {
        id.Fail("\"" + kind.id + "\" is not a pet id; use plain letters A-Z and a-z, as in \"Quillby\"");
    }
    kind.displayName = entry["displayName"].Name();
    kind.price = entry["price"].WholeNumberAbove(0);
    kind.starter = entry.Has("starter") && entry["starter"].Flag();
    std::string error;
    std::optional<PetAppearance> appearance = PetAppearance::Read(entry["appearance"], error);
    // The appearance reader reports through a string, so its message is rethrown as a ContentError
    // to reach the same catch in Load and Parse as the other failures.
    if (!appearance) throw ContentError(error);
    kind.appearance = *appearance;
    kind.homeSpeed = Factor(entry, "home", "speed");
    kind.runSpeed = Factor(entry, "run", "speed");
    kind.jumpPower = Factor(entry, "run", "jump");
    if (entry.Has("gadgets")) {
        for (const ContentFile::Value& gadget : entry["gadgets"].Elements()) {
            std::string name = gadget.Name();
            // A repeated gadget is an error rather than being dropped, and the list keeps the
            // file's order.
            if (std::find(kind.gadgets.begin(), kind.gadgets.end(), name) != kind.gadgets.end())
                gadget.Fail("the pet lists \"" + name + "\" twice");
            kind.gadgets.push_back(std::move(name));
        }
    }
    return kind;
}

}  // namespace

// Walks the raw file instead of a loaded catalogue, so a failure can point at the very list
// element that names the gadget.
void PetCatalogue::CheckGadgets(const ContentFile& file, const std::vector<std::string>& known) {
    for (const ContentFile::Value& entry : file.root()["pets"].Elements()) {
        if (!entry.Has("gadgets")) continue;
        for (const ContentFile::Value& gadget : entry["gadgets"].Elements()) {
            const std::string name = gadget.Name();
            if (std::find(known.begin(), known.end(), name) != known.end()) continue;
            std::string names;
            // The separator goes before each name but the first: "a" and "b" give "a, b".
            for (const std::string& k : known) names += (names.empty() ? "" : ", ") + k;
            gadget.Fail("no gadget is named \"" + name + "\"; expected one of " + names);
        }
    }
}

std::optional<PetCatalogue> PetCatalogue::Load(const ContentPaths& paths, std::string& error) {
    try {
        return Read(ContentFile::Load(paths, kFile));
    } catch (const ContentError& failure) {
        // ContentError alone becomes a message and an empty result; other exceptions pass through
        // to the caller.
        error = failure.what();
        return std::nullopt;
    }
}

std::optional<PetCatalogue> PetCatalogue::Parse(std::string displayName, std::string_view text,
                                                std::string& error) {
    try {
        return Read(ContentFile::Parse(std::move(displayName), text));
    } catch (const ContentError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// The shared path behind Load and Parse. It throws on the first problem, and both callers turn
// that into their `error` text.
PetCatalogue PetCatalogue::Read(const ContentFile& file) {
    PetCatalogue catalogue;
    const ContentFile::Value root = file.root();
    const ContentFile::Value pets = root["pets"];
    for (const ContentFile::Value& entry : pets.Elements()) {
        PetKind kind = ReadKind(entry);
        // Looks among the kinds read so far, before this one is added, so a kind can't clash with
        // itself. Ids differing in case count as different.
        if (catalogue.Find(kind.id)) {
            entry["id"].Fail("\"" + kind.id +
                             "\" is already the id of an earlier pet; each pet needs its own");
        }
        catalogue.kinds_.push_back(std::move(kind));
    }
    // none_of is true for an empty list, so an empty "pets" array is refused here as well.
    if (std::none_of(catalogue.kinds_.begin(), catalogue.kinds_.end(),
                     [](const PetKind& k) { return k.starter; })) {
        pets.Fail("no pet is marked \"starter\": true; a new player needs at least one to choose from");
    }
    catalogue.randomCharPrice_ = root["randomCharPrice"].WholeNumberAbove(0);
    constexpr std::int32_t kMostBackyardPets = 50;
    catalogue.maxBackyardCharacters_ = root["maxBackyardCharacters"].WholeNumberFrom(1, kMostBackyardPets);
    return catalogue;
}

void PetCatalogue::ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims) {
    for (const ContentFile::Value& entry : file.root()["pets"].Elements()) {
        claims.Claim(entry["id"], SaveKeys::kPetSuffixes);
    }
}

// The pointer leads into the catalogue's own vector, so it must not outlive the catalogue. The
// match is exact, including case.
const PetKind* PetCatalogue::Find(std::string_view id) const {
    const auto found =
        std::find_if(kinds_.begin(), kinds_.end(), [&](const PetKind& k) { return k.id == id; });
    return found == kinds_.end() ? nullptr : &*found;
}

}  // namespace qb
