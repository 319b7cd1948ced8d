// The journal the kill test reads: every commit in order, and changes a refusing disk held back noted
// once, together, when they reach it.
#include <gtest/gtest.h>

#include "platform/JournaledStore.h"
#include "platform/MemoryStore.h"

namespace qb {
namespace {

// A store whose disk refuses writes while `refusing` is set, holding them as the file store does.
class RefusingStore final : public KeyValueStore {
public:
    explicit RefusingStore(const bool& refusing) : refusing_(refusing) {}
    bool HasKey(std::string_view key) const override { return memory_.HasKey(key); }
    std::optional<StoredValue> Get(std::string_view key) const override { return memory_.Get(key); }
    void Set(std::string_view key, StoredValue value) override { memory_.Set(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { memory_.DeleteKey(key); }
    void DeleteAll() override { memory_.DeleteAll(); }
    std::vector<std::pair<std::string, StoredValue>> Entries() const override { return memory_.Entries(); }
    std::optional<std::string> UnsavedReason() const override {
        return refusing_ ? std::optional<std::string>("the disk is full") : std::nullopt;
    }

private:
    MemoryStore memory_;
    const bool& refusing_;
};

std::string Describe(const std::vector<StoreCommit>& journal) {
    std::string text;
    for (const StoreCommit& commit : journal) {
        text += "[";
        for (const StoreWrite& write : commit) {
            text += write.everyKey ? "*" : write.key + (write.value ? "=" : "-");
            if (write.value) text += std::to_string(std::get<std::int32_t>(*write.value));
            text += " ";
        }
        text += "]";
    }
    return text;
}

TEST(JournaledStoreTest, NotesEveryCommitInOrder) {
    bool refusing = false;
    std::vector<StoreCommit> journal;
    JournaledStore store(std::make_unique<RefusingStore>(refusing), journal);
    store.SetInt("Coins", 24);
    store.SetInt("Coins", 25);
    store.DeleteKey("Apple");
    store.DeleteAll();
    store.SetInt("Coins", 0);
    EXPECT_EQ(Describe(journal), "[Coins=24 ][Coins=25 ][Apple- ][* ][Coins=0 ]");
}

TEST(JournaledStoreTest, ChangesTheDiskHeldBackCommitTogetherOnceItTakesThem) {
    bool refusing = true;
    std::vector<StoreCommit> journal;
    JournaledStore store(std::make_unique<RefusingStore>(refusing), journal);
    store.SetInt("Coins", 24);
    store.SetInt("HighScore", 52);
    EXPECT_TRUE(journal.empty());
    refusing = false;
    store.RetryUnsavedChanges();
    store.SetInt("Coins", 25);
    EXPECT_EQ(Describe(journal), "[Coins=24 HighScore=52 ][Coins=25 ]");
}

}  // namespace
}  // namespace qb
