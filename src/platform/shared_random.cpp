/*
 * Serves one Mersenne Twister to the whole process. Generator() takes no lock itself, so each
 * caller holds g_random_mutex first.
 */
#include "platform/shared_random.h"

#include <mutex>
#include <random>

namespace platform {

namespace {

std::mutex g_random_mutex;
std::mt19937& Generator() {
    static std::mt19937 generator(1);  // the C runtime's start state is seed 1, too
    return generator;
}

}  // namespace

void SeedSharedRandom(std::uint32_t seed) {
    std::lock_guard<std::mutex> lock(g_random_mutex);
    Generator().seed(seed);
}

int SharedRandom() {
    std::lock_guard<std::mutex> lock(g_random_mutex);
    // 32768 divides the generator's 2^32 values evenly, so the remainder favours no number.
    return static_cast<int>(Generator()() % (kSharedRandomMax + 1u));
}

int SharedRandomBelow(int n) {
    // Returns before any draw, so the sequence does not advance.
    if (n <= 1) return 0;
    std::lock_guard<std::mutex> lock(g_random_mutex);
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(Generator());
}

}  // namespace platform
