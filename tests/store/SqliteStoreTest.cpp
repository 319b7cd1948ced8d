// The file store's promises: it survives a kill, checkpoints without losing writes, keeps bad files and
// rows, refuses places that cannot keep it, and holds what the disk refuses until it takes it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "../support/StoreTestSupport.h"
#include "platform/MemoryStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so each has its own folder member and no save
// file carries over from one test to the next.
class SqliteStoreTest : public testing::Test {
protected:
    fs::path SaveFile() const { return folder.path() / "save.db"; }
    // Appends to the whole file name instead of replacing the extension: "-wal" gives save.db-wal,
    // which is where SQLite keeps its log.
    fs::path WithSuffix(std::string_view suffix) const { return fs::path(SaveFile()) += suffix; }

    std::unique_ptr<SqliteStore> OpenStore() {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(SaveFile());
        EXPECT_NE(store, nullptr);
        return store;
    }

    /// The store as the child opens it: a short wait for a lock keeps the lock refusal quick.
    std::unique_ptr<SqliteStore> OpenInChild() {
        SqliteStore::Options options;
        options.busyTimeoutMilliseconds = 50;
        return SqliteStore::Open(SaveFile(), nullptr, options);
    }

    /// Runs body in a child process, which body ends with KillThisProcess() while its store is open, as
    /// when the OS kills the game.
    void RunInKilledChild(const std::function<void()>& body) {
        // The child gets a copy of the test's memory, so body can use captured variables, but only
        // what it writes to files reaches the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            body();
            // Reached only if body returns without the kill. The normal exit status then fails the
            // WIFSIGNALED check in the parent, and _exit skips the exit handlers copied from it.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";
    }
    // SIGKILL cannot be caught, so no destructor runs and the store never closes. What a later
    // open finds had already been handed to the OS.
    static void KillThisProcess() { raise(SIGKILL); }

    /// Runs a query on the main file alone, as if the write-ahead log did not exist.
    std::optional<std::int64_t> CountInMainFileOnly() {
        // With immutable=1 SQLite takes no locks and ignores a log beside the file, so rows that
        // are only in the log are not counted.
        const std::string uri = "file:" + SaveFile().string() + "?immutable=1";
        sqlite3* db = nullptr;
        std::optional<std::int64_t> count;
        sqlite3_stmt* statement = nullptr;
        // The chain stops at the first step that fails, for example when the table is not in the
        // file yet, and count stays empty. A table without rows gives 0 instead.
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT count(*) FROM entries", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int64(statement, 0);
        }
        // Both calls accept null, so this cleanup holds whichever step failed. The statement goes
        // first because a connection closed with a live statement stays open until that is
        // finalized.
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
        return count;
    }

    test::TempFolder folder;
};

TEST_F(SqliteStoreTest, ReopenedStoreMatchesEveryChangeMade) {
    // A seeded mix of sets of all three types and deletes over a small key set, with one delete-all,
    // applied to the file store and to a memory store alike; the file store is reopened now and then.
    constexpr int kSteps = 4000;
    // 4000 steps give eight reopenings. The delete-all at step 2000 falls on one of them, so an
    // emptied store is also compared straight after reopening.
    constexpr int kReopenEvery = 500;
    // The fixed seed gives the same sequence on each run, so the step named in a failure can be
    // reached again.
    std::mt19937 random(7);
    MemoryStore model;
    std::unique_ptr<SqliteStore> store = OpenStore();
    const auto apply = [&](const auto& change) {
        change(*store);
        change(model);
    };
    for (int step = 1; step <= kSteps; ++step) {
        const std::string key = "key" + std::to_string(random() % 300);
        // The last decimal digit picks the change: 0 to 2 an int, 3 to 5 a float, 6 to 8 a string,
        // 9 a delete. The same number then supplies the value.
        const std::uint32_t roll = random();
        if (step == kSteps / 2) {
            apply([](KeyValueStore& s) { s.DeleteAll(); });
        } else if (roll % 10 < 3) {
            // Rolls above the largest int32 wrap to negative numbers, so both signs are stored.
            apply([&](KeyValueStore& s) { s.SetInt(key, static_cast<std::int32_t>(roll)); });
        } else if (roll % 10 < 6) {
            apply([&](KeyValueStore& s) { s.SetFloat(key, static_cast<float>(roll) / 7.0f); });
        } else if (roll % 10 < 9) {
            // Lengths run from 0 to 63 and the byte need not be text: a roll of 456 ends in 6 and
            // gives eight bytes of value 200, which is not valid UTF-8.
            apply(
                [&](KeyValueStore& s) { s.SetString(key, std::string(roll % 64, static_cast<char>(roll))); });
        } else {
            apply([&](KeyValueStore& s) { s.DeleteKey(key); });
        }
        if (step % kReopenEvery == 0) {
            // The old store has to be gone before the next one opens. Assigning OpenStore()
            // directly would open the second while the first still held the file, and the log
            // would not be folded in between.
            store.reset();
            EXPECT_FALSE(fs::exists(WithSuffix("-wal"))) << "closing folds the log into the file";
            store = OpenStore();
            // Entries are compared as lists, so both stores must give the same keys in the same
            // order, with the same types and values.
            ASSERT_EQ(store->Entries(), model.Entries()) << "after reopening at step " << step;
        }
    }
}

