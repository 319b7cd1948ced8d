#include "platform/sqlite/SqliteStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/DiskFile.h"
#include "platform/Log.h"

namespace qb {
namespace {

// The WAL size, in pages, at which the writer asks for a checkpoint: SQLite's own auto-checkpoint size,
// which keeps the log near 4 MB.
constexpr int kCheckpointFrames = 1000;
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

int BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int parameter, const StoredValue& value) {
    struct Binder {
        sqlite3_stmt* statement;
        int parameter;
        int operator()(std::int32_t v) const { return sqlite3_bind_int(statement, parameter, v); }
        // SQLite keeps a NaN as NULL; DecodeRow turns it back.
        int operator()(float v) const { return sqlite3_bind_double(statement, parameter, v); }
        int operator()(const std::string& v) const { return BindText(statement, parameter, v); }
    };
    return std::visit(Binder{statement, parameter}, value);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

enum class Refusal { Full, ReadOnly, Busy, Other };

Refusal RefusalFromError(int resultCode, int systemError) {
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) {
        return Refusal::Full;
    }
    if (primary == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM) {
        return Refusal::ReadOnly;
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Refusal::Busy;
    return Refusal::Other;
}

// SQLite does not always keep the system's error for a failed write; the file system can still tell.
Refusal RefusalFromFileSystem(const std::filesystem::path& file) {
    constexpr unsigned long long kNearlyFullBytes = 64 * 1024;  // less than a few pages of the log
    struct statvfs disk {};
    if (statvfs(FolderOf(file).c_str(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return Refusal::ReadOnly;
        if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kNearlyFullBytes) {
            return Refusal::Full;
        }
    }
    if (access(file.c_str(), W_OK) != 0) return Refusal::ReadOnly;
    struct rlimit fileSize {};
    if (getrlimit(RLIMIT_FSIZE, &fileSize) == 0 && fileSize.rlim_cur != RLIM_INFINITY) return Refusal::Full;
    return Refusal::Other;
}

// Why the disk refused a write, in a line for the player.
std::string UnsavedReasonFor(int resultCode, int systemError, const std::filesystem::path& file) {
    Refusal refusal = RefusalFromError(resultCode, systemError);
    if (refusal == Refusal::Other && systemError == 0) refusal = RefusalFromFileSystem(file);
    switch (refusal) {
        case Refusal::Full:
            return "The disk is full.";
        case Refusal::ReadOnly:
            return "The save file is read-only.";
        case Refusal::Busy:
            return "Another copy of the game is using the save file.";
        case Refusal::Other:
            break;
    }
    return "The save file cannot be written.";
}

// "1 change", "3 changes".
std::string Changes(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " change" : " changes");
}

std::string_view StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "a whole number";
        case SQLITE_FLOAT:
            return "a number";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "bytes";
        default:
            return "nothing";
    }
}

