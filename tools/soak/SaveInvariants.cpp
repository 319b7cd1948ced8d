/*
 * Judges a finished save against the ranges and cross-key rules the game should keep, and returns
 * one line of text for each violation. Check builds an Audit, which holds the store, the script's
 * writes and the growing list of problems, and runs it over the global keys, then pets, foods,
 * achievements, decorations and poop. The Audit passes over values the script wrote and the game
 * left alone, and widens some limits by what the script wrote, so hostile input is not blamed on
 * the game. CheckPaidPacks separately compares the purchase ledger with the credits in the save.
 */
#include "SaveInvariants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "ShallowJson.h"
#include "home/PoopScript.h"
#include "platform/Clock.h"
#include "run/RunRecording.h"
#include "services/PurchaseCredits.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb::soak {
namespace {

using namespace SaveKeys;
using nlohmann::json;

// Rules that the tables of the save layout give.
constexpr float kFullMood = 1.0f;
constexpr float kFullHygiene = 15.0f;
// The note in Check spells this range out as "1..5", so a change to either level needs one there
// too.
constexpr std::int32_t kFirstLevel = 1;
constexpr std::int32_t kLastLevel = 5;
constexpr std::int32_t kMostFoodOwned = 99;

// Splits at the first space: what stands before it must parse as a date, and all that follows must
// be one whole number above 0.
bool IsDailyBest(const std::string& text) {
    const auto space = text.find(' ');
    if (space == std::string::npos || !CalendarDate::Parse(std::string_view(text).substr(0, space)))
        return false;
    std::int32_t score = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + space + 1, last, score);
    // from_chars skips no leading space and stops at the first character that is not a digit, so
    // "12x" leaves `end` short of `last` and a second space is an error. A number too large for 32
    // bits is an error too.
    return error == std::errc{} && end == last && score > 0;
}

bool IsPendingCredit(const std::string& text) {
    const json credit = ParseShallowJson(text);
    if (!credit.is_object()) return false;
    const auto transaction = credit.find("transaction"), product = credit.find("product"),
               balance = credit.find("balance");
    // The order matters: each field is found, then its type tested, and only then its value read,
    // since get throws on a value of the wrong type.
    return transaction != credit.end() && transaction->is_string() &&
           !transaction->get<std::string>().empty() && product != credit.end() && product->is_string() &&
           balance != credit.end() && balance->is_number_integer() && balance->get<std::int64_t>() >= 0 &&
           balance->get<std::int64_t>() <= kMaxCoins;
}

/// A JSON list of at most the remembered transactions, each credited once (unless `scripted`: the
/// entries are then the script's).
bool IsCreditedList(const std::string& text, bool scripted) {
    const json list = ParseShallowJson(text);
    // The size limit holds for a scripted list too; only its entries go unjudged.
    if (!list.is_array() || list.size() > PurchaseCredits::kRememberedTransactions) return false;
    if (scripted) return true;
    std::set<std::string> seen;
    for (const json& transaction : list) {
        // insert reports false for an id already in the set, so a list that holds the same
        // transaction twice fails.
        if (!transaction.is_string() || !seen.insert(transaction.get<std::string>()).second) return false;
    }
    return true;
}

// Indexed by the variant's active alternative, so the names must stand in the order of
// StoredValue's types.
const char* TypeName(const StoredValue& value) {
    static constexpr const char* kNames[] = {"an int", "a float", "a string"};
    return kNames[value.index()];
}

// What each global key may hold. Every key of SaveKeys::kGlobalKeys needs a rule here: one without is
// reported as broken, so a key the game gains is never left unjudged.
enum class Rule {
    Coins,
    Area,
    Setting,
    Count,
    PoopCount,  ///< judged with its area's poop positions
    Date,
    Flag,
    Ghost,
    DailyBest,
    PendingCredit,
    CreditedList
};
// Global takes the first entry that matches, so a second entry for the same key would have no
// effect.
constexpr std::pair<std::string_view, Rule> kGlobalRules[] = {
    {kCoins, Rule::Coins},
    {kHighScore, Rule::Count},
    {kCurrentArea, Rule::Area},
    {kStartingCharacter, Rule::Flag},
    {kDoneWithAgreement, Rule::Flag},
    {kLastDate, Rule::Date},
    {kDailyAdsCountForCoins, Rule::Count},
    {kDailyRewardDone, Rule::Flag},
    {kBackyardInstructionsDone, Rule::Flag},
    {kRunLessonsDone, Rule::Flag},
    {kQuillbyCrossPromotionDone, Rule::Flag},
    {kRateDone, Rule::Flag},
    {kAlreadyDidIAP, Rule::Flag},
    {kPlayerSignedOut, Rule::Flag},
    {kInitialSignInDone, Rule::Flag},
    {kMusic, Rule::Setting},
    {kSfx, Rule::Setting},
    {kVibration, Rule::Setting},
    {kReduceMotion, Rule::Setting},
    {kGhost, Rule::Setting},
    {kPoopOnHouse, Rule::PoopCount},
    {kPoopOnBackyard, Rule::PoopCount},
    {kBestRunGhost, Rule::Ghost},
    {kDailyBest, Rule::DailyBest},
    {kPendingPackCredit, Rule::PendingCredit},
    {kCreditedTransactions, Rule::CreditedList},
};

}  // namespace

