/*
 * Pins down how the profile writes values to text storage and how it reads back entries that are
 * damaged, of another type or missing. Values are stored as JSON with a type name under a prefixed
 * key, and arrays as one entry per element plus a length. The tests often write to the storage
 * beneath the profile to plant a damaged entry, then read through the profile and count the log
 * lines. The last test moves a simulated clock to check cooldowns and the change of day.
 */
#include "game/core/profile/base_profile.h"

#include "engine/device/hardware.h"
#include "engine/storage/storage.h"
#include "game/core/profile/levels_profile.h"
#include "game/core/profile/time_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using namespace Game::BaseProfile;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::Optional;

// A record type for these tests. The macro below lists its fields for the serialiser, so a field
// missing there would not be described to it.
struct Medal {
    int Points = 0;
};
BOOST_DESCRIBE_STRUCT(Medal, (), (Points))
const Serial::Stored<Medal> kStoredMedal("Testing.Medal");

using Profile = SceneTest;
using Cooldowns = SceneTest;

TEST_F(Profile, KeepsTheFormatOfSavedGames) {
    // Nothing was stored under X, so this returns the default and also writes it; the first entry
    // below is the result.
    EXPECT_EQ(ResolveValue("X", 7), 7);
    SetSoundVolume(0.5f);
    SetMusicVolume(0.25f);
    StoreValue(Medal{3}, "Medal");
    LevelsProfile::SetLevelInfo(3, {.StarsCount = 2, .IsAvailable = true});

    // Saved games depend on these exact texts. The sound volume is stored as a Double but the
    // music volume as a Single, and the misspelt key of the level entry is part of the format, so
    // none of it can be tidied up without losing old saves.
    const std::pair<const char*, const char*> entries[] = {
        {"v1_3_X", R"({"$content":7,"$type":"System.Int32"})"},
        {"v1_3_SoundVolume", R"({"$content":0.5,"$type":"System.Double"})"},
        {"v1_3_MusicVolume", R"({"$content":0.25,"$type":"System.Single"})"},
        {"v1_3_Medal", R"({"Points":3,"$type":"Testing.Medal"})"},
        {"v1_3_LevelInfo_3_LevelInfo.isAvaiable", R"({"$content":true,"$type":"System.Boolean"})"},
        {"v1_3_LevelInfo_3_LevelInfo.StarsCount", R"({"$content":2,"$type":"System.Int32"})"},
    };
    for (const auto& [key, text] : entries) EXPECT_EQ(Storage::GetText(key), text);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(3).StarsCount, 2);
    EXPECT_EQ(GetValue<Medal>("Medal").Points, 3);
}

TEST_F(Profile, ConvertsBetweenScalars) {
    StoreValue(5, "Number");
    StoreValue("12", "Digits");
    StoreValue(2.5, "Half");
    EXPECT_EQ(ResolveValue("Number", 0.0f), 5);
    EXPECT_EQ(GetValue<std::int64_t>("Digits"), 12);
    // A fraction is dropped: 2.5 read as an int gives 2.
    EXPECT_EQ(ResolveValue("Half", 0), 2);
}

