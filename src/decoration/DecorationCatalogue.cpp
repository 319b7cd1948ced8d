/*
 * Reads the decorations file in one pass, checking each field as it is taken, and in a separate
 * walk claims the saved keys its names form. A single set of taken names runs through the whole
 * read, so decorations and skins are checked against each other. The checks rely on Fail throwing:
 * the code after each one assumes the value is good.
 */
#include "decoration/DecorationCatalogue.h"

#include <set>

#include "decoration/DecorationArt.h"
#include "shell/SaveKeyClaims.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

using Value = ContentFile::Value;
using NameSet = std::set<std::string, std::less<>>;

/// A name no other decoration or skin has taken; both kinds become saved keys in one namespace.
std::string UniqueName(const Value& value, NameSet& taken) {
    // Names are compared exactly, so "Lamp" and "lamp" count as two.
    std::string name = value.Name();
    if (!taken.insert(name).second)
        value.Fail("\"" + name + "\" is used twice: every decoration and skin needs a name of its own");
    return name;
}

std::int32_t Price(const Value& value) {
    const std::int32_t price = value.WholeNumber();
    if (price < 0 || price > kMaxCoins) value.Fail("expected a price from 0 to " + std::to_string(kMaxCoins));
    return price;
}

DecorationSkins ReadSkin(const Value& entry, NameSet& taken) {
    DecorationSkins skin;
    skin.decoSkins = UniqueName(entry["name"], taken);
    skin.decoPrice = Price(entry["price"]);
    const Value art = entry["art"];
    skin.art = art.Name();
    // Checked while loading because Draw answers an unknown id with an empty image, not an error.
    if (!DecorationArt::Has(skin.art)) art.Fail("\"" + skin.art + "\" is no painting of DecorationArt");
    return skin;
}

std::string Area(const Value& value) {
    std::string area = value.Name();
    if (area != SaveKeys::kHouse && area != SaveKeys::kBackyard) {
        value.Fail("expected \"" + std::string(SaveKeys::kHouse) + "\" or \"" +
                   std::string(SaveKeys::kBackyard) + "\"");
    }
    return area;
}

Vec2 Position(const Value& value) {
    const std::vector<Value> xy = value.Elements();
    // The count is checked before indexing; one number or three are both refused.
    if (xy.size() != 2) value.Fail("expected two numbers [x, y]");
    return {xy[0].Number(), xy[1].Number()};
}

}  // namespace

std::vector<DecorationDef> DecorationCatalogue::Read(const ContentFile& file) {
    std::vector<DecorationDef> decorations;
    NameSet taken;
    for (const Value& entry : file.root()["decorations"].Elements()) {
        DecorationDef def;
        // Taken before the skins are read, so a skin named like its own decoration is refused too.
        def.name = UniqueName(entry["name"], taken);
        def.area = Area(entry["area"]);
        def.position = Position(entry["position"]);
        const Value scale = entry["scale"];
        def.scale = scale.Number();
        // Written as a negation so that a NaN is refused along with zero and negative numbers.
        if (!(def.scale > 0.0f)) scale.Fail("expected a number above 0");
        // Order 0 and below would fall behind the room's backdrop.
        def.sortingOrder = entry["sortingOrder"].WholeNumberAbove(0);

        const Value skins = entry["skins"];
        for (const Value& skin : skins.Elements()) def.skins.push_back(ReadSkin(skin, taken));
        // Must come before the price check, which looks at the first skin.
        if (def.skins.empty()) skins.Fail("expected at least one skin");
        if (def.skins.front().decoPrice != 0) {
            // Goes back to the file's value, since the definition holds only the number and could
            // not tell where the error lies.
            skins.Elements().front()["price"].Fail("the first skin is owned from the start: expected 0");
        }
        decorations.push_back(std::move(def));
    }
    return decorations;
}

// A decoration claims its name with the selected-skin suffix and each of its skins with the bought
// suffix: one decoration with two skins makes three claims. None of Read's checks are applied
// here.
void DecorationCatalogue::ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims) {
    constexpr std::string_view kDecorationSuffix[] = {SaveKeys::kSelectedSkinSuffix};
    constexpr std::string_view kSkinSuffix[] = {SaveKeys::kBoughtSuffix};
    for (const Value& entry : file.root()["decorations"].Elements()) {
        claims.Claim(entry["name"], kDecorationSuffix);
        for (const Value& skin : entry["skins"].Elements()) claims.Claim(skin["name"], kSkinSuffix);
    }
}

}  // namespace qb
