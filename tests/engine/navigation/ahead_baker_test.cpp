#include <chrono>
#include <cstring>
#include <thread>

#include <DetourTileCacheBuilder.h>

#include "engine/navigation/ahead_baker.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// Stores the bytes as they come.
struct PlainCoder : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* in, int size, unsigned char* out, int, int* written) override {
        std::memcpy(out, in, static_cast<std::size_t>(size));
        *written = size;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char*, int, unsigned char*, int, int*) override { return DT_FAILURE; }
};

/// Four by four tiles of ground with a wall across them, so that each tile bakes to something of its own.
class AheadBakerTest : public ::testing::Test {
protected:
    static constexpr int kSide = 4;

    AheadBakerTest() {
        const float side = kSide * NavSettings::kTile;
        ground.AddQuad({0, 0, 0}, {0, 0, side}, {side, 0, side}, {side, 0, 0});
        ground.AddSolidBox({side / 2, 2, side / 2}, {side / 2, 4, 1}, 30);
        world.Include({0, -2, 0});
        world.Include({side, 6, side});
        for (auto& tile : sources) {
            for (const auto& triangle : ground.Triangles) tile.Triangles.push_back(&triangle);
            for (const auto& solid : ground.Solids) tile.Solids.push_back(&solid);
        }
    }

    PackedLayers BakedInPlace(int tile) {
        return BakeTile(sources[tile], Int2(tile % kSide, tile / kSide), world, coder);
    }

    NavGeometry ground;
    Bounds world;
    std::array<TileSource, kSide * kSide> sources;
    PlainCoder coder;
};

TEST_F(AheadBakerTest, TilesBakedAheadAreTheTilesBakedInPlace) {
    AheadBaker ahead(sources, Int2(kSide), world, coder);
    const std::vector<int> asked{5, 6, 9, 10};
    ahead.Ask(asked);
    for (const auto until = std::chrono::steady_clock::now() + 10s;
         ahead.Waiting() < 4 && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(ahead.Waiting(), 4);
    ahead.Ask(asked);  // Already baked: not baked again.
    for (const int tile : asked) {
        const PackedLayers layers = ahead.Take(tile);
        ASSERT_FALSE(layers.empty());
        EXPECT_EQ(layers, BakedInPlace(tile)) << "tile " << tile;
    }
    EXPECT_EQ(ahead.Waiting(), 0);
    // Never asked for, or asked for and taken at once: baked by the one who takes it.
    EXPECT_EQ(ahead.Take(0), BakedInPlace(0));
    const std::vector<int> more{15, 14, 13, 12};
    ahead.Ask(more);
    for (const int tile : more) EXPECT_EQ(ahead.Take(tile), BakedInPlace(tile)) << "tile " << tile;
    EXPECT_EQ(ahead.Waiting(), 0);
}

}  // namespace
}  // namespace Testing
