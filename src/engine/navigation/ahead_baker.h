#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <thread>

#include "engine/navigation/tile_baker.h"

namespace Engine {

/// Bakes tiles on a thread of its own before the queries that will need them come, so that a query seldom waits for a
/// bake. What a query takes is what it would have baked itself: the mesh comes out the same, tile for tile and in the
/// same order, however far the thread has got.
class AheadBaker {
public:
    /// The sources stay where they are, and the caller leaves a tile's source alone until it has taken the tile.
    AheadBaker(std::span<const TileSource> sources, Int2 tileCount, const Bounds& world, dtTileCacheCompressor& coder);
    ~AheadBaker() = default;
    AheadBaker(const AheadBaker&) = delete;
    AheadBaker& operator=(const AheadBaker&) = delete;

    /// Asks for these tiles, by index, the first soonest; tiles asked for before or already taken are passed over.
    void Ask(std::span<const int> tiles);
    /// The tile's layers: baked ahead, waited for while they bake, or baked here and now. Each tile is taken once.
    PackedLayers Take(int tile);

    /// How many tiles are baked and not yet taken.
    int Waiting() const;

private:
    /// A tile that failed on the thread is baked again by the query, which then reports the failure.
    enum class State : unsigned char { Untouched, Asked, Baking, Baked, Failed, Taken };

    void Run(const std::stop_token& stop);
    PackedLayers Bake(int tile) const;

    std::span<const TileSource> sources;
    Int2 tileCount;
    Bounds world;
    dtTileCacheCompressor& coder;

    mutable std::mutex lock;
    std::condition_variable_any changed;
    std::vector<State> states;
    std::vector<PackedLayers> baked;
    std::deque<int> asked;
    int waiting = 0;
    std::jthread worker;  ///< Last, so that it stops before the rest goes.
};

}  // namespace Engine
