#include "engine/base/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

#ifdef __GLIBC__
/// The main thread's pool and one that all other threads share. The renderer's helpers seldom allocate while they
/// draw, and what they ask for most is served from each thread's own small cache without the pool's lock.
constexpr int kPools = 2;

/// Large blocks, such as the city's shapes and the triangles and pixels made for the GL and freed once it has its
/// copy, go straight back to the system when freed. Left to itself the allocator keeps raising the size at which it
/// does so, and the freed room stays in the process: at the peak that was some 40 MB. Below this size nothing
/// changes, so that what every frame makes and frees is not asked of the system each time.
constexpr int kLargeBlock = 4 << 20;

bool Settle() {
    const bool pools = mallopt(M_ARENA_MAX, kPools) == 1;
    const bool large = mallopt(M_MMAP_THRESHOLD, kLargeBlock) == 1;
    return pools && large;
}
#else
bool Settle() { return true; }
#endif

}  // namespace

void SettleAllocator() {
    static const bool isSettled = Settle();
    static_cast<void>(isSettled);
}

void GiveBackFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

AllocatorUsage AllocatorNow() {
#ifdef __GLIBC__
    const struct mallinfo2 now = mallinfo2();
    return {.InPools = now.arena, .InUse = now.uordblks, .Mapped = now.hblkhd};
#else
    return {};
#endif
}

}  // namespace Engine
