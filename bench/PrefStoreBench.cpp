#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"

namespace {

// One frame that changes a preference: write it, read it back, commit at the end of the frame.
void BM_PrefWriteRead(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "hideout-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    {
        engine::PrefStore store(engine::PrefsPathIn(folder));
        int value = 0;
        for (auto _ : state) {
            store.SetInt("PlayerCash", ++value);
            benchmark::DoNotOptimize(store.GetInt("PlayerCash", 0));
            store.Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefWriteRead);

}  // namespace