/// One check of one store: each rule reads a key, skips it when the script's own value is still
/// there, and notes what is wrong.
class SaveInvariants::Audit {
public:
    Audit(const StoreContents& store, const ScriptWrites& script) : store_(store), script_(script) {}

    // Filled in the order the checks run; Check hands it back as its result.
    std::vector<std::string> broken;

    /// The key's value when the game wrote it (present, and not the script's value left untouched).
    const StoredValue* GameValue(std::string_view key) const {
        // Null covers both a missing key and a script value still in place. A caller that must
        // know whether the key is there asks Has.
        const auto found = store_.find(key);
        if (found == store_.end() || script_.StillHolds(key, found->second)) return nullptr;
        return &found->second;
    }
    // Looks at presence alone, so a value the script wrote counts as well.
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
        // The pointer leads into the store itself and is good only as long as the store is.
        if (const T* typed = std::get_if<T>(value)) return typed;
        Note(key, *value, std::string(TypeName(*value)) + " where the game keeps " + wanted);
        // Callers take null as nothing left to judge, so a value of the wrong type is noted once
        // and its range is not tested.
        return nullptr;
    }

    /// An int the game wrote lies within [low, high].
    void IntWithin(std::string_view key, std::int64_t low, std::int64_t high, std::string_view rule) {
        // The bounds are 64 bits wide, so a caller can work out a limit beyond the 32-bit range
        // without overflow.
        if (const auto* v = Typed<std::int32_t>(key, "an int"); v && (*v < low || *v > high)) {
            Note(key, *v, rule);
        }
    }

    /// Never below zero, or below what the script wrote when that was negative (the game only adds).
    void Count(std::string_view key, std::int64_t high = std::numeric_limits<std::int32_t>::max()) {
        // If the script wrote -5, a later -3 passes and -6 is noted. A script value above zero
        // leaves the lower bound at 0.
        const std::int64_t low = std::min<std::int64_t>(0, script_.WrittenInt(key).value_or(0));
        IntWithin(key, low, high, "a count below zero (or above its limit)");
    }

    /// A finite float up to `full`, or up to what the script wrote when that was more (the game only
    /// lowers such a value or caps it at full).
    void Stat(std::string_view key, float full) {
        const auto* v = Typed<float>(key, "a float");
        if (!v) return;
        // With a full value of 1 and a scripted 3.5, anything up to 3.5 passes. `full` stands
        // first because std::max returns its first argument when the comparison is false, so a
        // scripted NaN leaves the limit at `full`.
        const float high = std::max(full, script_.WrittenFloat(key).value_or(full));
        // Tested before the limit, because NaN compares false with every number and would pass the
        // test below.
        if (!std::isfinite(*v))
            Note(key, *v, "not a finite number");
        else if (*v > high)
            Note(key, *v, "above its full value");
    }

    /// The rule of a global key.
    void Global(std::string_view key) {
        const auto rule = std::find_if(std::begin(kGlobalRules), std::end(kGlobalRules),
                                       [&](const auto& entry) { return entry.first == key; });
        // Reported even when the store does not hold the key, so a forgotten rule shows up in any
        // audit.
        if (rule == std::end(kGlobalRules)) {
            broken.push_back("no save rule knows the key \"" + std::string(key) + "\"");
            return;
        }
        switch (rule->second) {
            case Rule::Coins: {
                // The clamp, except the poop reward, which may pass the cap by one reward per touch.
                const std::int64_t base =
                    std::max<std::int64_t>(kMaxCoins, script_.WrittenInt(key).value_or(0));
                // With no scripted value above the cap, three touches allow 99999 plus three
                // rewards; a scripted 200000 raises the base to 200000. The outer min keeps the
                // limit within what a 32-bit int can hold.
                IntWithin(key, 0,
                          std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(),
                                                 base + script_.touches * PoopScript::kCleaningReward),
                          "outside 0..99999 by more than the poop rewards of the script's touches");
                break;
            }
            case Rule::Area:
                if (const auto* area = Typed<std::string>(key, "a string");
                    area && *area != kHouse && *area != kBackyard)
                    Note(key, *area, "neither \"House\" nor \"Backyard\"");
                break;
            case Rule::Setting:
                IntWithin(key, 0, 1, "neither 0 nor 1");
                break;
            case Rule::Count:
                // With no limit passed, the upper bound is the largest 32-bit int, so only the
                // lower one can fail.
                Count(key);
                break;
            case Rule::Date:
                if (const auto* date = Typed<std::string>(key, "a string");
                    date && !CalendarDate::Parse(*date))
                    Note(key, *date, "not a date");
                break;
            case Rule::PoopCount:
            case Rule::Flag:  // present or not: any value means set
                break;
            case Rule::Ghost:
                if (const auto* ghost = Typed<std::string>(key, "a string")) {
                    std::string error;
                    // The game's own decoder is the judge, and its error text ends the note.
                    if (!RunRecording::Decode(*ghost, error))
                        Note(key, *ghost, "a recording the game cannot read: " + error);
                }
                break;
            case Rule::DailyBest:
                if (const auto* best = Typed<std::string>(key, "a string"); best && !IsDailyBest(*best))
                    Note(key, *best, "not \"YYYY-MM-DD score\" with a score above 0");
                break;
            case Rule::PendingCredit:
                if (const auto* pending = Typed<std::string>(key, "a string");
                    pending && !IsPendingCredit(*pending))
                    Note(key, *pending,
                         "not a credit with its transaction, product and a balance within 0..99999");
                break;
            case Rule::CreditedList:
                // A list the script wrote keeps what it held when the game adds to it.
                if (const auto* list = Typed<std::string>(key, "a string");
                    list && !IsCreditedList(*list, script_.Wrote(key)))
                    Note(key, *list,
                         "not a list of at most " + std::to_string(PurchaseCredits::kRememberedTransactions) +
                             " different transactions");
                break;
        }
    }

    // Asks only for presence, so a value from the script satisfies it; the value's type and range
    // are left to the other checks.
    void Required(std::string_view key, std::string_view why) {
        if (!Has(key)) broken.push_back("\"" + std::string(key) + "\" is missing: " + std::string(why));
    }

