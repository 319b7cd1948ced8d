#include "platform/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace qb {
namespace {

// The WAL size, in pages, at which the writer asks for a checkpoint: SQLite's own auto-checkpoint size,
// which keeps the log near 4 MB.
constexpr int kCheckpointFrames = 1000;
// Only another process holding the file (a second copy of the game) makes SQLite wait at all.
constexpr int kBusyTimeoutMilliseconds = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";
constexpr const char* kSelectAll = "SELECT key, type, value FROM entries";
constexpr const char* kSelectTables = "SELECT name FROM sqlite_schema WHERE type = 'table'";
constexpr const char* kSelectColumns = "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid";

// The type column's words, indexed like StoredValue's alternatives.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";
constexpr std::array<std::string_view, 3> kTypeNames = {kIntType, kFloatType, kStringType};

// Companion files SQLite keeps beside a database; a rejected file's companions belong to it.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

enum class Verdict { Store, NotAStore, Unusable };

struct Loaded {
    Verdict verdict = Verdict::Unusable;
    std::string reason;
    sqlite3* connection = nullptr;  // owned by the caller whatever the verdict
    MemoryStore contents;
};

// Garbage and broken pages are the file's fault; anything else (permissions, locks, a full disk) is the
// machine's, and must never get a good save moved aside.
Verdict VerdictFor(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::NotAStore : Verdict::Unusable;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

bool BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool BindValue(sqlite3_stmt* statement, int parameter, const StoredValue& value) {
    struct Binder {
        sqlite3_stmt* statement;
        int parameter;
        bool operator()(std::int32_t v) const {
            return sqlite3_bind_int(statement, parameter, v) == SQLITE_OK;
        }
        // SQLite keeps a NaN as NULL; DecodeValue turns it back.
        bool operator()(float v) const { return sqlite3_bind_double(statement, parameter, v) == SQLITE_OK; }
        bool operator()(const std::string& v) const { return BindText(statement, parameter, v); }
    };
    return std::visit(Binder{statement, parameter}, value);
}

std::optional<StoredValue> DecodeValue(std::string_view typeName, sqlite3_stmt* row, int column) {
    const int storage = sqlite3_column_type(row, column);
    if (typeName == kIntType && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, column);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return StoredValue{static_cast<std::int32_t>(v)};
    }
    if (typeName == kFloatType && storage == SQLITE_FLOAT) {
        return StoredValue{static_cast<float>(sqlite3_column_double(row, column))};
    }
    if (typeName == kFloatType && storage == SQLITE_NULL) {
        return StoredValue{std::numeric_limits<float>::quiet_NaN()};
    }
    if (typeName == kStringType && storage == SQLITE_TEXT) {
        return StoredValue{std::string(ColumnText(row, column))};
    }
    return std::nullopt;
}

bool Execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a query row by row; onRow returns false to stop. The result code of the last step.
template <class OnRow>
int ForEachRow(sqlite3* connection, const char* sql, OnRow onRow) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && !onRow(statement)) rc = SQLITE_DONE;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Loaded Reject(Loaded loaded, Verdict verdict, std::string reason) {
    loaded.verdict = verdict;
    loaded.reason = std::move(reason);
    return loaded;
}

Loaded RejectFor(Loaded loaded, int resultCode) {
    std::string reason = sqlite3_errmsg(loaded.connection);
    return Reject(std::move(loaded), VerdictFor(resultCode), std::move(reason));
}