TEST_F(Profile, AnEntryThatHoldsNoTIsMissingAfterOneWarningThatNamesIt) {
    // Whatever the entry holds, no read throws anything but the strict read's own exception.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // Some of these are broken JSON, others are sound JSON that holds no int: 99999999999 is above
    // the int limit of 2147483647, and 1e400 is above what a double can hold. The record is damage
    // to a reader of ints but a good value to a reader of medals.
    const std::pair<const char*, std::string> kDamaged[] = {
        {"garbage", "\x01\xff not json {"},
        {"empty", ""},
        {"null", "null"},
        {"a list", "[1,2,3]"},
        {"a plain object", R"({"a":1})"},
        {"a list as the content", R"({"$content":[1,2,3],"$type":"System.Int32"})"},
        {"a word", R"({"$content":"twelve","$type":"System.String"})"},
        {"an unknown type", R"({"Command":"x","$type":"Not.Stored"})"},
        {"a record", R"({"Points":3,"$type":"Testing.Medal"})"},
        {"beyond an int", R"({"$content":99999999999,"$type":"System.Int64"})"},
        {"beyond any number", R"({"$content":1e400,"$type":"System.Double"})"},
        {"deep", deep},
    };
    const auto warnings = [&] { return log.Count("BaseProfile: Error loading value with key = v1_3_X ("); };
    for (const auto& [damage, text] : kDamaged) {
        SCOPED_TRACE(damage);
        const bool isMedal = std::string_view(damage) == "a record";
        const int before = warnings();
        Storage::SetText("v1_3_X", text);
        EXPECT_THROW(GetValue<int>("X"), NullValueStoredExeption);
        EXPECT_FALSE(ResolveValueWitoutDefault<int>("X"));
        EXPECT_EQ(ResolveValueWitoutDefault<Medal>("X").has_value(), isMedal);
        // Has to come after the reads without a default, because it replaces the damaged entry
        // with 4, which the strict read then finds.
        EXPECT_EQ(ResolveValue("X", 4), 4);
        EXPECT_EQ(GetValue<int>("X"), 4);
        EXPECT_EQ(warnings(), before + 1) << "one line, however often it is read";

        // A record asked for where a number or anything else is stored.
        Storage::SetText("v1_3_X", text);
        EXPECT_EQ(ResolveValue("X", Medal{7}).Points, isMedal ? 3 : 7);
        EXPECT_EQ(GetValue<Medal>("X").Points, isMedal ? 3 : 7);
    }
    StoreValue(5, "X");
    EXPECT_EQ(ResolveValue("X", Medal{7}).Points, 7);
    // Equal counts mean that no other kind of log line mentions this key.
    EXPECT_EQ(log.Count("BaseProfile: Error loading value with key = v1_3_X"), log.Count("v1_3_X"));
    // A missing entry is no damage: the read without default says so, the others are quiet.
    EXPECT_FALSE(ResolveValueWitoutDefault<int>("Y"));
    EXPECT_EQ(ResolveValue("Z", 1), 1);
    EXPECT_EQ(log.Count("BaseProfile: Error loading value with key = v1_3_Y"), 1);
    EXPECT_EQ(log.Count("v1_3_Z"), 0);
}

TEST_F(Profile, AValueOfAnotherKindInTheStoreIsReportedOnce) {
    Storage::SetInt("v1_3_X", 3);
    Storage::SetText("Money", "lots");
    EXPECT_EQ(ResolveValue("X", 4), 4);
    EXPECT_EQ(ResolveValue("X", 4), 4);
    // The default is returned but not written here, so the text stays in place and the second read
    // meets it again without a second report.
    EXPECT_EQ(Storage::GetInt("Money", 9), 9);
    EXPECT_EQ(Storage::GetInt("Money", 9), 9);
    EXPECT_EQ(log.Count("v1_3_X"), 1);
    EXPECT_EQ(log.Count("Money"), 1);
    // Written again, a key may be damaged again.
    Storage::SetInt("Money", 5);
    Storage::SetText("Money", "");
    // Without a default given, an unreadable number comes back as 0.
    EXPECT_EQ(Storage::GetInt("Money"), 0);
    EXPECT_EQ(log.Count("Money"), 2);
}

TEST_F(Profile, StoresArraysElementByElement) {
    StoreArray(std::vector{true, false}, "A");
    // Appends at the index given by the stored length and raises the length from 2 to 3.
    StoreLastElementOfArray(true, "A");
    EXPECT_THAT(ResolveArray<bool>("A"), Optional(ElementsAre(true, false, true)));
    EXPECT_EQ(GetValue<int>("ALength"), 3);
    EXPECT_TRUE(HasKey("A2"));

    ClearArray("A");
    EXPECT_FALSE(HasKey("A2"));
    EXPECT_FALSE(ResolveArray<bool>("A"));
}

