#pragma once

#include <cstddef>

namespace Engine {

/// What the process's allocator holds now, in bytes.
struct AllocatorUsage {
    std::size_t InPools = 0;  ///< Taken from the system for its pools.
    std::size_t InUse = 0;    ///< Of that, in blocks that are not free.
    std::size_t Mapped = 0;   ///< In large blocks of their own.
};

/// Sets how the process's allocator keeps memory. Call it before any thread of the graphics driver starts, which is
/// before a GL context is made; later calls do nothing.
///
/// Left alone, the allocator gives each new thread a pool of its own, up to eight for every core, and each keeps
/// what its thread once held: with the software renderer's two threads for every core that cost some 25 MB on a
/// 15-core machine, and more on a bigger one. Here every thread but the main one shares a single pool, whatever the
/// number of cores, and blocks of 4 MB or more go back to the system as soon as they are freed.
void SettleAllocator();

/// Hands the system back the pages that lie wholly inside freed blocks. By itself the allocator gives back only what
/// is freed at the top of a pool, and a pool's top is seldom free: the city's tiles, made as they come into view and
/// freed once the GL has its copy, leave holes among what lasts: three quarters of an hour of running and flying about
/// kept 35 MB of them resident. It takes a few milliseconds at most, so every few seconds costs nothing that shows.
void GiveBackFreedPages();

AllocatorUsage AllocatorNow();

}  // namespace Engine