// A row's value, or why the row is no entry. A float row holding a whole number is read as that
// number; NaN comes back from the NULL that SQLite keeps for it.
std::variant<StoredValue, std::string> DecodeRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::string("its key is not text");
    const std::string_view typeName = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    const auto holds = [&](std::string_view type) {
        return "it is marked " + std::string(type) + " but holds " + std::string(StorageName(storage));
    };
    if (typeName == kIntType) {
        if (storage != SQLITE_INTEGER) return holds(kIntType);
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return std::string("its whole number does not fit in 32 bits");
        }
        return StoredValue{static_cast<std::int32_t>(v)};
    }
    if (typeName == kFloatType) {
        if (storage == SQLITE_NULL) return StoredValue{std::numeric_limits<float>::quiet_NaN()};
        if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return holds(kFloatType);
        return StoredValue{static_cast<float>(sqlite3_column_double(row, 2))};
    }
    if (typeName == kStringType) {
        if (storage != SQLITE_TEXT) return holds(kStringType);
        return StoredValue{std::string(ColumnText(row, 2))};
    }
    return "its type \"" + std::string(typeName) + "\" is none of int, float and string";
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
Loaded Load(const std::filesystem::path& file, const SqliteStore::Options& options) {
    Loaded loaded;
    const int openRc = sqlite3_open_v2(file.c_str(), &loaded.connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) return RejectFor(std::move(loaded), openRc);
    sqlite3_extended_result_codes(loaded.connection, 1);
    // SQLite falls back to reading a file it may not write; a store that keeps nothing is no store.
    if (sqlite3_db_readonly(loaded.connection, "main") == 1) {
        return Reject(std::move(loaded), Verdict::Unusable, "the file is read-only");
    }
    sqlite3_busy_timeout(loaded.connection, options.busyTimeoutMilliseconds);
    // Closing must not fold a rejected file's log into it.
    sqlite3_db_config(loaded.connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string integrity;
    int rc = ForEachRow(loaded.connection, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        integrity = ColumnText(row, 0);
        return false;
    });
    if (rc != SQLITE_OK) return RejectFor(std::move(loaded), rc);
    if (integrity != "ok") return Reject(std::move(loaded), Verdict::NotAStore, integrity);
    // A header whose write version is above 2 says only a later SQLite may write the file; SQLite knows
    // it once the header is read, and would then refuse every write while the game played on.
    if (sqlite3_db_readonly(loaded.connection, "main") == 1) {
        return Reject(std::move(loaded), Verdict::Unusable, "its format is newer than this game can write");
    }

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

    // A key that cannot be read is absent: its row is skipped and stays in the file as it is, until the
    // game writes that key again.
    rc = ForEachRow(loaded.connection, kSelectAll, [&](sqlite3_stmt* row) {
        std::variant<StoredValue, std::string> decoded = DecodeRow(row);
        if (auto* value = std::get_if<StoredValue>(&decoded)) {
            loaded.contents.Set(ColumnText(row, 0), std::move(*value));
        } else {
            Log::Warning("skipped the entry \"", ColumnText(row, 0), "\" of the save file ", file, ": ",
                         std::get<std::string>(decoded), "; it is left in the file as it is");
        }
        return true;
    });
    if (rc != SQLITE_OK) return RejectFor(std::move(loaded), rc);
    loaded.verdict = Verdict::Store;
    return loaded;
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
    const std::filesystem::path stem = DiskFile::AsideStem(file);
    std::filesystem::path aside = stem;
    for (int copy = 2; AnyExists(aside); ++copy) aside = WithSuffix(stem, "-" + std::to_string(copy));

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

bool Writable(const std::filesystem::path& place) {
    return access(place.c_str(), W_OK) == 0;
}

// What keeps a place from holding the store, said better than SQLite's "unable to open database file"
// where the file system tells more.
std::string UnusableReason(const std::filesystem::path& file, std::string sqliteReason) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(file, error)) return "it is a folder, not a file";
    if (fs::is_symlink(fs::symlink_status(file, error)) && !fs::exists(file, error)) {
        return "it is a link to " + fs::read_symlink(file, error).string() + ", which does not exist";
    }
    const fs::path folder = FolderOf(file);
    // The folder must take the files SQLite keeps beside the save as well as the save itself.
    if (!Writable(folder)) return "its folder " + folder.string() + " is read-only";
    if (fs::exists(file, error) && !Writable(file)) return "the file is read-only";
    return sqliteReason;
}

std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool UsesWal(const SqliteStore::Options& options) {
    return Lowercase(options.journalMode) == "wal";
}

// Sets the options on a connection; false when SQLite refuses one.
bool Configure(sqlite3* connection, const SqliteStore::Options& options) {
    sqlite3_busy_timeout(connection, options.busyTimeoutMilliseconds);
    return Execute(connection, ("PRAGMA synchronous = " + options.synchronous).c_str());
}

}  // namespace

void SqliteStore::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, std::string* whyNot,
                                               const Options& options) {
    const auto refuse = [&](std::string reason) -> std::unique_ptr<SqliteStore> {
        Log::Error("cannot keep the save in ", file, ": ", reason);
        if (whyNot) *whyNot = std::move(reason);
        return nullptr;
    };
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        return refuse("its folder " + file.parent_path().string() + " cannot be made: " + error.message());
    }

    Loaded loaded = Load(file, options);
    if (loaded.verdict == Verdict::NotAStore) {
        sqlite3_close_v2(loaded.connection);
        std::string failure;
        const std::optional<std::filesystem::path> aside = MoveAside(file, failure);
        if (!aside) {
            return refuse("the file is not a valid save store (" + loaded.reason +
                          ") and cannot be moved aside (" + failure + "); it is left untouched");
        }
        Log::Error("the save file ", file, " is not a valid save store (", loaded.reason, "); kept it as ",
                   *aside, " and started a fresh store");
        loaded = Load(file, options);
    }
    Connection writer(loaded.connection);
    if (loaded.verdict != Verdict::Store) return refuse(UnusableReason(file, loaded.reason));

    // In WAL with synchronous=NORMAL a commit is complete once it is in the log, which is in the OS's
    // hands when Set returns, so killing the game at any moment loses nothing. Only a power cut can drop
    // the last commits (never corrupt the file); FULL would sync the disk on every write to guard that too.
    std::string journalMode;
    ForEachRow(writer.get(), ("PRAGMA journal_mode = " + options.journalMode).c_str(),
               [&](sqlite3_stmt* row) {
                   journalMode = ColumnText(row, 0);
                   return false;
               });
    if (Lowercase(journalMode) != Lowercase(options.journalMode) || !Configure(writer.get(), options) ||
        !Execute(writer.get(), kCreateTable)) {
        return refuse(UnusableReason(file, sqlite3_errmsg(writer.get())));
    }
    sqlite3_db_config(writer.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Connection checkpointer;
    if (UsesWal(options)) {
        sqlite3* opened = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        checkpointer.reset(opened);
        if (rc != SQLITE_OK || !Configure(opened, options)) {
            return refuse(std::string("it cannot be opened for checkpoints: ") + sqlite3_errmsg(opened));
        }
    }

    std::unique_ptr<SqliteStore> store(new SqliteStore(file, options, std::move(writer),
                                                       std::move(checkpointer), std::move(loaded.contents)));
    if (!store->PrepareWrites()) return refuse(sqlite3_errmsg(store->writer_.get()));
    return store;
}

