// Store costs the game pays: reads and writes of the in-memory mirror (every frame, by many
// components) and Save() on a real file (at each save point, on the main thread).
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace {

constexpr int kKeys = 2000;

// Keys shaped like the game's: prefixes and suffixes around names and numbers.
std::vector<std::string> keyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("purchased" + std::to_string(i) + "_ItemName");
    return keys;
}

// The type follows the index modulo 3 (int, float, string), so a walk over the keys meets all
// three kinds.
void fill(engine::Store& store, const std::vector<std::string>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i % 3 == 0) store.SetInt(keys[i], int(i));
        else if (i % 3 == 1) store.SetFloat(keys[i], float(i) * 0.5f);
        else store.SetString(keys[i], "value " + std::to_string(i));
    }
}

void BM_GetInt(benchmark::State& state) {
    auto store = engine::Store::InMemory();
    const auto keys = keyNames();
    fill(*store, keys);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i], -1));
        // 7 shares no factor with 2000, so the walk visits all the keys before repeating, without
        // going through them in order.
        i = (i + 7) % keys.size();
    }
}
BENCHMARK(BM_GetInt);

// Walks the keys as BM_GetInt does. Two thirds of them were filled as ints or strings, so the
// first pass also changes types; later passes overwrite floats.
void BM_SetFloat(benchmark::State& state) {
    auto store = engine::Store::InMemory();
    const auto keys = keyNames();
    fill(*store, keys);
    size_t i = 0;
    float v = 0.f;
    for (auto _ : state) {
        store->SetFloat(keys[i], v);
        v += 0.25f;
        i = (i + 7) % keys.size();
    }
}
BENCHMARK(BM_SetFloat);

// Owns a fresh directory for one benchmark and removes it with everything inside, including files
// the store may put beside its own.
class TempFile {
public:
    TempFile() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pofo-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
    }
    ~TempFile() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path File() const { return dir_ / "bench.db"; }

private:
    std::filesystem::path dir_;
};

// Each iteration changes 50 of the 2000 keys (mixed types) and saves them.
void BM_SaveDirty50(benchmark::State& state) {
    TempFile tmp;
    // `tmp` is declared first, so the store is destroyed before its directory is removed.
    auto store = engine::Store::OpenFile(tmp.File());
    if (!store) {
        state.SkipWithError("cannot open the bench store");
        return;
    }
    const auto keys = keyNames();
    fill(*store, keys);
    // Writes the initial 2000 keys outside the timing; otherwise the first iteration would save
    // them all instead of its 50.
    store->Save();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < 50; ++k) {
            // Each round takes the next 50 keys: round 1 has 50 to 99, round 40 wraps to 0 to 49.
            // A key returns after 40 rounds with the same `k`, so its type holds while its value
            // changes.
            const std::string& key = keys[(size_t(round) * 50 + size_t(k)) % keys.size()];
            if (k % 2) store->SetFloat(key, float(round) + float(k) * 0.01f);
            else store->SetInt(key, round * 100 + k);
        }
        if (!store->Save()) {
            state.SkipWithError("save failed");
            // SkipWithError only marks the run as failed; leaving the loop is up to the caller.
            break;
        }
    }
    // Counts keys rather than saves, so the report also gives keys per second.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_SaveDirty50)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows, so whatever remains is a mistyped option and stops
    // the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