private:
    // Held by reference, so an Audit must not outlive the store and the writes it was given.
    const StoreContents& store_;
    const ScriptWrites& script_;
};

std::vector<std::string> SaveInvariants::Check(const StoreContents& store, const ScriptWrites& script) const {
    Audit audit(store, script);

    for (std::string_view key : kGlobalKeys) audit.Global(key);

    int livingInBackyard = 0;
    bool backyardScripted = false;
    for (const std::string& pet : catalogue_.pets) {
        // Worked out before the ownership test below, so a write to a pet that is no longer owned
        // counts too. After one such write the number of pets in the Backyard may be the script's
        // doing, and the limit is not applied.
        backyardScripted =
            backyardScripted || script.Wrote(pet) || script.Wrote(PetKey(pet, kIsOnBackyardSuffix));
        // For a pet that is not owned, stats left in the store are not judged.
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
            // With no scripted level the start is 1, so a 6 is noted. After a scripted -2, a 0
            // passes while -3 and 6 are noted; after a scripted 8, a 9 passes and a 6 is noted. A
            // level back inside the table passes in each case.
            const bool climbedFromScripted = scriptedLevel > kLastLevel
                                                 ? *level >= scriptedLevel
                                                 : *level >= scriptedLevel && *level <= kLastLevel;
            if (!inTable && !climbedFromScripted) audit.Note(levelKey, *level, "a level outside 1..5");
        }
        // This key is not among the required ones above, so a pet without it passes.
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
        // The limit is 99 unless the script wrote more: after a scripted 500 the game may leave
        // any count up to 500.
        audit.Count(food, std::max(kMostFoodOwned, script.WrittenInt(food).value_or(0)));
    }
    for (const std::string& name : catalogue_.achievements) audit.Count(name);

    for (const SaveCatalogue::Decoration& decoration : catalogue_.decorations) {
        const std::string key = SelectedSkinKey(decoration.name);
        const auto* skin = audit.Typed<std::string>(key, "a string");
        // Null also stands for a decoration with no skin selected, which needs no purchase.
        if (!skin) continue;
        if (std::find(decoration.skins.begin(), decoration.skins.end(), *skin) == decoration.skins.end()) {
            // The purchase is looked up only for a skin the decoration has, so an unknown name
            // gives one note, not two.
            audit.Note(key, *skin, "not one of the decoration's skins");
        } else if (!audit.Has(BoughtKey(*skin))) {
            audit.Note(key, *skin, "a skin that was never bought");
        }
    }

    for (std::string_view area : {kHouse, kBackyard}) {
        const std::string countKey(area == kHouse ? kPoopOnHouse : kPoopOnBackyard);
        audit.Count(countKey, catalogue_.maxPoop);
        const auto found = store.find(countKey);
        // Read straight from the store, because Count has already noted a wrong type. `lying` is
        // then null and no position is demanded.
        const std::int32_t* lying =
            found == store.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
        const bool scriptedCount = script.Wrote(countKey);
        for (int index = 0; index < catalogue_.maxPoop; ++index) {
            for (Axis axis : {Axis::X, Axis::Y}) {
                const std::string key = PoopPositionKey(area, index, axis);
                // With a count of 3, indices 0 to 2 each need an X and a Y, while positions from 3
                // up may be there or not. A count the script wrote demands none, as the game may
                // never have placed that many.
                if (lying && !scriptedCount && index < *lying) {
                    audit.Required(key, "every poop lying in the area has its position");
                }
                // Finiteness is judged at each index of the pool, whether or not a poop lies
                // there.
                if (const auto* at = audit.Typed<float>(key, "a float"); at && !std::isfinite(*at)) {
                    audit.Note(key, *at, "a poop position that is not a finite number");
                }
            }
        }
    }
    return audit.broken;
}

