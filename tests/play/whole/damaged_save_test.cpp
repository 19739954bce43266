#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstring>

#include "engine/scene/scenes.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/save_file.h"
#include "engine/storage/storage.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/profile/sync_stored_data.h"
#include "game/core/quality/waiting_panel_controller.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/promo/store_presence.h"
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
/// its entries goes (the rest of the list stays), the day's sales after their clock, the crowd sizes after the quality,
/// the quality after the benchmark's mark (it measures again), and the counters after the daily gift's clock (the gift
/// is due again).
bool Follows(const std::string& value, const std::string& spoilt) {
    static const std::set<std::pair<std::string, std::string>> kFollowers = {
        {"v1_3_CurrentSales", "v1_3_SalesUpdateTime"},
        {"v1_3_MaxCountPedestrians", "v1_3_QualityLevel"},
        {"v1_3_MaxCountVehicles", "v1_3_QualityLevel"},
        {"v1_3_QualityLevel", "v1_3_PerformanceDetected"},
        {"v1_3_FarClipPlane", "v1_3_PerformanceDetected"},
        {"v1_3_MaxCountPedestrians", "v1_3_PerformanceDetected"},
        {"v1_3_MaxCountVehicles", "v1_3_PerformanceDetected"},
        {"v1_3_BonusIndex", "v1_3_BonusReceiving"},
        {"Money", "v1_3_BonusReceiving"},
        {"Gems", "v1_3_BonusReceiving"},
    };
    if (kFollowers.contains({value, spoilt})) return true;
    if (spoilt == "v1_3_BonusReceiving" && value.ends_with("PlayerInfo")) return true;
    std::string list = spoilt;
    while (!list.empty() && std::isdigit(static_cast<unsigned char>(list.back()))) list.pop_back();
    for (const std::string_view half : {"Keys", "Values"}) {
        if (list.ends_with(half)) list.resize(list.size() - half.size());
    }
    return list != spoilt && value.starts_with(list) && value.ends_with("Length");
}

/// Every value but the spoilt one, those that a play changes anyway and those remade from it, is as it was.
void ExpectTheRestKept(const StoredValues& whole, const StoredValues& after, const std::string& key,
                       const std::set<std::string>& changing) {
    for (const auto& [other, kept] : whole) {
        if (other == key || changing.contains(other) || Follows(other, key)) continue;
        const auto found = after.find(other);
        EXPECT_TRUE(found != after.end() && found->second == kept) << other << " was not kept";
    }
}

void WaitForTheCity(GameDriver& game) {
    game.WaitUntil([] { return !Scenes::IsLoading() && !WaitingPanelController::Instance()->IsWaiting(); }, 30s);
}

/// A save with some life in it: cash, a few things bought, a while of play.
void LiveInIt(GameDriver& game) {
    PlayerInfoManager::SetMoney(200'000);
    for (const int id : {112, 202, 508}) {
        if (const Ref<GameItem> item = ItemsManager::Instance()->GetItem(id)) ShopManager::Instance()->Buy(*item);
    }
    RandomPlayer player(game, 7);
    for (int i = 0; i < 20; ++i) player.Play();
}

class DamagedSave : public testing::TestWithParam<int> {};

TEST_P(DamagedSave, AnyOneValueSpoiltStillStartsAndKeepsTheRest) {
    GameDriver game = GameDriver::InCity();
    LiveInIt(game);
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

        ExpectTheRestKept(whole, disk.Read(), key, changing);
        disk.Write(whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSave, testing::Range(0, kShards));

// Each kind of bad value in every key, one at a time, started as a player starts: through the menu into the city.

enum class Badness { Garbage, WrongType, Huge, Negative, Empty, Deep };
constexpr int kBadShards = 2;
constexpr std::string_view kBadness[] = {"garbage", "wrong type", "huge", "negative", "empty", "deep"};

/// The text with every number outside a string replaced by `number`.
std::string WithNumbers(const std::string& json, std::string_view number) {
    std::string result;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            result += c;
            if (c == '\\' && i + 1 < json.size()) result += json[++i];
            if (c == '"') inText = false;
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            while (i + 1 < json.size() && std::strchr("0123456789.eE+-", json[i + 1])) ++i;
            result += number;
        } else {
            result += c;
            inText = c == '"';
        }
    }
    return result;
}

bool IsProfileEntry(const std::string& key) { return key.starts_with("v1_3_"); }

