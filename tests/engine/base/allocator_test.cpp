#include "engine/base/allocator.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <unistd.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Testing {
namespace {

/// The allocator's pools, as it lists them itself.
int PoolCount() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    const std::string listing(text, size);
    std::free(text);
    int pools = 0;
    for (std::size_t at = listing.find("<heap nr="); at != std::string::npos; at = listing.find("<heap nr=", at + 1))
        ++pools;
    return pools;
}

TEST(Allocator, ThreadsShareOnePoolHoweverManyThereAre) {
    Engine::SettleAllocator();
    // As many as a renderer starts on a big machine, each holding what it asked for until all have asked, so that no
    // thread can leave its pool to the next.
    constexpr int kThreads = 24;
    std::barrier allHold(kThreads + 1), allCounted(kThreads + 1);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            const std::vector<char> held(64 << 10, 'x');
            allHold.arrive_and_wait();
            allCounted.arrive_and_wait();
        });
    }
    allHold.arrive_and_wait();
    const int pools = PoolCount();
    allCounted.arrive_and_wait();
    EXPECT_LE(pools, 2);
}

/// Megabytes of this process in memory.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST(Allocator, FreedBlocksAmongLiveOnesGoBackToTheSystem) {
    Engine::SettleAllocator();
    // Blocks too small to be mapped on their own, each followed by a small one that lives on, as the triangles of a
    // tile that the GL has copied lie among what the game keeps.
    constexpr int kBlocks = 512;
    constexpr std::size_t kBlock = 128 << 10;
    std::vector<char*> freed, kept;
    const double atFirst = ResidentMb();
    for (int i = 0; i < kBlocks; ++i) {
        freed.push_back(static_cast<char*>(std::malloc(kBlock)));
        std::memset(freed.back(), 1, kBlock);
        kept.push_back(static_cast<char*>(std::malloc(64)));
    }
    ASSERT_GT(ResidentMb(), atFirst + 60);
    for (char* block : freed) std::free(block);

    Engine::GiveBackFreedPages();
    EXPECT_LT(ResidentMb(), atFirst + 16);
    for (char* block : kept) std::free(block);
}

}  // namespace
}  // namespace Testing
