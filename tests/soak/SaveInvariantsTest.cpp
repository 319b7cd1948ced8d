// The soak's judges: the save rules must catch what they are for, and must not blame the game for a
// hostile value the script wrote and the game left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "SaveInvariants.h"
#include "Snapshot.h"
#include "run/RunRecording.h"

namespace qb::soak {
namespace {

// The limits are kept small so that one step past them is easy to write: a poop count of 4 exceeds
// 3, and two pets in the Backyard exceed 1. The bed has two skins, which lets the cases tell a
// skin that was not bought from one that belongs to another decoration.
SaveCatalogue Catalogue() {
    SaveCatalogue catalogue;
    catalogue.pets = {"Quillby", "Bun"};
    catalogue.foods = {"Apple"};
    catalogue.foodTypes = {"Fruit", "Meat"};
    catalogue.decorations = {{"Bed", {"Blue Quilt Bed", "Pink Hearts Bed"}}};
    catalogue.achievements = {"achievement_jump_master"};
    catalogue.maxPoop = 3;
    catalogue.maxBackyardPets = 1;
    return catalogue;
}

// A save the game could have left: a pet at home, coins, food, a poop, a chosen skin.
StoreContents GoodSave() {
    // Every rule must accept this save as it stands, so that a complaint in a case comes from that
    // case's change. Several entries depend on each other: one poop in the House needs both its
    // coordinates, the selected skin needs its bought key, and the owned pet needs its active key.
    // A key added here has to keep the first case, which changes nothing, free of complaints.
    return {
        {"Coins", 120},
        {"CurrentArea", std::string("House")},
        {"Music", 0},
        {"Quillby", 0},
        {"Quillby_Active", 0},
        {"Quillby_GivenName", std::string("Sir Quill")},
        {"Quillby_StatusPoints", 0.8f},
        {"Quillby_HygienePoints", 15.0f},
        {"Quillby_charExp", 60},
        {"Quillby_charLevel", 2},
        {"Quillby_FavFoodType", std::string("Fruit")},
        {"Apple", 4},
        {"achievement_jump_master", 3},
        {"PoopOnHouse", 1},
        {"House_Poop_0_X", 0.5f},
        {"House_Poop_0_Y", -1.5f},
        {"Bed_Selected_Skin", std::string("Blue Quilt Bed")},
        {"Blue Quilt Bed_Bought", 0},
        {"Ghost", 1},
        {"LastDate", std::string("2027-01-05")},
        {"DailyBest", std::string("2027-01-05 52")},
        {"BestRunGhost",
         RunRecording{.petId = "Quillby", .poses = {{{0.0f, 1.0f}}, {{0.5f, 1.2f}}}}.Encode()},
        {"PendingPackCredit", std::string(R"({"balance":620,"product":"coins_500","transaction":"t-2"})")},
        {"CreditedTransactions", std::string(R"(["t-1"])")}};
}

// The changes and removals turn the good save into the one to judge. The script field holds what
// the driver itself did, values written and touches made, and when empty the game answers for
// everything. The last field says whether at least one rule must complain.
struct Case {
    const char* what;
    std::vector<std::pair<std::string, StoredValue>> changes;
    std::vector<std::string> removed;
    ScriptWrites script;
    bool broken;
};

// Adds nothing to the gtest base; it gives the parameterised test a name to which the cases are
// attached.
class SaveInvariantsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SaveInvariantsTest, JudgesOnlyWhatTheGameWrote) {
    const Case& c = GetParam();
    // Each case starts from a fresh copy, so no change carries over to the next.
    StoreContents store = GoodSave();
    for (const auto& [key, value] : c.changes) store[key] = value;
    // Removals come after the changes, so a key named in both would end up missing.
    for (const std::string& key : c.removed) store.erase(key);
    const auto broken = SaveInvariants(Catalogue()).Check(store, c.script);
    // Compares only whether something was broken, not which rule spoke. The first complaint is
    // added to the failure text, and front is read only when the list is not empty.
    EXPECT_EQ(!broken.empty(), c.broken) << c.what << (broken.empty() ? "" : ": " + broken.front());
}

// A value that a float can hold but no rule accepts, used for a mood and for a poop's position.
const float kInfinity = std::numeric_limits<float>::infinity();

// The fields run in the order of Case: description, changes, removed keys, script, verdict. Cases
// with a hostile value often store it one step on, as play would leave it: 2000000000 coins and
// one touch become 2000000001, a stock of 150 becomes 149, a mood of 2.0 becomes 1.9. Without
// script entries 100000 coins are a fault, while one touch excuses the single coin above 99999.
// The last case gives Bun a full set of keys, so that the number of pets in the Backyard is what
// breaks.
INSTANTIATE_TEST_SUITE_P(
    Rules, SaveInvariantsTest,
    ::testing::Values(
        Case{"a save the game could leave", {}, {}, {}, false},
        Case{"coins past the cap without a poop to clean", {{"Coins", 100000}}, {}, {}, true},
        Case{"coins past the cap by one cleaned poop", {{"Coins", 100000}}, {}, {.touches = 1}, false},
        Case{"coins below zero", {{"Coins", -1}}, {}, {}, true},
        Case{"coins as a string", {{"Coins", std::string("12")}}, {}, {}, true},
        Case{"a hostile balance the game never touched",
             {{"Coins", -7}},
             {},
             {.values = {{"Coins", -7}}},
             false},
        Case{"a hostile huge balance plus a poop",
             {{"Coins", 2000000001}},
             {},
             {.values = {{"Coins", 2000000000}}, .touches = 1},
             false},
        Case{"an area that is neither", {{"CurrentArea", std::string("Attic")}}, {}, {}, true},
        Case{"a setting that is neither on nor off", {{"Music", 2}}, {}, {}, true},
        Case{"the ghost setting neither on nor off", {{"Ghost", -1}}, {}, {}, true},
        Case{"a last launch that is no date", {{"LastDate", std::string("2027-02-30")}}, {}, {}, true},
        Case{"a ghost the game cannot read", {{"BestRunGhost", std::string("[[[[")}}, {}, {}, true},
        Case{"a hostile ghost left alone",
             {{"BestRunGhost", std::string("[[[[")}},
             {},
             {.values = {{"BestRunGhost", std::string("[[[[")}}},
             false},
        Case{"today's best without its score", {{"DailyBest", std::string("2027-01-05 ")}}, {}, {}, true},
        Case{"today's best of no day", {{"DailyBest", std::string("2027-13-05 52")}}, {}, {}, true},
        Case{"a pending credit without its transaction",
             {{"PendingPackCredit", std::string(R"({"balance":620,"product":"coins_500"})")}},
             {},
             {},
             true},
        Case{"a pending credit past the cap",
             {{"PendingPackCredit", std::string(R"({"balance":100000,"product":"p","transaction":"t"})")}},
             {},
             {},
             true},
        Case{"a transaction credited twice",
             {{"CreditedTransactions", std::string(R"(["t-1","t-2","t-1"])")}},
             {},
             {},
             true},
        Case{"credited transactions that are no list",
             {{"CreditedTransactions", std::string("{}")}},
             {},
             {},
             true},
        Case{"an owned pet that is not active", {}, {"Quillby_Active"}, {}, true},
        Case{"a pet the script owned, never placed", {{"Bun", 0}}, {}, {.values = {{"Bun", 0}}}, false},
        Case{"a placed pet without its level", {}, {"Quillby_charLevel"}, {}, true},
        Case{"a mood that is not a number", {{"Quillby_StatusPoints", kInfinity}}, {}, {}, true},
        Case{"a mood above full", {{"Quillby_StatusPoints", 1.5f}}, {}, {}, true},
        Case{"a mood lowered from a hostile one",
             {{"Quillby_StatusPoints", 1.9f}},
             {},
             {.values = {{"Quillby_StatusPoints", 2.0f}}},
             false},
        Case{"a level past the table", {{"Quillby_charLevel", 6}}, {}, {}, true},
        Case{"a climb from a hostile level",
             {{"Quillby_charLevel", 8}},
             {},
             {.values = {{"Quillby_charLevel", 7}}},
             false},
        Case{"experience below zero", {{"Quillby_charExp", -3}}, {}, {}, true},
        Case{"a favourite food that is no type",
             {{"Quillby_FavFoodType", std::string("Rocks")}},
             {},
             {},
             true},
        Case{"food below zero", {{"Apple", -1}}, {}, {}, true},
        Case{"food past what can be bought", {{"Apple", 100}}, {}, {}, true},
        Case{"food eaten from a hostile stock", {{"Apple", 149}}, {}, {.values = {{"Apple", 150}}}, false},
        Case{"a poop count past the pool", {{"PoopOnHouse", 4}}, {}, {}, true},
        Case{"a lying poop without its position", {}, {"House_Poop_0_Y"}, {}, true},
        Case{"a poop that is nowhere", {{"House_Poop_0_X", kInfinity}}, {}, {}, true},
        Case{"a skin that was never bought",
             {{"Bed_Selected_Skin", std::string("Pink Hearts Bed")}},
             {},
             {},
             true},
        Case{
            "a skin of another decoration", {{"Bed_Selected_Skin", std::string("Cactus Pot")}}, {}, {}, true},
        Case{"too many pets in the Backyard",
             {{"Quillby_IsOnBackyard", 0},
              {"Bun", 0},
              {"Bun_Active", 0},
              {"Bun_IsOnBackyard", 0},
              {"Bun_GivenName", std::string("Bun")},
              {"Bun_StatusPoints", 1.0f},
              {"Bun_HygienePoints", 15.0f},
              {"Bun_charExp", 0},
              {"Bun_charLevel", 1}},
             {},
             {},
             true}));

// The ledger says which transactions were handed out, and each must be either still unfinished or
// in the save's credited list.
TEST(PaidPacksTest, EachPaidPackIsOwedOrCreditedOnce) {
    const SaveInvariants rules(Catalogue());
    // The next number is 4, so 1, 2 and 3 have been issued. Number 3 is still unfinished and
    // therefore owed, which leaves 1 and 2 to be found in the credited list. An id joins the
    // prefix, the salt and the number.
    const nlohmann::json ledger = nlohmann::json::parse(R"({"salt": "5eed", "nextTransaction": 4,
        "unfinished": [{"transactionId": "GPA.5eed-3", "productId": "500"}]})");
    // Replaces only the credited list of the good save, so the calls below differ in nothing else.
    const auto credited = [](const char* list) {
        StoreContents store = GoodSave();
        store["CreditedTransactions"] = std::string(list);
        return store;
    };
    EXPECT_TRUE(rules.CheckPaidPacks(credited(R"(["GPA.5eed-1","GPA.5eed-2"])"), ledger, {}).empty());
    // Transaction 2 is now neither credited nor unfinished, so exactly one complaint is expected,
    // and it must name that id.
    const auto lost = rules.CheckPaidPacks(credited(R"(["GPA.5eed-1"])"), ledger, {});
    // An ASSERT, because the next check reads the first element.
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_NE(lost[0].find("GPA.5eed-2"), std::string::npos) << lost[0];
    // A list the script wrote, and a ledger that no longer reads, say nothing of what was paid.
    const ScriptWrites wroteList{.values = {{"CreditedTransactions", std::string("[]")}}};
    // The empty list would leave 1 and 2 unaccounted for, but the script wrote it, so the game is
    // not blamed.
    EXPECT_TRUE(rules.CheckPaidPacks(credited("[]"), ledger, wroteList).empty());
    // A default json value is null and has none of the ledger's fields. The check has to return no
    // complaints instead of failing on the lookup.
    EXPECT_TRUE(rules.CheckPaidPacks(credited("[]"), nlohmann::json(), {}).empty());
}

TEST(SnapshotTest, AStoreReadFromTheFileComparesAlikeWithTheDriversView) {
    // The number is the float nearest to 0.8 written out as a double, so it matches 0.8f only
    // after being narrowed back to float. In the raw string the escape reaches the JSON parser,
    // which turns it into the replacement character.
    const nlohmann::json answer = nlohmann::json::parse(
        R"({"keys": {"Coins": {"type": "int", "value": 5}, "Quillby_StatusPoints": {"type": "float", "value": 0.8000000119209290},
                     "Name": {"type": "string", "value": "\ufffd(x"}}})");
    // The byte 0xff is not valid UTF-8 and cannot travel in JSON text as it is. The snapshot of
    // the file must put the same replacement character in its place, or equal stores would compare
    // as different.
    const Snapshot fromFile =
        SnapshotOf({{"Coins", 5}, {"Quillby_StatusPoints", 0.8f}, {"Name", std::string("\xff(x")}});
    EXPECT_EQ(SnapshotFromKeysAnswer(answer), fromFile);
}

}  // namespace
}  // namespace qb::soak
