#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/math/random.h"
#include "engine/storage/storage.h"
#include "game/character/player/player.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"
#include "support/random_player.h"
#include "support/shop_items.h"

namespace Testing {
namespace {

using namespace Game;
namespace fs = std::filesystem;

// The test keeps its own books in the same save: what it has paid and how many things it has bought.
constexpr int kStartingMoney = 5'000'000;
constexpr const char* kSpentKey = "KillTest.Spent";
constexpr const char* kBoughtKey = "KillTest.Bought";

/// What a run tells the test through its pipe: 'c' and the things bought so far once it has checked the save and is in
/// the city, or 'b' and the fault it found.
class Report {
public:
    explicit Report(int pipe) : pipe(pipe) {}
    void InCity(int bought) { Say(fmt::format("c{} ", bought)); }
    [[noreturn]] void Broken(const std::string& fault) {
        Say("b" + fault);
        _exit(3);
    }

private:
    void Say(const std::string& text) {
        if (write(pipe, text.data(), text.size()) < 0) _exit(4);
    }
    int pipe;
};

/// One launch of the game on the shared save: checks what the last one left, then shops and plays until killed.
[[noreturn]] void ShopAndPlay(const fs::path& data, std::uint64_t seed, Report& report) {
    GameDriver game = GameDriver::InCity({.Seed = seed, .DataFolder = data});
    // A death costs a hospital fee that the books below would not know of.
    game.Hero().Immortal = true;
    if (!Storage::Has(kSpentKey)) {
        // In one frame, so that the books and the purse reach the disk together.
        PlayerInfoManager::SetMoney(kStartingMoney);
        Storage::SetInt(kSpentKey, 0);
        Storage::SetInt(kBoughtKey, 0);
    }
    const ShopManager& shop = *ShopManager::Instance();
    std::vector<GameItem*> things = ThingsForCash();
    const auto owned = std::ranges::count_if(things, [&](GameItem* item) { return shop.BoughtAlredy(*item); });
    int spent = Storage::GetInt(kSpentKey), bought = Storage::GetInt(kBoughtKey);
    if (PlayerInfoManager::Money() + spent != kStartingMoney || owned < bought) {
        report.Broken(fmt::format("money {} and {} spent, {} things owned and {} bought", PlayerInfoManager::Money(),
                                  spent, owned, bought));
    }
    if (::testing::Test::HasFailure()) report.Broken("the game failed while starting again");
    report.InCity(bought);

    Random dice(seed);
    RandomPlayer player(game, seed);
    std::erase_if(things, [&](GameItem* item) { return shop.BoughtAlredy(*item); });
    // Once at once, so that a slow build buys something before its kill too; then now and then, so that the things
    // last over many launches and kills.
    bool firstVisit = true;
    for (;;) {
        if (!things.empty() && (std::exchange(firstVisit, false) || dice.Chance(0.05f))) {
            const auto pick = static_cast<std::size_t>(dice.Range(0, static_cast<int>(things.size())));
            GameItem& thing = *things[pick];
            things.erase(things.begin() + static_cast<std::ptrdiff_t>(pick));
            if (shop.ItemAvailableForBuy(thing) && shop.EnoughMoneyToBuyItem(thing)) {
                const int before = PlayerInfoManager::Money();
                ShopManager::Instance()->Buy(thing);
                spent += before - PlayerInfoManager::Money();
                Storage::SetInt(kSpentKey, spent);
                Storage::SetInt(kBoughtKey, ++bought);
            }
        }
        game.RunFrames(dice.Range(1, 4));
        if (dice.Chance(0.2f)) player.Play();
        if (::testing::Test::HasFailure()) report.Broken("the game failed while playing");
    }
}

[[noreturn]] void PlayUntilKilled(const fs::path& data, std::uint64_t seed, int pipe) {
    Report report(pipe);
    try {
        ShopAndPlay(data, seed, report);
    } catch (const std::exception& fault) {
        report.Broken(fault.what());
    }
}

/// Launches and kills the game again and again on one save, at random moments: while it starts, loads the city,
/// shops or plays. Each launch must start and find the books whole.
void KillAtRandomMoments(std::uint64_t seed, int kills) {
    const TestHardware scratch;  // its folder holds the shared save and the runs' own temporary folders
    const fs::path data = scratch.DataFolder;
    const char* const oldTemporary = std::getenv("TMPDIR");
    const std::string restored = oldTemporary ? oldTemporary : "";
    setenv("TMPDIR", data.parent_path().c_str(), 1);
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        if (restored.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", restored.c_str(), 1);
    });
    Random dice(seed);
    for (int launch = 0; launch <= kills; ++launch) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            close(pipes[0]);
            PlayUntilKilled(data, seed * 1000 + static_cast<std::uint64_t>(launch), pipes[1]);
        }
        close(pipes[1]);

        // A third of the kills land while the game is still starting; the rest once it shops in the city. The last
        // launch only has to find the books whole.
        const bool last = launch == kills;
        const bool whileStarting = !last && dice.Chance(1.0f / 3);
        std::string said;
        if (!whileStarting) {
            char letter = 0;
            ASSERT_EQ(read(pipes[0], &letter, 1), 1) << "launch " << launch << " ended before the city";
            said += letter;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(last ? 0 : dice.Range(0, whileStarting ? 2500 : 1500)));
        kill(run, SIGKILL);
        int status = 0;
        waitpid(run, &status, 0);
        for (char buffer[512]; const ssize_t got = read(pipes[0], buffer, sizeof buffer);) {
            if (got < 0) break;
            said.append(buffer, static_cast<std::size_t>(got));
        }
        close(pipes[0]);
        ASSERT_TRUE(said.find('b') == std::string::npos) << "launch " << launch << ": " << said.substr(said.find('b'));
        if (last) {
            // Between them, the launches bought something, or nothing was tested.
            ASSERT_GT(std::atoi(said.c_str() + 1), 0) << said;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "launch " << launch << " ended by itself: " << said;
    }
}

class Killed : public testing::TestWithParam<int> {};

TEST_P(Killed, TheGameAlwaysStartsAgainAndNoPurchaseIsHalfMade) {
    KillAtRandomMoments(static_cast<std::uint64_t>(GetParam()), 25);
}

// Four saves of 25 kills each: a hundred random moments.
INSTANTIATE_TEST_SUITE_P(Seeds, Killed, testing::Range(1, 5));

}  // namespace
}  // namespace Testing
