// The journal the kill test reads: every commit in order, and changes a refusing disk held back noted
// once, together, when they reach it.
#include <gtest/gtest.h>

#include "../support/RefusingStore.h"
#include "platform/JournaledStore.h"
#include "platform/MemoryStore.h"

namespace qb {
namespace {

// Puts each commit in its own brackets, so one string comparison checks both the order and the
// grouping: a set gives "Coins=24 ", a deleted key "Apple- " and a delete-all "* ". Values are
// read as 32-bit ints and std::get throws on another type, so tests using this may set only ints.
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
    std::optional<std::string> refusing;
    std::vector<StoreCommit> journal;
    JournaledStore store(std::make_unique<test::RefusingStore>(refusing), journal);
    store.SetInt("Coins", 24);
    store.SetInt("Coins", 25);
    store.DeleteKey("Apple");
    store.DeleteAll();
    // Zero is a value like any other: it must show as "Coins=0" and not as a deletion.
    store.SetInt("Coins", 0);
    EXPECT_EQ(Describe(journal), "[Coins=24 ][Coins=25 ][Apple- ][* ][Coins=0 ]");
}

TEST(JournaledStoreTest, ChangesTheDiskHeldBackCommitTogetherOnceItTakesThem) {
    std::optional<std::string> refusing = "the disk is full";
    std::vector<StoreCommit> journal;
    JournaledStore store(std::make_unique<test::RefusingStore>(refusing), journal);
    store.SetInt("Coins", 24);
    store.SetInt("HighScore", 52);
    EXPECT_TRUE(journal.empty());
    refusing.reset();
    // The retry comes before the next set, so the two held changes form a commit of their own and
    // Coins=25 lands in a second one.
    store.RetryUnsavedChanges();
    store.SetInt("Coins", 25);
    EXPECT_EQ(Describe(journal), "[Coins=24 HighScore=52 ][Coins=25 ]");
}

}  // namespace
}  // namespace qb
