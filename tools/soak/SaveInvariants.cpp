#include "SaveInvariants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "home/PoopScript.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb::soak {
namespace {

using namespace SaveKeys;

// Rules that the tables of the save layout give.
constexpr float kFullMood = 1.0f;
constexpr float kFullHygiene = 15.0f;
constexpr std::int32_t kFirstLevel = 1;
constexpr std::int32_t kLastLevel = 5;
constexpr std::int32_t kMostFoodOwned = 99;

const char* TypeName(const StoredValue& value) {
    static constexpr const char* kNames[] = {"an int", "a float", "a string"};
    return kNames[value.index()];
}

}  // namespace

/// One check of one store: each rule reads a key, skips it when the script's own value is still
/// there, and notes what is wrong.
class SaveInvariants::Audit {
public:
    Audit(const StoreContents& store, const ScriptWrites& script) : store_(store), script_(script) {}

    std::vector<std::string> broken;

    /// The key's value when the game wrote it (present, and not the script's value left untouched).
    const StoredValue* GameValue(std::string_view key) const {
        const auto found = store_.find(key);
        if (found == store_.end() || script_.StillHolds(key, found->second)) return nullptr;
        return &found->second;
    }
    bool Has(std::string_view key) const { return store_.find(key) != store_.end(); }

    void Note(std::string_view key, const StoredValue& value, std::string_view problem) {
        broken.push_back("\"" + std::string(key) + "\" holds " + Describe(value) + ": " +
                         std::string(problem));
    }

    /// The game's value under the key, when it has type T; a value of another type is noted.
    template <class T>
    const T* Typed(std::string_view key, const char* wanted) {
        const StoredValue* value = GameValue(key);
        if (!value) return nullptr;
        if (const T* typed = std::get_if<T>(value)) return typed;
        Note(key, *value, std::string(TypeName(*value)) + " where the game keeps " + wanted);
        return nullptr;
    }

    /// An int the game wrote lies within [low, high].
    void IntWithin(std::string_view key, std::int64_t low, std::int64_t high, std::string_view rule) {
        if (const auto* v = Typed<std::int32_t>(key, "an int"); v && (*v < low || *v > high)) {
            Note(key, *v, rule);
        }
    }

    /// Never below zero, or below what the script wrote when that was negative (the game only adds).
    void Count(std::string_view key, std::int64_t high = std::numeric_limits<std::int32_t>::max()) {
        const std::int64_t low = std::min<std::int64_t>(0, script_.WrittenInt(key).value_or(0));
        IntWithin(key, low, high, "a count below zero (or above its limit)");
    }

    /// A finite float up to `full`, or up to what the script wrote when that was more (the game only
    /// lowers such a value or caps it at full).
    void Stat(std::string_view key, float full) {
        const auto* v = Typed<float>(key, "a float");
        if (!v) return;
        const float high = std::max(full, script_.WrittenFloat(key).value_or(full));
        if (!std::isfinite(*v))
            Note(key, *v, "not a finite number");
        else if (*v > high)
            Note(key, *v, "above its full value");
    }

    void Required(std::string_view key, std::string_view why) {
        if (!Has(key)) broken.push_back("\"" + std::string(key) + "\" is missing: " + std::string(why));
    }

private:
    const StoreContents& store_;
    const ScriptWrites& script_;
};