SqliteStore::SqliteStore(std::filesystem::path file, const Options& options, Connection writer,
                         Connection checkpointer, MemoryStore contents)
    : file_(std::move(file)),
      busyTimeoutMilliseconds_(options.busyTimeoutMilliseconds),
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
        return false;
    }
    if (!checkpointer_) return true;
    // Installing a WAL hook replaces SQLite's auto-checkpoint on this connection, which would otherwise
    // run inside a commit and stall that frame; checkpoints run on their own thread instead.
    sqlite3_wal_hook(writer_.get(), &SqliteStore::OnWalCommit, this);
    checkpointThread_ = std::thread(&SqliteStore::RunCheckpoints, this);
    return true;
}

SqliteStore::~SqliteStore() {
    if (!unsaved_.empty() && !WriteUnsaved()) {
        Log::Error("the save file ", file_, " never got the last ", Changes(unsaved_.size()), ": ",
                   *unsavedReason_);
    }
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

// Every change goes through the held changes, so a change made while earlier ones wait for the disk is
// written after them, never before.
void SqliteStore::Set(std::string_view key, StoredValue value) {
    contents_.Set(key, value);
    unsaved_.changes.insert_or_assign(std::string(key), std::move(value));
    WriteUnsaved();
}

void SqliteStore::DeleteKey(std::string_view key) {
    contents_.DeleteKey(key);
    unsaved_.changes.insert_or_assign(std::string(key), std::nullopt);
    WriteUnsaved();
}

void SqliteStore::DeleteAll() {
    contents_.DeleteAll();
    unsaved_ = {.deleteAllFirst = true};
    WriteUnsaved();
}

bool SqliteStore::RetryUnsavedChanges() {
    return unsaved_.empty() || WriteUnsaved();
}

bool SqliteStore::WriteUnsaved() {
    sqlite3* db = writer_.get();
    const bool retrying = unsavedReason_.has_value();
    if (retrying) {
        // Another process's lock is not waited for again: every change would stall its frame that long.
        sqlite3_busy_timeout(db, 0);
        // On a full disk the log cannot grow; once its pages are in the file it starts over in the room
        // it has.
        if (checkpointer_)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    // One change commits by itself; several go in one transaction, so a failure keeps none of them.
    const bool several = unsaved_.size() > 1;
    int rc = several ? sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
    if (rc == SQLITE_OK && unsaved_.deleteAllFirst) rc = Step(deleteAll_.get(), SQLITE_OK);
    for (auto change = unsaved_.changes.begin(); rc == SQLITE_OK && change != unsaved_.changes.end();
         ++change) {
        rc = change->second ? Upsert(change->first, *change->second) : DeleteOne(change->first);
    }
    if (rc == SQLITE_OK && several) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (retrying) sqlite3_busy_timeout(db, busyTimeoutMilliseconds_);

    if (rc != SQLITE_OK) {
        const std::string detail = sqlite3_errmsg(db);
        std::string reason = UnsavedReasonFor(rc, sqlite3_system_errno(db), file_);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (unsavedReason_ != reason) {
            Log::Error("cannot write to the save file ", file_, " (", detail, "); ", Changes(unsaved_.size()),
                       " held in memory until it takes writes again");
        }
        unsavedReason_ = std::move(reason);
        return false;
    }
    if (unsavedReason_) {
        Log::Info("the save file ", file_, " takes writes again; ", Changes(unsaved_.size()), " saved");
        unsavedReason_.reset();
    }
    unsaved_ = {};
    return true;
}

int SqliteStore::Upsert(std::string_view key, const StoredValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = BindText(statement, 2, kTypeNames[value.index()]);
    if (rc == SQLITE_OK) rc = BindValue(statement, 3, value);
    return Step(statement, rc);
}

int SqliteStore::DeleteOne(std::string_view key) {
    return Step(deleteOne_.get(), BindText(deleteOne_.get(), 1, key));
}

int SqliteStore::Step(sqlite3_stmt* statement, int bindResult) {
    int rc = bindResult;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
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