// Puts the ids still unfinished in the ledger and those credited in the save into one set, then
// looks up each recent purchase number in it. An id found in neither place is a pack that was paid
// for and lost.
std::vector<std::string> SaveInvariants::CheckPaidPacks(const StoreContents& store, const json& ledger,
                                                        const ScriptWrites& script) const {
    // The ledger names its purchases "GPA.<salt>-<number>", numbered from 1 up to its counter. The
    // store remembers the last credited ones: only the latest numbers are sure to be among them.
    constexpr std::int64_t kJudged = PurchaseCredits::kRememberedTransactions / 2;
    // A credited list the script has written proves nothing about the game's credits, and without
    // a ledger there is nothing to compare, so both cases end with no complaint.
    if (script.Wrote(kCreditedTransactions) || !ledger.is_object()) return {};
    const auto salt = ledger.find("salt"), next = ledger.find("nextTransaction");
    if (salt == ledger.end() || !salt->is_string() || next == ledger.end() || !next->is_number_integer())
        return {};
    std::set<std::string> settled;
    if (const auto owed = ledger.find("unfinished"); owed != ledger.end() && owed->is_array()) {
        for (const json& entry : *owed) {
            // value gives null when the field is absent, so the lookup on the next line is reached
            // only for an entry that has the field as a string.
            if (entry.is_object() && entry.value("transactionId", json()).is_string())
                settled.insert(entry["transactionId"].get<std::string>());
        }
    }
    if (const auto credited = store.find(kCreditedTransactions); credited != store.end()) {
        const auto* text = std::get_if<std::string>(&credited->second);
        // A credited value that is not a string adds no ids here; Check is where its type is
        // judged.
        const json list = text ? ParseShallowJson(*text) : json();
        // Anything but an array is replaced by an empty one, so the values of a JSON object are
        // not taken for ids.
        for (const json& id : list.is_array() ? list : json::array()) {
            if (id.is_string()) settled.insert(id.get<std::string>());
        }
    }
    std::vector<std::string> lost;
    const std::int64_t last = next->get<std::int64_t>() - 1;
    // If the next number is 21 and kJudged were 8, `last` is 20 and numbers 13 to 20 are judged.
    // The max keeps a short ledger from starting below 1, and with a next number of 1 `last` is 0
    // and the loop does not run.
    for (std::int64_t number = std::max<std::int64_t>(1, last - kJudged + 1); number <= last; ++number) {
        const std::string id = "GPA." + salt->get<std::string>() + "-" + std::to_string(number);
        if (!settled.contains(id))
            lost.push_back("the paid pack " + id + " is neither owed by the store nor credited");
    }
    return lost;
}

}  // namespace qb::soak
