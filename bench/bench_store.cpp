// Durable writes: the save store's SetInt against a bare SQLite upsert on the same file layout; and the
// one write of a game over that sets a new best, the best run's ghost of an hour, both ways.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sqlite/SqliteStore.h"
#include "run/RunRecording.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeyCount = 64;  // about as many keys as one home scene touches
constexpr int kBurstWrites = 10000;
constexpr int kRepetitions = 9;
constexpr int kBurstRepetitions = 5;

/// A fresh folder under the system's temp folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "qb-bench-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
        path_ = pattern;
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    fs::path SaveFile() const { return path_ / "save.db"; }

private:
    fs::path path_;
};

// Writes back what earlier runs left in the page cache, so their writeback does not land on this one.
void SettleDisk() {
    sync();
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCount; ++i) keys.push_back("Pet" + std::to_string(i) + "_charExp");
    return keys;
}

/// The game's store, as the game uses it.
class StoreWriter {
public:
    explicit StoreWriter(const fs::path& file) : store_(qb::SqliteStore::Open(file)) {
        if (!store_) throw std::runtime_error("cannot open the store");
    }
    void SetInt(const std::string& key, std::int32_t value) { store_->SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) { store_->SetString(key, value); }

private:
    std::unique_ptr<qb::SqliteStore> store_;
};

/// One connection and one prepared upsert on a file the store laid out (same table, WAL, synchronous
/// NORMAL), with SQLite's own auto-checkpoint left at its default.
class BareUpsertWriter {
public:
    explicit BareUpsertWriter(const fs::path& file) {
        qb::SqliteStore::Open(file).reset();
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_,
                               "INSERT INTO entries (key, type, value) VALUES (?1, 'int', ?2) "
                               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                               -1, &upsert_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_,
                               "INSERT INTO entries (key, type, value) VALUES (?1, 'string', ?2) "
                               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                               -1, &upsertText_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }
    ~BareUpsertWriter() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(upsertText_);
        sqlite3_close_v2(db_);
    }
    void SetInt(const std::string& key, std::int32_t value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(upsert_);
    }
    void SetString(const std::string& key, const std::string& value) {
        sqlite3_bind_text(upsertText_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsertText_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(upsertText_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(upsertText_);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
};

template <class Writer>
void BM_DurableSetInt(benchmark::State& state) {
    const ScratchFolder folder;
    const std::vector<std::string> keys = Keys();
    Writer writer(folder.SaveFile());
    SettleDisk();
    std::int32_t value = 0;
    for (auto _ : state) {
        writer.SetInt(keys[value % kKeyCount], value);
        ++value;
    }
}

// The 99th percentile and the slowest of kBurstWrites consecutive writes into a fresh file: what one
// frame could be stalled by. Run with one iteration, so each repetition is one burst.
template <class Writer>
void BM_WorstOfBurst(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const ScratchFolder folder;
    const std::vector<std::string> keys = Keys();
    Writer writer(folder.SaveFile());
    SettleDisk();
    std::vector<double> micros;
    micros.reserve(kBurstWrites);
    for (auto _ : state) {
        for (int i = 0; i < kBurstWrites; ++i) {
            const Clock::time_point start = Clock::now();
            writer.SetInt(keys[i % kKeyCount], i);
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
}

/// The longest recording a best run's ghost holds: an hour of climbing from wall to wall.
std::string HourLongGhost() {
    qb::RunRecording climb{.petId = "Quillby"};
    for (int n = 0; n < static_cast<int>(qb::RunRecording::kMaxPoses); ++n) {
        const float t = climb.TimeOf(n);
        climb.poses.push_back({{9.0f * std::sin(t), 1.0f + 1.5f * t}, std::cos(t) > 0.0f, 0.0f});
    }
    return climb.Encode();
}

// The game over's write of a new best's ghost, over the ghost before it.
template <class Writer>
void BM_SaveBestRunGhost(benchmark::State& state) {
    const ScratchFolder folder;
    const std::string ghost = HourLongGhost();
    Writer writer(folder.SaveFile());
    SettleDisk();
    for (auto _ : state) writer.SetString("BestRunGhost", ghost);
    state.counters["bytes"] = static_cast<double>(ghost.size());
}

double Maximum(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

BENCHMARK_TEMPLATE(BM_DurableSetInt, StoreWriter)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_DurableSetInt, BareUpsertWriter)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_SaveBestRunGhost, StoreWriter)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SaveBestRunGhost, BareUpsertWriter)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WorstOfBurst, StoreWriter)
    ->Iterations(1)
    ->Repetitions(kBurstRepetitions)
    ->ComputeStatistics("max", Maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WorstOfBurst, BareUpsertWriter)
    ->Iterations(1)
    ->Repetitions(kBurstRepetitions)
    ->ComputeStatistics("max", Maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