TEST_F(SqliteStoreTest, WriteSurvivesAKillRightAfterIt) {
    RunInKilledChild([&] {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(SaveFile());
        store->SetInt("Coins", 1234);
        store->SetString("Pet_GivenName", "Zeppa");
        store->DeleteKey("Coins");
        // Setting, deleting and setting the same key checks that the log is replayed in order and
        // to its end: reading 1234 would mean the last two changes were lost.
        store->SetInt("Coins", 1235);
        KillThisProcess();
    });
    // Makes sure the reopening below really starts from a leftover log. Without one the test could
    // pass while recovery was never tried.
    ASSERT_TRUE(fs::exists(WithSuffix("-wal"))) << "the kill left the log unfolded";
    std::unique_ptr<SqliteStore> store = OpenStore();
    EXPECT_EQ(store->GetInt("Coins"), 1235);
    EXPECT_EQ(store->GetString("Pet_GivenName"), "Zeppa");
}

TEST_F(SqliteStoreTest, RollbackJournalLeavesEveryCommitInTheFileAlone) {
    // The browser copies only the file after each write: nothing may wait in a companion file.
    RunInKilledChild([&] {
        // In DELETE mode SQLite writes changed pages into the file itself and removes its -journal
        // at each commit, so a kill between two writes should leave nothing beside the file.
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(SaveFile(), nullptr, {.journalMode = "DELETE"});
        store->SetInt("Coins", 1234);
        store->SetString("Pet_GivenName", "Zeppa");
        store->SetInt("Gone", 1);
        store->DeleteKey("Gone");
        KillThisProcess();
    });
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(fs::exists(WithSuffix(suffix))) << suffix;
    }
    // The two rows are Coins and Pet_GivenName. A third would mean that the deletion of Gone had
    // not reached the file.
    EXPECT_EQ(CountInMainFileOnly(), 2);
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(SaveFile(), nullptr, {.journalMode = "DELETE"});
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Coins"), 1234);
    EXPECT_EQ(store->GetString("Pet_GivenName"), "Zeppa");
    EXPECT_FALSE(store->HasKey("Gone"));
}

