// The game's save store on disk: one SQLite file, read from memory, every change written through.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/KeyValueStore.h"
#include "platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qb {

class SqliteStore final : public KeyValueStore {
public:
    /// Opens the store in the file, creating the file and its folder when missing. A file that is not a
    /// valid store is never overwritten: it is moved aside (both paths go to the error log) and a fresh
    /// store starts in its place. nullptr, with a message, only when not even a fresh file can be made.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);

    /// Stops the background checkpoints and folds the write-ahead log into the file.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::optional<StoredValue> Get(std::string_view key) const override;
    void Set(std::string_view key, StoredValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, StoredValue>> Entries() const override;

private:
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    SqliteStore(std::filesystem::path file, Connection writer, Connection checkpointer, MemoryStore contents);

    /// Prepares the write statements and hooks the log; false (logged) when the file cannot take writes.
    bool PrepareWrites();
    /// Steps a write statement; bound tells whether its parameters took their values. A failure is
    /// logged and the game carries on.
    void RunWrite(sqlite3_stmt* statement, std::string_view key, bool bound);
    static int OnWalCommit(void* self, sqlite3* connection, const char* database, int walFrames);
    void NoteWalSize(int walFrames);
    void RunCheckpoints();

    std::filesystem::path file_;
    MemoryStore contents_;  // every read is served from here; the file is only written
    Connection writer_;
    Statement upsert_;
    Statement deleteOne_;
    Statement deleteAll_;
    int walFramesAtLastRequest_ = 0;  // writer thread only

    Connection checkpointer_;  // used only by checkpointThread_
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool checkpointRequested_ = false;
    bool stopping_ = false;
    std::thread checkpointThread_;
};

}  // namespace qb
