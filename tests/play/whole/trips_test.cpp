#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/scenes.h"
#include "support/game_driver.h"
#include "support/random_player.h"

namespace Testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed memory back in quarantine, so resident memory says nothing of the game there.
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

/// Resident memory of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST(Trips, TwentyBetweenMenuAndCityLeaveObjectsAndMemoryFlat) {
    constexpr int kTrips = 20, kSettled = 3;
    GameDriver game = GameDriver::InMenu();
    RandomPlayer player(game, 20);
    std::size_t objectsSettled = 0;
    double memorySettled = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        SCOPED_TRACE(fmt::format("trip {}", trip));
        game.Click("OpenWorld");
        game.WaitToShow("Canvas/Game", 30s);
        for (int i = 0; i < 8; ++i) player.Play();
        player.ToTheMenu();
        game.Wait(1s);

        const std::size_t objects = Tracked::LiveCount();
        const double memory = ResidentMegabytes();
        if (trip == kSettled) {
            objectsSettled = objects;
            memorySettled = memory;
        } else if (trip > kSettled) {
            // Caches fill in the first trips; after that, each trip takes back what it brought.
            EXPECT_LE(objects, objectsSettled + objectsSettled / 50) << objects << " live objects at the menu";
            if (kMemoryTells) {
                EXPECT_LE(memory, memorySettled + 25) << memory << " MB resident at the menu";
            }
        }
    }
}

}  // namespace
}  // namespace Testing
