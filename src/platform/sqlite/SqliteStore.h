// The game's save store on disk: one SQLite file, read from memory, every change written through.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/KeyValueStore.h"
#include "platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qb {

/// How the save file is opened: the one place that differs between platforms.
struct SqliteStoreOptions {
    /// SQLite's journal mode. With "WAL" a thread of the store's own folds the log into the file.
    std::string journalMode = "WAL";
    std::string synchronous = "NORMAL";
    /// How long a write waits while another process (a second copy of the game) holds the file.
    int busyTimeoutMilliseconds = 1000;
};

class SqliteStore final : public KeyValueStore {
public:
    using Options = SqliteStoreOptions;

    /// Opens the store in the file, creating the file and its folder when missing. A file that is not a
    /// valid store is never overwritten: it is moved aside (both paths go to the error log) and a fresh
    /// store starts in its place. A single entry that cannot be read is skipped (and logged) and stays
    /// in the file as it is. nullptr, with the reason in `whyNot` (and the log), when the place cannot
    /// keep a store: the file cannot be written, or not even a fresh one can be made.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, std::string* whyNot = nullptr,
                                             const Options& options = {});

    /// Makes a last attempt at any held changes, stops the background checkpoints and folds the
    /// write-ahead log into the file.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<StoredValue> Get(std::string_view key) const override;
    void Set(std::string_view key, StoredValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, StoredValue>> Entries() const override;
    std::optional<std::string> UnsavedReason() const override { return unsavedReason_; }
    bool RetryUnsavedChanges() override;

private:
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    /// The changes the file does not have yet: one per key (no value: deleted), after the deletion of
    /// every key when one came first. Applied in this order they give the file what memory holds.
    struct Unsaved {
        bool deleteAllFirst = false;
        std::map<std::string, std::optional<StoredValue>, std::less<>> changes;

        bool empty() const { return !deleteAllFirst && changes.empty(); }
        std::size_t size() const { return changes.size() + (deleteAllFirst ? 1 : 0); }
    };

    SqliteStore(std::filesystem::path file, const Options& options, Connection writer,
                Connection checkpointer, MemoryStore contents);

    /// Prepares the write statements and, with a checkpointer, hooks the log; false (logged) when the
    /// file cannot take writes.
    bool PrepareWrites();
    /// Writes every unsaved change in one transaction. On a failure nothing of it is kept in the file,
    /// the changes stay held and unsavedReason_ says why; true when the file has them all.
    bool WriteUnsaved();
    int Upsert(std::string_view key, const StoredValue& value);
    int DeleteOne(std::string_view key);
    /// Steps a write statement whose parameters bound with `bindResult`; SQLite's result code.
    int Step(sqlite3_stmt* statement, int bindResult);
    static int OnWalCommit(void* self, sqlite3* connection, const char* database, int walFrames);
    void NoteWalSize(int walFrames);
    void RunCheckpoints();

    std::filesystem::path file_;
    int busyTimeoutMilliseconds_;
    MemoryStore contents_;  // every read is served from here; the file is only written
    Connection writer_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
    Unsaved unsaved_;
    std::optional<std::string> unsavedReason_;
    int walFramesAtLastRequest_ = 0;  // writer thread only

    Connection checkpointer_;  // used only by checkpointThread_; none outside WAL mode
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool checkpointRequested_ = false;
    bool stopping_ = false;
    std::thread checkpointThread_;
};

}  // namespace qb