TEST_F(Profile, AnArrayWhoseLengthIsSpoiltKeepsItsElements) {
    // Spells out the prefixed key, because the storage knows nothing of the profile's prefix.
    const auto spoil = [](const char* text) { Storage::SetText("v1_3_ALength", text); };
    const std::pair<const char*, std::function<void()>> kSpoilt[] = {
        {"garbage", [&] { spoil("\x01 not json"); }},
        {"empty", [&] { spoil(""); }},
        {"a word", [&] { spoil(R"({"$content":"three","$type":"System.String"})"); }},
        {"a stored number", [] { Storage::SetInt("v1_3_ALength", 3); }},
        {"too long", [&] { spoil(R"({"$content":2147483647,"$type":"System.Int32"})"); }},
        {"too short", [&] { spoil(R"({"$content":2,"$type":"System.Int32"})"); }},
        {"negative", [&] { spoil(R"({"$content":-5,"$type":"System.Int32"})"); }},
        {"beyond an int", [&] { spoil(R"({"$content":1e30,"$type":"System.Double"})"); }},
    };
    for (const auto& [damage, spoilIt] : kSpoilt) {
        // Written anew in each round, so that neither the damage nor the mended length of the
        // round before carries over.
        StoreArray(std::vector{4, 5, 6}, "A");
        spoilIt();
        // Too short a length cannot be told from a real one; every other is mended from the elements.
        if (std::string_view(damage) == "too short") {
            EXPECT_THAT(ResolveArray<int>("A"), Optional(ElementsAre(4, 5))) << damage;
            continue;
        }
        EXPECT_THAT(ResolveArray<int>("A"), Optional(ElementsAre(4, 5, 6))) << damage;
        // The mended length is also written back, not merely used for this one read.
        EXPECT_EQ(GetValue<int>("ALength"), 3) << damage;
    }
    // A hole where an element went missing stays one.
    StoreArray(std::vector{4, 5, 6}, "A");
    ClearValue("A1");
    // The length of 3 is intact, so the gap at index 1 is filled with the int default of 0 instead
    // of shortening the array.
    EXPECT_THAT(ResolveArray<int>("A"), Optional(ElementsAre(4, 0, 6)));
}

TEST_F(Profile, ResetsProgressAndKeepsSettings) {
    const std::pair<const char*, bool> keys[] = {
        {"Health", false},      {"PlasmaBlades", false}, {"QwestArrow", false}, {"SkipTraining", false},
        {"QualityLevel", true}, {"SoundVolume", true},   {"Other", true},
    };
    for (const auto& [key, stays] : keys) StoreValue(1, key);
    ClearBaseProfileWithoutSystemSettings();
    for (const auto& [key, stays] : keys) EXPECT_EQ(HasKey(key), stays) << key;
}

TEST_F(Cooldowns, FollowTheWallClockAndThePlayersCalendar) {
    SimulatedHardware hardware;
    // This offset puts the stamp into the last minute or so of the player's day, so the 61 s added
    // below both end the cooldown of 60 s and cross midnight.
    hardware.Zone = 11h + 59min;
    const std::int64_t stamp = Calendar::FileTimeNow();
    EXPECT_TRUE(TimeManager::OnCoolDown(stamp, 60));
    EXPECT_EQ(TimeManager::RemainingCooldawn(stamp, 60), 60);
    EXPECT_FALSE(TimeManager::AnotherDay(stamp));

    hardware.RunStart += 61s;
    EXPECT_FALSE(TimeManager::OnCoolDown(stamp, 60));
    // 60 - 61 = -1: the remaining time is not cut off at zero, so callers can meet negative
    // values.
    EXPECT_EQ(TimeManager::RemainingCooldawn(stamp, 60), -1);
    EXPECT_TRUE(TimeManager::AnotherDay(stamp));
    EXPECT_TRUE(TimeManager::AnotherDay(0));
    EXPECT_LT(TimeManager::RemainingCooldawn(0, 60), 0);
}

}  // namespace
}  // namespace Testing