/// A saved value gone bad in that way; `place` picks among the forms of each way.
StoredValue MadeBad(const std::string& key, const StoredValue& value, Badness badness, std::size_t place) {
    // Whole JSON, nested far deeper than any value the game writes.
    const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
    switch (badness) {
        case Badness::Garbage: return std::string("\x01\xff\xfe garbage {\"");
        case Badness::Empty: return std::string();
        case Badness::Deep: return deep;
        default: break;
    }
    const auto* text = std::get_if<std::string>(&value);
    // A plain text of the wrong type is one of another kind.
    if (text && !IsProfileEntry(key) && badness == Badness::WrongType) return 7;
    if (text) {
        // Scalars convert into each other, so only a list, an object or a misfit of content and type is wrong for all.
        const char* const kWrongTypes[] = {"[1,2,3]", R"({"$content":[1,2,3],"$type":"System.Int32"})",
                                           R"({"a":{"b":1}})", R"({"$content":"twelve","$type":"System.Int64"})"};
        const char* const kHuge[] = {"2147483647", "9223372036854775807", "1e300"};
        const char* const kNegative[] = {"-1", "-2147483648", "-9223372036854775808"};
        switch (badness) {
            case Badness::WrongType: return std::string(kWrongTypes[place % std::size(kWrongTypes)]);
            case Badness::Huge: {
                const std::string huge = WithNumbers(*text, kHuge[place % std::size(kHuge)]);
                // A value without a number is made huge by its length.
                return huge != *text ? huge
                                     : R"({"$content":")" + std::string(1 << 20, 'x') + R"(","$type":"System.String"})";
            }
            default: {
                const std::string negative = WithNumbers(*text, kNegative[place % std::size(kNegative)]);
                return negative != *text ? negative : R"({"$content":-1,"$type":"System.Int32"})";
            }
        }
    }
    const bool isWhole = std::holds_alternative<int>(value);
    switch (badness) {
        case Badness::WrongType: return isWhole ? StoredValue{0.5f} : StoredValue{7};
        case Badness::Huge: return isWhole ? StoredValue{INT_MAX} : StoredValue{3e38f};
        default: return isWhole ? StoredValue{place % 2 ? INT_MIN : -1} : StoredValue{place % 2 ? -3e38f : -1.0f};
    }
}

/// As a player starts the game: the splash, perhaps the consent and the benchmark, the menu, the city.
void ThroughTheMenuIntoTheCity(GameDriver& game) {
    game.WaitUntil([&] { return game.Shows("Home") || game.Shows("PrivacyPolicy"); }, 90s);
    if (game.Shows("PrivacyPolicy")) game.Click("PrivacyPolicy/Card/Buttons/Accept");
    game.WaitToShow("Home", 90s);
    game.Click("OpenWorld");
    game.WaitUntil([&] { return game.Shows("Canvas/Game") || game.Shows("DailyBonus"); }, 60s);
    if (game.Shows("DailyBonus")) {
        game.WaitUntil([] { return !WaitingPanelController::Instance()->IsWaiting(); }, 5s);
        game.WaitToShow("DailyBonus");
        game.Touch("DailyBonus/Card/Buttons/Collect");
    }
    game.WaitToShow("Canvas/Game", 60s);
    WaitForTheCity(game);
}

/// The lines that report the value of `key` as damaged.
int ReportsOf(GameDriver& game, const std::string& key) {
    return game.Log().Count("= " + key + " (") + game.Log().Count("value " + key + " is ");
}

class BadValue : public testing::TestWithParam<std::tuple<Badness, int>> {};

TEST_P(BadValue, InAnyKeyStartsThroughTheMenuIntoTheCityWithOneWarningAndKeepsTheRest) {
    const auto [badness, shard] = GetParam();
    // Of a device that has been measured.
    GameDriver maker = GameDriver::InCity();
    LiveInIt(maker);
    PerformanceDetecting::MarkDetected();
    // A save that the menu has seen before, which it does not convert.
    Storage::SetText(SyncStoredData::VersionKeyHesh, "1");
    maker.Quit();
    const SaveOnDisk disk(maker.Hardware().DataFolder);
    const StoredValues whole = disk.Read();

    // What a start through the menu changes by itself is left out of the comparison.
    GameDriver game({.DataFolder = maker.Hardware().DataFolder});
    ThroughTheMenuIntoTheCity(game);
    game.Quit();
    std::set<std::string> changing;
    const StoredValues started = disk.Read();
    for (const auto& [key, value] : whole) {
        const auto after = started.find(key);
        if (after == started.end() || after->second != value) changing.insert(key);
    }

    std::size_t place = 0;
    for (const auto& [key, value] : whole) {
        if (place++ % kBadShards != static_cast<std::size_t>(shard)) continue;
        StoredValues spoilt = whole;
        spoilt[key] = MadeBad(key, value, badness, place);
        disk.Write(spoilt);
        SCOPED_TRACE(fmt::format("with {} {}", kBadness[static_cast<int>(badness)], key));

        game.Relaunch();
        ThroughTheMenuIntoTheCity(game);
        game.Wait(1s);
        ASSERT_TRUE(game.IsRunning());
        EXPECT_EQ(game.Log().TakeErrors(""), 0) << "no hook throws, nothing complains louder than a warning";
        const int reports = ReportsOf(game, key);
        EXPECT_LE(reports, 1) << "one line for one damaged value";
        // Any text reads as the consent given; a readable number may be absurd, and its owner's rules apply to it.
        const bool isFreeText = key == PrivacyPolicy::kAcceptedKey && badness != Badness::WrongType;
        if (badness != Badness::Huge && badness != Badness::Negative && !isFreeText) {
            EXPECT_GE(reports, 1) << "a value that cannot be read is not replaced without a word";
        }
        game.Quit();

        ExpectTheRestKept(whole, disk.Read(), key, changing);
        disk.Write(whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadValue,
                         testing::Combine(testing::Values(Badness::Garbage, Badness::WrongType, Badness::Huge,
                                                          Badness::Negative, Badness::Empty, Badness::Deep),
                                          testing::Range(0, kBadShards)),
                         [](const testing::TestParamInfo<BadValue::ParamType>& info) {
                             std::string name(kBadness[static_cast<int>(std::get<0>(info.param))]);
                             std::erase(name, ' ');
                             return fmt::format("{}{}", name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Testing
