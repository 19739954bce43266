#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/scenes.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/save_file.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/waiting_panel_controller.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"
#include "support/random_player.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kShards = 6;

/// The save as the file holds it, read and written while the game is not running.
class SaveOnDisk {
public:
    explicit SaveOnDisk(const std::filesystem::path& folder) : path(folder / KeyValueStore::kFileName) {}
    StoredValues Read() const { return SaveFile(path, SaveFile::Access::ReadOnly).ReadAll(); }
    /// Makes the file hold exactly `values`.
    void Write(const StoredValues& values) const {
        std::set<std::string> keys;
        for (const auto& [key, value] : Read()) keys.insert(key);
        for (const auto& [key, value] : values) keys.insert(key);
        SaveFile(path, SaveFile::Access::ReadWrite).Write(keys, values);
    }

private:
    std::filesystem::path path;
};

/// One kind of damage a value can take, chosen by the key's place so that every kind meets every sort of value:
/// a number out of all range, a value of the wrong type, a text that is no JSON, or JSON with a number far too big.
StoredValue Spoilt(const StoredValue& value, std::size_t place) {
    const bool wrongType = place % 2 == 0;
    return std::visit(
        [&](const auto& held) -> StoredValue {
            using T = std::decay_t<decltype(held)>;
            if (wrongType) {
                if constexpr (std::is_same_v<T, std::string>)
                    return place % 4 == 0 ? StoredValue{INT_MIN} : 1e30f;
                else
                    return std::string("{\"$content\":\"twelve\",\"$type\":\"System.Guid\"}");
            }
            if constexpr (std::is_same_v<T, int>)
                return place % 3 == 0 ? INT_MAX : place % 3 == 1 ? INT_MIN : -1;
            else if constexpr (std::is_same_v<T, float>)
                return place % 3 == 0 ? 3e38f : -3e38f;
            else {
                const char* const kTexts[] = {"{\"$content\":[1,2,", "\x01\xff\xfe garbage", "",
                                              "{\"$content\":2147483647,\"$type\":\"System.Int32\"}"};
                return std::string(kTexts[place % 4]);
            }
        },
        value);
}

/// Values that follow another one, and are rightly made again when it is spoilt: a saved list's lengths when one of
/// its entries goes (the rest of the list stays), the day's sales after their clock, the crowd sizes after the quality.
bool Follows(const std::string& value, const std::string& spoilt) {
    static const std::set<std::pair<std::string, std::string>> kFollowers = {
        {"v1_3_CurrentSales", "v1_3_SalesUpdateTime"},
        {"v1_3_MaxCountPedestrians", "v1_3_QualityLevel"},
        {"v1_3_MaxCountVehicles", "v1_3_QualityLevel"},
    };
    if (kFollowers.contains({value, spoilt})) return true;
    std::string list = spoilt;
    while (!list.empty() && std::isdigit(static_cast<unsigned char>(list.back()))) list.pop_back();
    for (const std::string_view half : {"Keys", "Values"}) {
        if (list.ends_with(half)) list.resize(list.size() - half.size());
    }
    return list != spoilt && value.starts_with(list) && value.ends_with("Length");
}

void WaitForTheCity(GameDriver& game) {
    game.WaitUntil([] { return !Scenes::IsLoading() && !WaitingPanelController::Instance()->IsWaiting(); }, 30s);
}

class DamagedSave : public testing::TestWithParam<int> {};

TEST_P(DamagedSave, AnyOneValueSpoiltStillStartsAndKeepsTheRest) {
    // A save with some life in it: cash, a few things bought, a while of play.
    GameDriver game = GameDriver::InCity();
    PlayerInfoManager::SetMoney(200'000);
    for (const int id : {112, 202, 508}) {
        if (const Ref<GameItem> item = ItemsManager::Instance()->GetItem(id)) ShopManager::Instance()->Buy(*item);
    }
    RandomPlayer player(game, 7);
    for (int i = 0; i < 20; ++i) player.Play();
    game.Quit();
    const SaveOnDisk disk(game.Hardware().DataFolder);

    // What a launch and a second of play change by themselves, with nothing spoilt, is left out of the comparison.
    const StoredValues whole = disk.Read();
    ASSERT_GT(whole.size(), 100u) << "a save with so little in it tests little";
    game.Relaunch();
    WaitForTheCity(game);
    game.Wait(1s);
    game.Quit();
    std::set<std::string> changing;
    for (const auto& [key, value] : disk.Read()) {
        const auto before = whole.find(key);
        if (before == whole.end() || before->second != value) changing.insert(key);
    }
    for (const auto& [key, value] : whole) {
        if (!disk.Read().contains(key)) changing.insert(key);
    }
    disk.Write(whole);

    std::size_t place = 0;
    for (const auto& [key, value] : whole) {
        if (place++ % kShards != static_cast<std::size_t>(GetParam())) continue;
        StoredValues spoilt = whole;
        spoilt[key] = Spoilt(value, place / kShards);
        disk.Write(spoilt);
        SCOPED_TRACE("with " + key + " spoilt");

        game.Relaunch();
        WaitForTheCity(game);
        game.Wait(1s);
        ASSERT_TRUE(game.IsRunning());
        game.Log().TakeErrors("");  // it may well complain
        game.Quit();

        const StoredValues after = disk.Read();
        for (const auto& [other, kept] : whole) {
            if (other == key || changing.contains(other) || Follows(other, key)) continue;
            const auto found = after.find(other);
            EXPECT_TRUE(found != after.end() && found->second == kept) << other << " was not kept";
        }
        disk.Write(whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSave, testing::Range(0, kShards));

}  // namespace
}  // namespace Testing
