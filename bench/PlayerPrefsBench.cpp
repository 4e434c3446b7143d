/*
 * Measures a durable integer write through PreferenceStore, the same write made directly with
 * SQLite, and a read of one key among a hundred. Each benchmark works on a new database in its own
 * temporary folder. The folder is declared before the store, so the store is destroyed before its
 * files are deleted.
 */
#include "engine/core/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Owns one temporary directory; copying is barred because two owners would delete the same path.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable string; path_ copies the
        // result before that string goes away.
        path_ = mkdtemp(pattern.data());
    }
    ~BenchFolder() { fs::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// One committed and synced transaction per call.
void BM_PreferenceStoreDurableSetInt(benchmark::State& state) {
    const BenchFolder folder;
    PreferenceStore store(folder.file("prefs.db"));
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.setInt("TotalCoins", ++value));
}
// Waiting for the disk uses little CPU time, so wall time is what counts here.
BENCHMARK(BM_PreferenceStoreDurableSetInt)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// SQLite alone in the same durability mode (WAL, synchronous=FULL) and table: the same prepared insert of an
// integer, replacing the key's row, one autocommit transaction each.
void BM_PreferenceStoreDurableSetInt_Reference(benchmark::State& state) {
    const BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.file("plain.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // The key is fixed, so the first step inserts the row and later ones take the conflict branch
    // and update it.
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, type, value) VALUES ('TotalCoins', 'int', ?1) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &insert, nullptr);
    int value = 0;
    for (auto _ : state) {
        sqlite3_bind_int(insert, 1, ++value);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("the insert failed");
        // A stepped statement must be reset before SQLite accepts a new binding.
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_PreferenceStoreDurableSetInt_Reference)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
    const BenchFolder folder;
    PreferenceStore store(folder.file("prefs.db"));
    // Filled before timing starts, so the loop measures reads alone; Level_42 holds 42.
    for (int i = 0; i < 100; ++i) store.setInt("Level_" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Level_42"));
}
BENCHMARK(BM_PreferenceStoreGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
