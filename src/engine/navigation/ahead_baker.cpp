/*
 * Bakes tiles on a worker thread and hands the results to callers. Ask queues tiles and starts the
 * worker when first needed, Run takes a tile from Asked through Baking to Baked or Failed, and
 * Take claims it. One mutex guards the states, results, queue and count, but it is released during
 * a bake, so callers need not wait for unrelated tiles.
 */
#include "engine/navigation/ahead_baker.h"

#include <stdexcept>

namespace Engine {

AheadBaker::AheadBaker(std::span<const TileSource> sources, Int2 tileCount, const Bounds& world,
                       dtTileCacheCompressor& coder)
    : sources(sources),
      tileCount(tileCount),
      world(world),
      coder(coder),
      states(sources.size(), State::Untouched),
      baked(sources.size()) {}

void AheadBaker::Ask(std::span<const int> tiles) {
    {
        const std::scoped_lock held(lock);
        // In at the front, the first last, so that the newest asks go first and keep their order.
        for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
            if (states[*tile] != State::Untouched) continue;
            states[*tile] = State::Asked;
            // With 2 already queued, asking for 4 and 7 gives 4, 7, 2.
            asked.push_front(*tile);
        }
        if (asked.empty()) return;
        if (!worker.joinable()) worker = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    // Run and Take wait on the same variable for different conditions, so waking just one could
    // wake the wrong one.
    changed.notify_all();
}

PackedLayers AheadBaker::Take(int tile) {
    {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return states[tile] != State::Baking; });
        const State was = std::exchange(states[tile], State::Taken);
        if (was == State::Baked) {
            --waiting;
            return std::move(baked[tile]);
        }
        // Asked for but not begun, or failed there: the thread passes over it now.
    }
    return Bake(tile);
}

int AheadBaker::Waiting() const {
    const std::scoped_lock held(lock);
    return waiting;
}

void AheadBaker::Run(const std::stop_token& stop) {
    std::unique_lock held(lock);
    while (true) {
        changed.wait(held, stop, [&] { return !asked.empty(); });
        if (stop.stop_requested()) return;
        const int tile = asked.front();
        asked.pop_front();
        if (states[tile] != State::Asked) continue;
        // Set before unlocking, so that Take waits for this bake instead of starting a second one.
        states[tile] = State::Baking;
        held.unlock();
        PackedLayers layers;
        bool succeeded = true;
        try {
            layers = Bake(tile);
        } catch (const std::exception&) {
            // An exception that left the thread function would end the program, so the failure is
            // recorded instead.
            succeeded = false;
        }
        held.lock();
        baked[tile] = std::move(layers);
        states[tile] = succeeded ? State::Baked : State::Failed;
        waiting += succeeded;
        changed.notify_all();
    }
}

PackedLayers AheadBaker::Bake(int tile) const {
    // Tiles are numbered row by row: with 5 in a row, tile 7 lies at (2, 1).
    return BakeTile(sources[tile], Int2(tile % tileCount.x, tile / tileCount.x), world, coder);
}

}  // namespace Engine