std::vector<std::string> SaveInvariants::Check(const StoreContents& store, const ScriptWrites& script) const {
    Audit audit(store, script);

    // Coins: the clamp, except the poop reward, which may pass the cap by one reward per touch.
    const std::int64_t unclampedBase =
        std::max<std::int64_t>(kMaxCoins, script.WrittenInt(kCoins).value_or(0));
    audit.IntWithin(kCoins, 0,
                    std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(),
                                           unclampedBase + script.touches * PoopScript::kCleaningReward),
                    "outside 0..99999 by more than the poop rewards of the script's touches");

    if (const auto* area = audit.Typed<std::string>(kCurrentArea, "a string");
        area && *area != kHouse && *area != kBackyard) {
        audit.Note(kCurrentArea, *area, "neither \"House\" nor \"Backyard\"");
    }

    for (std::string_view setting : {kMusic, kSfx, kVibration, kReduceMotion})
        audit.IntWithin(setting, 0, 1, "neither 0 nor 1");
    audit.Count(kHighScore);
    audit.Count(kDailyAdsCountForCoins);
    audit.Typed<std::string>(kLastDate, "a string");

    int livingInBackyard = 0;
    bool backyardScripted = false;
    for (const std::string& pet : catalogue_.pets) {
        backyardScripted =
            backyardScripted || script.Wrote(pet) || script.Wrote(PetKey(pet, kIsOnBackyardSuffix));
        if (!audit.Has(pet)) continue;
        if (audit.Has(PetKey(pet, kIsOnBackyardSuffix))) ++livingInBackyard;
        // A pet the script made owned without making it active is never placed, so never loaded.
        const bool placed = audit.Has(PetKey(pet, kActiveSuffix));
        if (!script.Wrote(pet))
            audit.Required(PetKey(pet, kActiveSuffix), "an owned pet is active from the start");
        if (placed) {
            for (std::string_view suffix : {kGivenNameSuffix, kStatusPointsSuffix, kHygienePointsSuffix,
                                            kCharExpSuffix, kCharLevelSuffix}) {
                audit.Required(PetKey(pet, suffix), "every owned pet has its stats once it has been placed");
            }
        }
        audit.Typed<std::string>(PetKey(pet, kGivenNameSuffix), "a string");
        audit.Stat(PetKey(pet, kStatusPointsSuffix), kFullMood);
        audit.Stat(PetKey(pet, kHygienePointsSuffix), kFullHygiene);
        audit.Count(PetKey(pet, kCharExpSuffix));
        const std::string levelKey = PetKey(pet, kCharLevelSuffix);
        const std::int32_t scriptedLevel = script.WrittenInt(levelKey).value_or(kFirstLevel);
        if (const auto* level = audit.Typed<std::int32_t>(levelKey, "an int")) {
            // From a level outside the table the game can only climb one at a time.
            const bool inTable = *level >= kFirstLevel && *level <= kLastLevel;
            const bool climbedFromScripted = scriptedLevel > kLastLevel
                                                 ? *level >= scriptedLevel
                                                 : *level >= scriptedLevel && *level <= kLastLevel;
            if (!inTable && !climbedFromScripted) audit.Note(levelKey, *level, "a level outside 1..5");
        }
        if (const auto* type = audit.Typed<std::string>(PetKey(pet, kFavFoodTypeSuffix), "a string");
            type && std::find(catalogue_.foodTypes.begin(), catalogue_.foodTypes.end(), *type) ==
                        catalogue_.foodTypes.end()) {
            audit.Note(PetKey(pet, kFavFoodTypeSuffix), *type, "not a food type");
        }
    }
    if (!backyardScripted && livingInBackyard > catalogue_.maxBackyardPets) {
        audit.broken.push_back(std::to_string(livingInBackyard) + " pets live in the Backyard, which holds " +
                               std::to_string(catalogue_.maxBackyardPets));
    }

    for (const std::string& food : catalogue_.foods) {
        audit.Count(food, std::max(kMostFoodOwned, script.WrittenInt(food).value_or(0)));
    }
    for (const std::string& name : catalogue_.achievements) audit.Count(name);

    for (const SaveCatalogue::Decoration& decoration : catalogue_.decorations) {
        const std::string key = SelectedSkinKey(decoration.name);
        const auto* skin = audit.Typed<std::string>(key, "a string");
        if (!skin) continue;
        if (std::find(decoration.skins.begin(), decoration.skins.end(), *skin) == decoration.skins.end()) {
            audit.Note(key, *skin, "not one of the decoration's skins");
        } else if (!audit.Has(BoughtKey(*skin))) {
            audit.Note(key, *skin, "a skin that was never bought");
        }
    }

    for (std::string_view area : {kHouse, kBackyard}) {
        const std::string countKey(area == kHouse ? kPoopOnHouse : kPoopOnBackyard);
        audit.Count(countKey, catalogue_.maxPoop);
        const auto found = store.find(countKey);
        const std::int32_t* lying =
            found == store.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
        const bool scriptedCount = script.Wrote(countKey);
        for (int index = 0; index < catalogue_.maxPoop; ++index) {
            for (Axis axis : {Axis::X, Axis::Y}) {
                const std::string key = PoopPositionKey(area, index, axis);
                if (lying && !scriptedCount && index < *lying) {
                    audit.Required(key, "every poop lying in the area has its position");
                }
                if (const auto* at = audit.Typed<float>(key, "a float"); at && !std::isfinite(*at)) {
                    audit.Note(key, *at, "a poop position that is not a finite number");
                }
            }
        }
    }
    return audit.broken;
}

}  // namespace qb::soak