// Opens the file and reads every entry, writing nothing to it, so a file found wanting is left as it was.
Loaded Load(const std::filesystem::path& file) {
    Loaded loaded;
    const int openRc = sqlite3_open_v2(file.c_str(), &loaded.connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) return RejectFor(std::move(loaded), openRc);
    sqlite3_busy_timeout(loaded.connection, kBusyTimeoutMilliseconds);
    // Closing must not fold a rejected file's log into it.
    sqlite3_db_config(loaded.connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string integrity;
    int rc = ForEachRow(loaded.connection, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        integrity = ColumnText(row, 0);
        return false;
    });
    if (rc != SQLITE_OK) return RejectFor(std::move(loaded), rc);
    if (integrity != "ok") return Reject(std::move(loaded), Verdict::NotAStore, integrity);

    std::vector<std::string> tables;
    rc = ForEachRow(loaded.connection, kSelectTables, [&](sqlite3_stmt* row) {
        tables.emplace_back(ColumnText(row, 0));
        return true;
    });
    if (rc != SQLITE_OK) return RejectFor(std::move(loaded), rc);
    if (tables.empty()) {
        loaded.verdict = Verdict::Store;  // a new file, or one that never got its table
        return loaded;
    }
    if (tables != std::vector<std::string>{"entries"}) {
        return Reject(std::move(loaded), Verdict::NotAStore, "it holds other tables");
    }

    std::vector<std::pair<std::string, int>> columns;
    rc = ForEachRow(loaded.connection, kSelectColumns, [&](sqlite3_stmt* row) {
        columns.emplace_back(ColumnText(row, 0), sqlite3_column_int(row, 1));
        return true;
    });
    if (rc != SQLITE_OK) return RejectFor(std::move(loaded), rc);
    const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"type", 0}, {"value", 0}};
    if (columns != expected) {
        return Reject(std::move(loaded), Verdict::NotAStore, "its table has other columns");
    }

    std::string badKey;
    bool allDecoded = true;
    rc = ForEachRow(loaded.connection, kSelectAll, [&](sqlite3_stmt* row) {
        std::optional<StoredValue> value = DecodeValue(ColumnText(row, 1), row, 2);
        if (!value || sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            badKey = ColumnText(row, 0);
            allDecoded = false;
            return false;
        }
        loaded.contents.Set(ColumnText(row, 0), std::move(*value));
        return true;
    });
    if (rc != SQLITE_OK) return RejectFor(std::move(loaded), rc);
    if (!allDecoded) {
        return Reject(std::move(loaded), Verdict::NotAStore,
                      "the entry \"" + badKey + "\" has no valid value");
    }
    loaded.verdict = Verdict::Store;
    return loaded;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool AnyExists(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(WithSuffix(file, suffix), error)) return true;
    }
    return false;
}

// Renames the file, and its companions, to the first free "<name>.corrupt-<local time>[-<n>]".
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& failure) {
    const std::string base = ".corrupt-" + LocalTimeStamp();
    std::filesystem::path aside = WithSuffix(file, base);
    for (int copy = 2; AnyExists(aside); ++copy) aside = WithSuffix(file, base + "-" + std::to_string(copy));

    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        failure = error.message();
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (!std::filesystem::exists(companion, error)) continue;
        std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
        if (error) Log::Warning("cannot move ", companion, " beside ", aside, ": ", error.message());
    }
    return aside;
}

}  // namespace

void SqliteStore::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Log::Error("cannot create the save folder ", file.parent_path(), ": ", error.message());
        return nullptr;
    }

    Loaded loaded = Load(file);
    if (loaded.verdict == Verdict::NotAStore) {
        sqlite3_close_v2(loaded.connection);
        std::string failure;
        const std::optional<std::filesystem::path> aside = MoveAside(file, failure);
        if (!aside) {
            Log::Error("the save file ", file, " is not a valid save store (", loaded.reason,
                       ") and cannot be moved aside (", failure, "); not touching it");
            return nullptr;
        }
        Log::Error("the save file ", file, " is not a valid save store (", loaded.reason, "); kept it as ",
                   *aside, " and started a fresh store");
        loaded = Load(file);
    }
    Connection writer(loaded.connection);
    if (loaded.verdict != Verdict::Store) {
        Log::Error("cannot open the save file ", file, ": ", loaded.reason);
        return nullptr;
    }

    // WAL with synchronous=NORMAL: a commit is complete once it is in the log, which is in the OS's hands
    // when Set returns, so killing the game at any moment loses nothing. Only a power cut can drop the
    // last commits (never corrupt the file); FULL would sync the disk on every write to guard that too.
    bool ready = false;
    ForEachRow(writer.get(), "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* row) {
        ready = ColumnText(row, 0) == "wal";
        return false;
    });
    ready =
        ready && Execute(writer.get(), "PRAGMA synchronous = NORMAL") && Execute(writer.get(), kCreateTable);
    if (!ready) {
        Log::Error("cannot set up the save file ", file, ": ", sqlite3_errmsg(writer.get()));
        return nullptr;
    }
    sqlite3_db_config(writer.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    sqlite3* checkpointer = nullptr;
    const int checkpointerRc = sqlite3_open_v2(file.c_str(), &checkpointer, SQLITE_OPEN_READWRITE, nullptr);
    Connection checkpointerOwned(checkpointer);
    if (checkpointerRc != SQLITE_OK || !Execute(checkpointer, "PRAGMA synchronous = NORMAL")) {
        Log::Error("cannot open the save file ", file, " for checkpoints: ", sqlite3_errmsg(checkpointer));
        return nullptr;
    }

    std::unique_ptr<SqliteStore> store(
        new SqliteStore(file, std::move(writer), std::move(checkpointerOwned), std::move(loaded.contents)));
    if (!store->PrepareWrites()) return nullptr;
    return store;
}

