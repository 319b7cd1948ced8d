/*
 * Reads, removes and copies a save together with the files SQLite may keep beside it. Reading goes
 * through SqliteStore and treats whatever it logs as part of the result.
 */
#include "StoreFile.h"

#include <mutex>
#include <sstream>

#include "platform/Log.h"
#include "platform/sqlite/SqliteStore.h"

namespace qb::soak {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::filesystem::path Companion(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path path = file;
    // += adds the suffix to the name itself, giving save.db-wal, where / would make a
    // subdirectory.
    path += suffix;
    return path;
}

}  // namespace

std::optional<StoreContents> ReadStoreFile(const std::filesystem::path& file, std::string& problem) {
    // The store reports trouble only to the log: a file moved aside or refused shows up there.
    // The log's sink is one for the whole process.
    static std::mutex logMutex;
    // Held from setting the sink to clearing it, so two readers cannot take each other's messages.
    std::lock_guard lock(logMutex);
    std::ostringstream log;
    Log::SetSink(&log);
    std::optional<StoreContents> contents;
    if (auto store = SqliteStore::Open(file)) {
        contents.emplace();
        for (auto& [key, value] : store->Entries()) contents->emplace(std::move(key), std::move(value));
    }
    Log::SetSink(nullptr);
    const std::string said = log.str();
    // A warning fails the read even when entries were returned. A store that opens quietly with no
    // entries is a success and gives an empty map.
    if (said.find("error: ") != std::string::npos || said.find("warning: ") != std::string::npos ||
        !contents) {
        problem = "the store in " + file.string() + " does not open cleanly: " + said;
        return std::nullopt;
    }
    return contents;
}

void RemoveStoreFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    for (const char* suffix : kCompanions) std::filesystem::remove(Companion(file, suffix), ignored);
}

void CopyStoreFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // copy_file does not overwrite by default, and a leftover -wal from the old save must not sit
    // beside the new one. `from` and `to` must therefore differ.
    RemoveStoreFile(to);
    std::error_code ignored;
    std::filesystem::copy_file(from, to, ignored);
    for (const char* suffix : kCompanions) {
        std::filesystem::copy_file(Companion(from, suffix), Companion(to, suffix), ignored);
    }
}

}  // namespace qb::soak