TEST_F(SqliteStoreTest, CheckpointsRunWhileWritingAndLoseNothing) {
    constexpr int kKeys = 5000;
    constexpr std::uintmax_t kCheckpointedSize = 16 * 4096;  // far more than an empty file's pages
    RunInKilledChild([&] {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(SaveFile());
        for (int i = 0; i < kKeys; ++i) store->SetInt("key" + std::to_string(i), i);
        // Give the background checkpoint time to reach the file, then keep writing up to the kill.
        for (int wait = 0; wait < 1000 && fs::file_size(SaveFile()) < kCheckpointedSize; ++wait) {
            // At most 1000 waits of 10 ms, about ten seconds: if no checkpoint comes, the child
            // goes on and the parent's count fails, instead of the test hanging.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Negates the even keys, so key4 must end as -4 while key5 stays 5. These later values
        // have to win over those the checkpoint already put in the file.
        for (int i = 0; i < kKeys; i += 2) store->SetInt("key" + std::to_string(i), -i);
        KillThisProcess();
    });
    // Has to run before OpenStore(): reopening can move the log into the file, and then the count
    // would no longer show what was checkpointed during the writing.
    const std::optional<std::int64_t> checkpointed = CountInMainFileOnly();
    ASSERT_TRUE(checkpointed.has_value()) << "no checkpoint reached the file";
    EXPECT_GT(*checkpointed, 0);

    std::unique_ptr<SqliteStore> store = OpenStore();
    ASSERT_EQ(store->Entries().size(), static_cast<std::size_t>(kKeys));
    for (int i = 0; i < kKeys; ++i) {
        // The fallback of 1 differs from key0's expected 0, so a missing key0 is not taken for a
        // stored zero. For key1 fallback and value agree, and there the size check above covers a
        // loss.
        ASSERT_EQ(store->GetInt("key" + std::to_string(i), 1), i % 2 == 0 ? -i : i) << "key" << i;
    }
}

TEST_F(SqliteStoreTest, ReadsComeFromMemoryNotTheFile) {
    std::unique_ptr<SqliteStore> store = OpenStore();
    store->SetInt("Coins", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(SaveFile().c_str(), &other), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(other, "UPDATE entries SET value = 99 WHERE key = 'Coins'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close_v2(other);
    // The row in the file now holds 99, yet the open store must still answer with the value it has
    // in memory.
    EXPECT_EQ(store->GetInt("Coins"), 5);
    store.reset();
    // Reading 99 after reopening shows that the other connection's change was in the file all
    // along, so the 5 above did not come from an update that went astray.
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 99);
}

TEST_F(SqliteStoreTest, OpenCreatesMissingFolders) {
    const fs::path nested = folder.path() / "a" / "b" / "save.db";
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(nested);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 1);
    EXPECT_TRUE(fs::exists(nested));
}

/// Makes the file one that nobody may write: permission bits for a user, the immutable attribute for
/// root. False when neither can be done here.
bool MakeReadOnly(const fs::path& file, bool readOnly) {
    // Permission bits do not stop root, which is why root needs the attribute instead. Undoing the
    // bits gives back owner read and write only, not any group or other bits the file had.
    if (geteuid() != 0) {
        fs::permissions(file,
                        readOnly ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
        return true;
    }
    return test::SetImmutable(file, readOnly);
}

TEST_F(SqliteStoreTest, PlacesThatCannotKeepAStoreGiveNoStoreAReasonAndMoveNothing) {
    test::CapturedLog log;
    test::WriteBytes(folder.path() / "file", "a plain file");
    fs::create_directory(folder.path() / "folder");
    // The folder the link points into is missing as well. The link itself exists, so Open has to
    // tell it from a plain file that is merely not there yet.
    fs::create_symlink(folder.path() / "missing" / "save.db", folder.path() / "dangling.db");
    struct Case {
        fs::path file;
        std::string reason;
    };
    const Case cases[] = {
        {folder.path() / "file" / "save.db",
         "its folder " + (folder.path() / "file").string() + " cannot be made"},
        {folder.path() / "folder", "it is a folder, not a file"},
        {folder.path() / "dangling.db",
         "it is a link to " + (folder.path() / "missing" / "save.db").string() + ", which does not exist"},
    };
    for (const Case& c : cases) {
        std::string whyNot;
        EXPECT_EQ(SqliteStore::Open(c.file, &whyNot), nullptr) << c.file;
        // Only the start is compared, so the reason may go on with further detail.
        EXPECT_EQ(whyNot.substr(0, c.reason.size()), c.reason);
        EXPECT_NE(log.text().find(c.file.string()), std::string::npos) << log.text();
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder"));
    // The three entries are file, folder and dangling.db. A fourth would mean that a refused open
    // had created something or moved it aside.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST_F(SqliteStoreTest, AReadOnlyFileIsRefusedAndLeftAsItWas) {
    // The temporary store is destroyed at the end of this statement, so the file is closed and
    // complete before its bytes are read.
    OpenStore()->SetInt("Coins", 5);
    const std::string bytes = test::ReadBytes(SaveFile());
    if (!MakeReadOnly(SaveFile(), true)) GTEST_SKIP() << "no way to make a file read-only for root here";
    std::string whyNot;
    EXPECT_EQ(SqliteStore::Open(SaveFile(), &whyNot), nullptr);
    EXPECT_EQ(whyNot, "the file is read-only");
    // Write access must be back before OpenStore() below, and a file left immutable could not be
    // deleted with its folder.
    MakeReadOnly(SaveFile(), false);
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
    EXPECT_TRUE(test::ReadBytes(SaveFile()) == bytes);
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 5);
}

TEST_F(SqliteStoreTest, AFileWhoseHeaderForbidsWritingIsRefusedAndLeftAsItWas) {
    OpenStore()->SetInt("Coins", 5);
    std::string bytes = test::ReadBytes(SaveFile());
    constexpr std::size_t kWriteVersion = 18;  // the header byte naming the oldest SQLite that may write
    // SQLite knows write versions 1 and 2. With 3 here and the read version in the next byte
    // unchanged, it can still read the file but not write it, so Open must neither treat the file
    // as damaged nor call it merely read-only.
    bytes[kWriteVersion] = 3;
    test::WriteBytes(SaveFile(), bytes);
    std::string whyNot;
    EXPECT_EQ(SqliteStore::Open(SaveFile(), &whyNot), nullptr);
    EXPECT_EQ(whyNot, "its format is newer than this game can write");
    EXPECT_TRUE(test::ReadBytes(SaveFile()) == bytes);
}

TEST_F(SqliteStoreTest, UnreadableRowsAreSkippedAndLeftInTheFile) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(SaveFile().c_str(), &db), SQLITE_OK);
        // The value column has no declared type, so SQLite keeps each value as it was inserted and
        // the tag can disagree with it. 4294967296 is 2 to the power 32: cut to 32 bits it would
        // wrongly read as 0.
        ASSERT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
                         "WITHOUT ROWID;"
                         "INSERT INTO entries VALUES ('Coins', 'int', 120), ('Name', 'string', 'Pip'),"
                         " ('Mood', 'float', 0.5), ('Whole', 'float', 3), ('Text in int', 'int', 'lots'),"
                         " ('Unknown tag', 'bool', 1), ('Too wide', 'int', 4294967296),"
                         " ('Null int', 'int', NULL), ('Null string', 'string', NULL),"
                         " (X'426C6F62', 'int', 1), ('Blob value', 'string', X'00FF');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close_v2(db);
    }
    test::CapturedLog log;
    {
        std::unique_ptr<SqliteStore> store = OpenStore();
        ASSERT_NE(store, nullptr);
        // Four of the eleven rows can be read, listed by key. Whole was inserted as the integer 3
        // under the float tag and still counts as readable, as 3.0f.
        const std::vector<std::pair<std::string, StoredValue>> expected = {
            {"Coins", 120}, {"Mood", 0.5f}, {"Name", std::string("Pip")}, {"Whole", 3.0f}};
        EXPECT_EQ(store->Entries(), expected);
        // Writing the key again replaces the row that could not be read.
        store->SetInt("Text in int", 5);
    }
    for (const char* key :
         {"Text in int", "Unknown tag", "Too wide", "Null int", "Null string", "Blob", "Blob value"}) {
        // The quotes are part of the search, so "Blob" does not match inside "Blob value".
        const std::string quoted = std::string("\"") + key + "\"";
        const auto first = log.text().find(quoted);
        EXPECT_NE(first, std::string::npos) << key << " in " << log.text();
        // If the key was not found at all, first + 1 wraps round to 0 and this search finds
        // nothing either, so only the check above fails.
        EXPECT_EQ(log.text().find(quoted, first + 1), std::string::npos) << key << " logged twice";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "nothing is moved aside";
    // Still eleven: the set replaced the row of "Text in int" in place, and the six other
    // unreadable rows were left alone.
    EXPECT_EQ(CountInMainFileOnly(), 11);
    EXPECT_EQ(OpenStore()->GetInt("Text in int"), 5);
}

