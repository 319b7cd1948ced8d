// The kill test's rule: a killed file is the store after some prefix of the game's commits, from the
// end of the last answered command to the end of the one in flight.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "StoreFile.h"
#include "WriteHistory.h"
#include "app/driver/StoredJson.h"
#include "platform/JournaledStore.h"
#include "platform/MemoryStore.h"

namespace qb::soak {
namespace {

using nlohmann::json;

Snapshot FileSnapshot(const json& file) {
    StoreContents contents;
    for (const auto& [key, value] : file.items()) {
        if (value.is_string()) {
            contents.emplace(key, value.get<std::string>());
        } else {
            contents.emplace(key, value.get<std::int32_t>());
        }
    }
    return SnapshotOf(contents);
}

TEST(WriteHistoryTest, KilledFilesAgainstARecordedRun) {
    std::ifstream in(std::string(QB_TEST_DATA_DIR) + "/kill-fixtures/coins-between-writes.json");
    const json fixture = json::parse(in);
    const json& answers = fixture.at("answers");
    WriteHistory history(SnapshotFromKeysAnswer(answers.at(0)));
    std::string problem;
    for (const json& answer : answers) {
        ASSERT_TRUE(history.Add(answer, problem)) << problem;
        if (&answer != &answers.front()) history.EndCommand();
    }
    for (const json& kill : fixture.at("kills")) {
        const auto mismatch =
            history.KilledFileMismatch(FileSnapshot(kill.at("file")), kill.at("answered").get<std::size_t>());
        EXPECT_EQ(!mismatch, kill.at("holds").get<bool>())
            << kill.at("what").get<std::string>() << ": " << mismatch.value_or("holds");
    }
}

TEST(WriteHistoryTest, CommitsThatDoNotAddUpToTheStoreAreCaught) {
    WriteHistory history({});
    std::string problem;
    const json answer = json::parse(R"({"keys": {"Coins": {"type": "int", "value": 25}},
        "commits": [[{"key": "Coins", "type": "int", "value": 24}]]})");
    EXPECT_FALSE(history.Add(answer, problem));
    EXPECT_NE(problem.find("\"Coins\" is {\"type\":\"int\",\"value\":25} where it was"), std::string::npos)
        << problem;
}

// What the game reads (every write) and what a kill would leave in the file: every write but one.
class StoreDroppingOneWrite final : public KeyValueStore {
public:
    StoreDroppingOneWrite(MemoryStore& file, int dropped) : file_(file), dropped_(dropped) {}
    bool HasKey(std::string_view key) const override { return read_.HasKey(key); }
    std::optional<StoredValue> Get(std::string_view key) const override { return read_.Get(key); }
    void Set(std::string_view key, StoredValue value) override {
        read_.Set(key, value);
        if (writes_++ != dropped_) file_.Set(key, std::move(value));
    }
    void DeleteKey(std::string_view key) override {
        read_.DeleteKey(key);
        if (writes_++ != dropped_) file_.DeleteKey(key);
    }
    void DeleteAll() override {
        read_.DeleteAll();
        if (writes_++ != dropped_) file_.DeleteAll();
    }
    std::vector<std::pair<std::string, StoredValue>> Entries() const override { return read_.Entries(); }

private:
    MemoryStore read_;
    MemoryStore& file_;
    int dropped_;
    int writes_ = 0;
};

Snapshot SnapshotOfStore(const KeyValueStore& store) {
    StoreContents contents;
    for (auto& [key, value] : store.Entries()) contents.emplace(std::move(key), std::move(value));
    return SnapshotOf(contents);
}

// A session of commands, each writing several keys as the game does (a run's coins, a pet bought, a
// poop cleaned), killed after every single write. Returns the first mismatch found.
std::optional<std::string> KillAfterEveryWrite(int droppedWrite) {
    using Writes = std::vector<std::pair<std::string, StoredValue>>;
    const std::vector<Writes> commands = {
        {{"Coins", 24}, {"Coins", 25}, {"HighScore", 52}, {"DailyBest", std::string("2027-01-05 52")}},
        {{"Coins", 5}, {"Bun", 0}, {"Bun_Active", 0}, {"Bun_GivenName", std::string("Bun")}},
        {{"PoopOnHouse", 0}, {"Coins", 6}},
    };
    MemoryStore file;
    std::vector<StoreCommit> journal;
    JournaledStore store(std::make_unique<StoreDroppingOneWrite>(file, droppedWrite), journal);
    WriteHistory history({});
    std::string problem;
    // What a kill right after each write would leave, with how many commands had answered by then.
    std::vector<std::pair<Snapshot, std::size_t>> killedFiles;
    for (std::size_t command = 0; command < commands.size(); ++command) {
        for (const auto& [key, value] : commands[command]) {
            store.Set(key, value);
            killedFiles.emplace_back(SnapshotOfStore(file), command);
        }
        json answer = {{"commits", CommitsToJson(journal)}, {"keys", json::object()}};
        journal.clear();
        for (const auto& [key, value] : store.Entries()) answer["keys"][key] = StoredToJson(value);
        EXPECT_TRUE(history.Add(answer, problem)) << problem;
        history.EndCommand();
    }
    for (const auto& [killed, answered] : killedFiles) {
        if (auto mismatch = history.KilledFileMismatch(killed, answered)) return mismatch;
    }
    return std::nullopt;
}

TEST(WriteHistoryTest, AStoreThatDropsOneWriteInTheMiddleOfACommandFailsTheKillTest) {
    EXPECT_EQ(KillAfterEveryWrite(-1), std::nullopt);
    // The pet bought without being owned: each key on its own holds a value the game acknowledged or
    // was about to, yet no moment of the game had "Bun_Active" without "Bun".
    const auto mismatch = KillAfterEveryWrite(5);
    ASSERT_TRUE(mismatch);
    EXPECT_NE(mismatch->find("\"Bun_Active\" is"), std::string::npos) << *mismatch;
}

}  // namespace
}  // namespace qb::soak
