// The table in the middle of a hand (the scene of the table picture test) rendered into the
// back buffer, reported as a ratio to one memcpy of the back buffer measured in the same
// run (counter "x_memcpy"; the aim is at most 20).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "table_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds per copy of a back buffer of `bytes`, over enough copies to be steady.
double MemcpySeconds(std::size_t bytes) {
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    constexpr int kCopies = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kCopies; ++i) {
        from[static_cast<std::size_t>(i) % bytes] = static_cast<unsigned char>(i);
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / kCopies;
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
    const auto start = Clock::now();
    for (auto _ : state) {
        screen.Render();
        benchmark::DoNotOptimize(screen.Pixels());
        benchmark::ClobberMemory();
        ++frames;
    }
    const double frame =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(frames);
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
