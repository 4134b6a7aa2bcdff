// The table in the middle of a hand (the scene of the table picture test) rendered into the
// back buffer, reported as a ratio to one memcpy of the back buffer measured in the same
// run (counter "x_memcpy"; the aim is at most 20).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstring>
#include <string>
#include <vector>

#include "table_scene.h"

namespace {

// Seconds on the monotonic clock (<chrono> does not build with the Big5 execution
// character set).
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds per copy of a back buffer of `bytes`, over enough copies to be steady.
double MemcpySeconds(std::size_t bytes) {
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    constexpr int kCopies = 2000;
    const double start = Now();
    for (int i = 0; i < kCopies; ++i) {
        from[static_cast<std::size_t>(i) % bytes] = static_cast<unsigned char>(i);
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return (Now() - start) / kCopies;
}

void BM_TableFrame(benchmark::State& state) {
    tablescene::TableScene scene;
    if (!scene.Build(std::string(ZORVIK_RUNTIME_DIR) + "/game")) {
        state.SkipWithError(("the table does not load: " + scene.failure).c_str());
        return;
    }
    MyScreen& screen = scene.Screen();
    const std::size_t bytes = static_cast<std::size_t>(screen.Pitch()) * screen.Height();
    std::int64_t frames = 0;
    const double start = Now();
    for (auto _ : state) {
        screen.Render();
        benchmark::DoNotOptimize(screen.Pixels());
        benchmark::ClobberMemory();
        ++frames;
    }
    const double frame = (Now() - start) / static_cast<double>(frames);
    const double copy = MemcpySeconds(bytes);
    state.counters["x_memcpy"] = frame / copy;
    state.counters["memcpy_us"] = copy * 1e6;
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

void BM_BackBufferMemcpy(benchmark::State& state) {
    const std::size_t bytes = 800 * 600 * 2;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackBufferMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