SqliteStore::SqliteStore(std::filesystem::path file, Connection writer, Connection checkpointer,
                         MemoryStore contents)
    : file_(std::move(file)),
      contents_(std::move(contents)),
      writer_(std::move(writer)),
      checkpointer_(std::move(checkpointer)) {}

bool SqliteStore::PrepareWrites() {
    const auto prepare = [&](const char* sql, Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        const int rc =
            sqlite3_prepare_v3(writer_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.reset(prepared);
        return rc == SQLITE_OK;
    };
    if (!prepare(kUpsert, upsert_) || !prepare(kDeleteOne, deleteOne_) || !prepare(kDeleteAll, deleteAll_)) {
        Log::Error("cannot prepare writes to the save file ", file_, ": ", sqlite3_errmsg(writer_.get()));
        return false;
    }
    // Installing a WAL hook replaces SQLite's auto-checkpoint on this connection, which would otherwise
    // run inside a commit and stall that frame; checkpoints run on their own thread instead.
    sqlite3_wal_hook(writer_.get(), &SqliteStore::OnWalCommit, this);
    checkpointThread_ = std::thread(&SqliteStore::RunCheckpoints, this);
    return true;
}

SqliteStore::~SqliteStore() {
    if (checkpointThread_.joinable()) {
        {
            std::lock_guard lock(checkpointMutex_);
            stopping_ = true;
        }
        checkpointWake_.notify_one();
        checkpointThread_.join();
    }
    checkpointer_.reset();
    sqlite3_wal_checkpoint_v2(writer_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool SqliteStore::HasKey(std::string_view key) const {
    return contents_.HasKey(key);
}

std::optional<StoredValue> SqliteStore::Get(std::string_view key) const {
    return contents_.Get(key);
}

std::vector<std::pair<std::string, StoredValue>> SqliteStore::Entries() const {
    return contents_.Entries();
}

void SqliteStore::Set(std::string_view key, StoredValue value) {
    sqlite3_stmt* statement = upsert_.get();
    RunWrite(statement, key,
             BindText(statement, 1, key) && BindText(statement, 2, kTypeNames[value.index()]) &&
                 BindValue(statement, 3, value));
    // The game goes on with the value even when the disk refused it; it is only lost at the next launch.
    contents_.Set(key, std::move(value));
}

void SqliteStore::DeleteKey(std::string_view key) {
    RunWrite(deleteOne_.get(), key, BindText(deleteOne_.get(), 1, key));
    contents_.DeleteKey(key);
}

void SqliteStore::DeleteAll() {
    RunWrite(deleteAll_.get(), "every key", true);
    contents_.DeleteAll();
}

void SqliteStore::RunWrite(sqlite3_stmt* statement, std::string_view key, bool bound) {
    if (!bound || sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("cannot save the change to \"", key, "\" in ", file_, ": ", sqlite3_errmsg(writer_.get()));
    }
    sqlite3_reset(statement);
}

int SqliteStore::OnWalCommit(void* self, sqlite3*, const char*, int walFrames) {
    static_cast<SqliteStore*>(self)->NoteWalSize(walFrames);
    return SQLITE_OK;
}

void SqliteStore::NoteWalSize(int walFrames) {
    // The count only drops when a writer rewinds a fully checkpointed log; until then one request per
    // kCheckpointFrames new pages, so a busy writer does not wake the checkpointer on every commit.
    if (walFrames < walFramesAtLastRequest_) walFramesAtLastRequest_ = 0;
    if (walFrames - walFramesAtLastRequest_ < kCheckpointFrames) return;
    walFramesAtLastRequest_ = walFrames;
    {
        std::lock_guard lock(checkpointMutex_);  // held by the checkpointer only to read the flags
        checkpointRequested_ = true;
    }
    checkpointWake_.notify_one();
}

void SqliteStore::RunCheckpoints() {
    for (;;) {
        {
            std::unique_lock lock(checkpointMutex_);
            checkpointWake_.wait(lock, [&] { return checkpointRequested_ || stopping_; });
            if (stopping_) return;
            checkpointRequested_ = false;
        }
        // PASSIVE copies what it can without taking the write lock, so the writer never waits for it, and
        // a page only leaves the log once it is in the file: every commit stays safe throughout.
        sqlite3_wal_checkpoint_v2(checkpointer_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

}  // namespace qb
