/*
 * Turns the content file into a checked catalogue and finds its entries by name. Read takes the
 * coins first, then the rows that refer to them, then the bob and the power-ups, so each check
 * sees what was stored before it. The lookups are linear searches that return pointers into the
 * catalogue's own vectors, and Read uses the same lookups for its name checks.
 */
#include "pickups/PickupCatalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qb {
namespace {

using Value = ContentFile::Value;

constexpr std::array<std::pair<CoinLook, std::string_view>, 2> kLooks{{
    {CoinLook::Gold, "gold"},
    {CoinLook::Rose, "rose"},
}};

// A hit is a pointer into the list itself, so it holds only until the vector grows or the
// catalogue goes away; no hit gives null. With equal names the first one wins.
template <class List>
auto* FindNamed(List& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
    return found == list.end() ? nullptr : &*found;
}

PowerUpTuning ReadPowerUps(const Value& v) {
    PowerUpTuning t;
    t.infoShowTime = v["infoShowTime"].WholeNumberAbove(0);
    t.hitRadius = v["hitRadius"].NumberAbove(0.0f);
    t.magnetDuration = v["magnetDuration"].NumberAbove(0.0f);
    t.magnetRadius = v["magnetRadius"].NumberAbove(0.0f);
    t.jumpBoostAmount = v["jumpBoostAmount"].Number();
    // Zero is allowed here, unlike in the other tunings, so the sign is checked by hand instead of
    // with NumberAbove.
    if (t.jumpBoostAmount < 0.0f) v["jumpBoostAmount"].Fail("expected a number of 0 or more");
    t.jumpBoostDuration = v["jumpBoostDuration"].NumberAbove(0.0f);
    t.shieldDuration = v["shieldDuration"].NumberAbove(0.0f);
    return t;
}

}  // namespace

PickupCatalogue PickupCatalogue::Read(const ContentFile& file) {
    const Value root = file.root();
    PickupCatalogue catalogue;
    const auto taken = [&](const std::string& name) {
        return catalogue.FindCoin(name) || catalogue.FindRow(name);
    };
    for (const Value& c : root["coins"].Elements()) {
        CoinKind coin{c["name"].Name(), OneOf(c["look"], kLooks), c["amount"].WholeNumberAbove(0)};
        // Checked before the push, or the coin would find itself and every name would count as
        // taken.
        if (taken(coin.name)) c["name"].Fail("a coin named \"" + coin.name + "\" exists already");
        catalogue.coins.push_back(std::move(coin));
    }
    if (catalogue.coins.empty()) root["coins"].Fail("expected at least one coin");
    if (root.Has("coinRows")) {
        for (const Value& r : root["coinRows"].Elements()) {
            CoinRow row{r["name"].Name(), r["coin"].Name(), r["count"].WholeNumberAbove(0),
                        r["spacing"].NumberAbove(0.0f), r["rise"].Number()};
            if (taken(row.name)) r["name"].Fail("a coin named \"" + row.name + "\" exists already");
            // Only coins are searched, so a row cannot be built from another row.
            if (!catalogue.FindCoin(row.coin)) r["coin"].Fail("no coin is named \"" + row.coin + "\"");
            catalogue.coinRows.push_back(std::move(row));
        }
    }
    const Value bob = root["bob"];
    catalogue.bobRate = bob["movementRate"].NumberAbove(0.0f);
    catalogue.bobLength = bob["movementLength"].NumberAbove(0.0f);
    catalogue.powerUps = ReadPowerUps(root["powerUps"]);
    return catalogue;
}

const CoinKind* PickupCatalogue::FindCoin(std::string_view name) const {
    return FindNamed(coins, name);
}

const CoinRow* PickupCatalogue::FindRow(std::string_view name) const {
    return FindNamed(coinRows, name);
}

std::vector<std::string> PickupCatalogue::CoinNames() const {
    std::vector<std::string> names;
    for (const CoinKind& coin : coins) names.push_back(coin.name);
    for (const CoinRow& row : coinRows) names.push_back(row.name);
    return names;
}

std::vector<std::string> PickupCatalogue::PowerUpNames() {
    std::vector<std::string> names;
    for (const auto& entry : kPowerUpNames) names.emplace_back(entry.second);
    return names;
}

}  // namespace qb