// A way the disk refuses the writes of an open store, and how it takes them again. Both run in the
// child process that holds the store.
struct Refusal {
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
    const char* name;
    std::function<bool(const fs::path& file)> refuse;  // false when it cannot be arranged here
    // TearDown also calls this in the parent, where refuse never ran, so it must work when there
    // is nothing to undo.
    std::function<void(const fs::path& file)> allow;
    // The exact text UnsavedReason() must give while the refusal lasts.
    const char* reason;
};

// The connection holding the write lock in the lock refusal, as a second copy of the game would.
sqlite3*& LockHolder() {
    // Each process has its own copy after fork: the child's refuse fills the child's pointer, and
    // the parent's stays null.
    static sqlite3* holder = nullptr;
    return holder;
}

const Refusal kRefusals[] = {
    {"FileSizeLimit",
     [](const fs::path&) {
         // By default a write past the limit ends the process with SIGXFSZ. With the signal
         // ignored the write fails with an error, which the store can then report.
         signal(SIGXFSZ, SIG_IGN);
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         // Only the soft limit is lowered, so allow can raise it to the hard limit again without
         // special rights.
         limit.rlim_cur = 4096;  // less than one page of the log
         return setrlimit(RLIMIT_FSIZE, &limit) == 0;
     },
     [](const fs::path&) {
         rlimit limit{};
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         setrlimit(RLIMIT_FSIZE, &limit);
     },
     "The disk is full."},
    // The immutable attribute refuses writes through files already open, even to root.
    {"ImmutableFile", [](const fs::path& file) { return test::SetImmutable(file, true); },
     [](const fs::path& file) { test::SetImmutable(file, false); }, "The save file is read-only."},
    {"LockedByAnotherCopy",
     [](const fs::path& file) {
         // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and the open
         // transaction holds it until the connection closes.
         return sqlite3_open(file.c_str(), &LockHolder()) == SQLITE_OK &&
                sqlite3_exec(LockHolder(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
     },
     [](const fs::path&) {
         sqlite3_close_v2(LockHolder());  // gives up the lock
         // A later call then closes null, which SQLite ignores, instead of a connection that is
         // already gone.
         LockHolder() = nullptr;
     },
     "Another copy of the game is using the save file."},
};

class RefusedWritesTest : public SqliteStoreTest, public testing::WithParamInterface<Refusal> {
protected:
    // Whatever the child got to, the scratch folder must be removable.
    void TearDown() override { GetParam().allow(SaveFile()); }

    /// Runs body in a child process and returns what it found wrong; "skip" when the refusal cannot be
    /// arranged here.
    std::string InChild(const std::function<std::string()>& body) {
        // Failures noted by gtest in the child would stay in the child's memory, so body reports
        // in text and the pipe carries it to the parent.
        int channel[2];
        if (pipe(channel) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const std::string found = body();
            if (!found.empty() && write(channel[1], found.data(), found.size()) < 0) _exit(2);
            // The store is a local of body and was already closed when body returned. _exit skips
            // only the exit handlers and static destructors copied from the parent.
            _exit(0);
        }
        // The parent must give up its own writing end, or read would never see the end of the pipe
        // and the loop below would wait for ever.
        close(channel[1]);
        std::string found;
        char buffer[256];
        // Drains the pipe before waitpid: a child with more text than the pipe holds would block
        // in write while the parent waited for it to end.
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) found.append(buffer, n);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal may have sent nothing, and without this addition its empty
        // text would pass as success.
        if (!WIFEXITED(status)) found += " (the child did not exit)";
        return found;
    }
};

// Each check adds a line to `found` when it fails.
void Check(std::string& found, bool holds, const std::string& what) {
    if (!holds) found += what + "\n";
}

TEST_P(RefusedWritesTest, ChangesAreHeldAndWrittenInOrderOnceTheDiskTakesThem) {
    const Refusal& refusal = GetParam();
    const std::string found = InChild([&]() -> std::string {
        std::unique_ptr<SqliteStore> store = OpenInChild();
        store->SetInt("Coins", 1);
        store->SetString("Name", "Pip");
        store->SetInt("Old", 7);
        if (!refusal.refuse(SaveFile())) return "skip";
        std::string found;
        store->SetInt("Coins", 2);
        Check(found, store->UnsavedReason() == refusal.reason,
              "the reason is " + store->UnsavedReason().value_or("none"));
        Check(found, store->GetInt("Coins") == 2, "the game reads what it set");
        // The held changes must be replayed in order. A delete-all applied last would wipe Name
        // and Mood, and one left out would let Old, already in the file, survive.
        store->DeleteAll();
        store->SetString("Name", "Zeppa");
        store->SetFloat("Mood", 0.5f);
        store->DeleteKey("Mood");
        store->SetFloat("Mood", 0.75f);
        // A failed retry must also keep what it could not write, since the retry after allow has
        // to deliver the same changes.
        Check(found, !store->RetryUnsavedChanges(), "a retry succeeded while the disk still refused");
        refusal.allow(SaveFile());
        Check(found, store->RetryUnsavedChanges(), "the retry failed once the disk took writes");
        Check(found, !store->UnsavedReason(), "a reason stayed after the retry");
        // Shows that ordinary writes work again after the retry. The delete-all removed Coins, so
        // the 3 expected below can come only from this set.
        store->SetInt("Coins", 3);
        return found;
    });
    if (found == "skip") GTEST_SKIP() << refusal.name << " cannot be arranged here";
    EXPECT_EQ(found, "");
    const std::vector<std::pair<std::string, StoredValue>> expected = {
        {"Coins", 3}, {"Mood", 0.75f}, {"Name", std::string("Zeppa")}};
    EXPECT_EQ(OpenStore()->Entries(), expected);
}

TEST_P(RefusedWritesTest, ChangesTheDiskNeverTookAreNotInTheFileAndNothingHalfWritten) {
    const Refusal& refusal = GetParam();
    const std::string found = InChild([&]() -> std::string {
        std::unique_ptr<SqliteStore> store = OpenInChild();
        store->SetInt("Coins", 1);
        store->SetString("Name", "Pip");
        if (!refusal.refuse(SaveFile())) return "skip";
        store->SetInt("Coins", 2);
        // Makes a partly written batch visible: the file would then be empty or hold only Fresh,
        // instead of the two values from before the refusal.
        store->DeleteAll();
        store->SetInt("Fresh", 1);
        store.reset();  // the last try fails too: the game ends with them unsaved
        // Lifted only after the store is gone, so that the attempt made on closing meets the
        // refusal too.
        refusal.allow(SaveFile());
        return {};
    });
    if (found == "skip") GTEST_SKIP() << refusal.name << " cannot be arranged here";
    EXPECT_EQ(found, "");
    const std::vector<std::pair<std::string, StoredValue>> expected = {{"Coins", 1},
                                                                       {"Name", std::string("Pip")}};
    EXPECT_EQ(OpenStore()->Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(Disks, RefusedWritesTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

// Bytes of a database built by the given SQL, made beside the save file.
std::string DatabaseBytes(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return test::ReadBytes(file);
}

struct BadFile {
    const char* name;
    // Gets a path beside the save file where a case may build a database; others ignore it. The
    // bytes returned must not be empty.
    std::function<std::string(const fs::path& scratch)> bytes;
};

class BadFileTest : public SqliteStoreTest, public testing::WithParamInterface<BadFile> {
protected:
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // Leaves out the companion files kept with a bad file, so that each bad file counts
            // once.
            if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        // A directory is listed in no fixed order; sorting makes the result the same however the
        // files come.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_P(BadFileTest, IsKeptAsideUnchangedAndAFreshStoreStarts) {
    const std::string bytes = GetParam().bytes(folder.path() / "scratch.db");
    ASSERT_FALSE(bytes.empty());
    test::WriteBytes(SaveFile(), bytes);
    {
        test::CapturedLog log;
        std::unique_ptr<SqliteStore> store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("Coins", 7);

        const std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(test::ReadBytes(aside[0]) == bytes) << "the bad file was changed";
        EXPECT_NE(log.text().find(SaveFile().string()), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(aside[0].string()), std::string::npos) << log.text();
    }
    // Opening once more shows that the fresh store was itself saved and is accepted as a good
    // file.
    EXPECT_EQ(OpenStore()->GetInt("Coins"), 7);
}

std::string Garbage(std::size_t size) {
    // The fixed seed makes the bytes the same on each run.
    std::mt19937 random(3);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

std::string TruncatedStore(const fs::path& scratch) {
    {
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(scratch);
        // The values alone take 80,000 bytes, so half of the file still has a whole header and
        // many pages, and the damage lies in what is missing after them.
        for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'x'));
    }
    // Read only after the scope above has closed the store, when the log has been folded into the
    // file.
    std::string bytes = test::ReadBytes(scratch);
    bytes.resize(bytes.size() / 2);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(BadFile{"Garbage", [](const fs::path&) { return Garbage(20000); }},
                    BadFile{"ShortText", [](const fs::path&) { return std::string("Coins=5\n"); }},
                    BadFile{"OtherTables",
                            [](const fs::path& scratch) {
                                // A sound SQLite database, but without the store's table: being
                                // readable is not enough to be taken for a save file.
                                return DatabaseBytes(scratch,
                                                     "CREATE TABLE players (id INTEGER, name TEXT);"
                                                     "INSERT INTO players VALUES (1, 'a');");
                            }},
                    BadFile{"OtherColumns",
                            [](const fs::path& scratch) {
                                // The table has the right name but lacks the type and value
                                // columns, so the name alone must not be enough either.
                                return DatabaseBytes(
                                    scratch, "CREATE TABLE entries (key TEXT PRIMARY KEY, amount INTEGER);");
                            }},
                    BadFile{"Truncated", TruncatedStore}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Uses the fixture for AsideFiles() but is not one of the parameterized tests, so GetParam() must
// not be called here.
TEST_F(BadFileTest, EachBadFileGetsItsOwnNameAndKeepsItsLog) {
    // Another program's database whose last change is still only in its write-ahead log.
    const fs::path other = folder.path() / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // Closing the last connection would otherwise fold the log into the file and delete it,
    // leaving no log to copy.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(
        db, "PRAGMA journal_mode = WAL; CREATE TABLE players (id INTEGER); INSERT INTO players VALUES (1);",
        nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    const std::string fileBytes = test::ReadBytes(other);
    const std::string logBytes = test::ReadBytes(fs::path(other) += "-wal");
    ASSERT_FALSE(fileBytes.empty() || logBytes.empty());
    test::WriteBytes(SaveFile(), fileBytes);
    // The log has to carry the save file's name plus "-wal", or SQLite would not take the two as a
    // pair.
    test::WriteBytes(WithSuffix("-wal"), logBytes);

    test::CapturedLog log;
    ASSERT_NE(OpenStore(), nullptr);
    // The store opened above was a temporary and is closed by now, so this overwrites the fresh
    // file it made and gives the next open a second bad one.
    test::WriteBytes(SaveFile(), "second bad file");
    ASSERT_NE(OpenStore(), nullptr);

    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    // The order of the two names is not relied on, so the files are told apart by what they hold.
    const fs::path withLog = test::ReadBytes(aside[0]) == "second bad file" ? aside[1] : aside[0];
    const fs::path withText = withLog == aside[0] ? aside[1] : aside[0];
    EXPECT_TRUE(test::ReadBytes(withLog) == fileBytes) << "the bad file was changed";
    EXPECT_TRUE(test::ReadBytes(fs::path(withLog) += "-wal") == logBytes) << "its log was changed";
    EXPECT_EQ(test::ReadBytes(withText), "second bad file");

    // The pair kept aside still opens as the other program left it.
    ASSERT_EQ(sqlite3_open(withLog.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM players", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // The row was inserted in WAL mode and never checkpointed, so finding it requires that the log
    // was renamed along with its file.
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close_v2(db);
}

}  // namespace
}  // namespace qb
