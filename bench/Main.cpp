// The benchmarks' main: Google Benchmark's own, plus the benchmarks made from the content.
#include <benchmark/benchmark.h>

#include "bench/LevelFrameCostBench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterLevelFrameCostBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
