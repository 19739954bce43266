/*
 * Runs the online services against files in the test's data folder: a case writes or reads such a
 * file, calls the Online functions and compares what they give back. Settings are built from
 * defaults set in code with services.json laid over them, events are appended as one JSON object a
 * line, and the partner's store is a file read again after a restart. These services keep their
 * state between calls, so the order of calls within a case is part of what it checks.
 */
#include <fstream>

#include "engine/device/calendar.h"
#include "engine/online/analytics.h"
#include "engine/online/partner_bridge.h"
#include "engine/online/services.h"
#include "engine/online/store.h"
#include "engine/serial/json.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

class ServicesTest : public SceneTest {
protected:
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next call looks for it. Opening it this way also cuts the old text, so a second
    // call replaces the file.
    void WriteSettings(const std::string& text) { std::ofstream(hardware.DataFolder / "services.json") << text; }

    // A log that was not yet created gives an empty list, because the first getline fails. The
    // cases use that to tell that nothing was written.
    std::vector<std::string> LoggedLines() {
        std::ifstream file(hardware.DataFolder / Online::EventLog::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    void UseDefaults() {
        // The reference is edited in place, and each assignment replaces the whole table. Tests
        // that also write the file lay it over these values.
        Online::Services::Settings& defaults = Online::Services::Defaults();
        defaults.Switches = {{"adShow", true}};
        defaults.AdUnits = {{"banner", "built-in banner"}};
        defaults.Promotions = {{"cards", "https://promo.invalid/cards.json"}};
    }
};

TEST_F(ServicesTest, TheFileOverridesWhatItNamesAndOnlyThat) {
    UseDefaults();
    // The merge goes entry by entry: adShow is overridden, extra and reward are added, and banner
    // stays although the file has an adUnits table. Promotions are not in the file at all and stay
    // whole.
    WriteSettings(R"({"switches": {"adShow": false, "extra": true}, "adUnits": {"reward": "r-1"}})");
    EXPECT_EQ(Online::Services::Switch("adShow"), false);
    EXPECT_EQ(Online::Services::Switch("extra"), true);
    // An unknown switch is told apart from one that is off: nullopt here, false above.
    EXPECT_EQ(Online::Services::Switch("absent"), std::nullopt);
    EXPECT_EQ(Online::Services::AdUnit("banner"), "built-in banner");
    EXPECT_EQ(Online::Services::AdUnit("reward"), "r-1");
    EXPECT_EQ(Online::Services::Promotion("cards"), "https://promo.invalid/cards.json");
}

TEST_F(ServicesTest, AnUnreadableFileLeavesTheDefaults) {
    UseDefaults();
    int warnings = 0;
    // Text that is no JSON, a switch that is no boolean, a table that is an array, then three
    // texts that parse but hold no object at the top.
    for (const char* text :
         {"{not json", R"({"switches": {"adShow": "yes"}})", R"({"adUnits": []})", "[]", R"("switches")", "0"}) {
        WriteSettings(text);
        Online::Services::Defaults();  // Reads the file again.
        EXPECT_EQ(Online::Services::Switch("adShow"), true) << text;
        EXPECT_EQ(Online::Services::AdUnit("banner"), "built-in banner") << text;
        // The log's count runs on over the passes, so this asks for exactly one more warning for
        // each text, however many lookups follow it.
        EXPECT_EQ(log.Count("Ignoring"), ++warnings) << text;
    }
}

TEST_F(ServicesTest, EventsKeepTheirParametersInOrderWithTheirTypes) {
    Online::Analytics::SetCollectionEnabled(true);
    // One parameter of each kind. The 1500.0 is a whole number on purpose: its type must come from
    // the C++ value and stay "float", not be guessed from the digits.
    Online::Analytics::LogEvent("ad_impression", {{"ad_unit_name", std::string("u")}, {"value", 1500.0}, {"n", 3}});
    const std::vector<std::string> lines = LoggedLines();
    ASSERT_EQ(lines.size(), 1u);
    const Json line = Json::Parse(lines[0]);
    EXPECT_EQ(line.At("name").AsText(), "ad_impression");
    const Json::Array& parameters = line.At("parameters").AsArray();
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].At("name").AsText(), "ad_unit_name");
    EXPECT_EQ(parameters[1].At("type").AsText(), "float");
    EXPECT_EQ(parameters[1].At("value").AsNumber(), 1500.0);
    EXPECT_EQ(parameters[2].At("type").AsText(), "integer");
}

TEST_F(ServicesTest, EventsBeforeTheServiceStartsWaitForItAndOnlyThen) {
    Online::Analytics::LogEvent("early", {{"value", std::int64_t{7}}});
    const std::string early = Calendar::FormatLocal(Calendar::Now(), "%Y-%m-%dT%H:%M:%S");
    // Moves the run's start on by an hour before the event is written, so that a time taken at
    // writing would differ from the one taken at logging.
    hardware.RunStart += std::chrono::hours(1);
    EXPECT_TRUE(LoggedLines().empty());
    Online::Analytics::SetCollectionEnabled(true);
    Online::Analytics::LogEvent("later");
    const std::vector<std::string> lines = LoggedLines();
    // The held event is written ahead of the one that follows the switch-on.
    ASSERT_EQ(lines.size(), 2u);
    const Json first = Json::Parse(lines[0]);
    EXPECT_EQ(first.At("name").AsText(), "early");
    EXPECT_EQ(first.At("time").AsText(), early) << "it keeps the moment it happened";
    EXPECT_EQ(first.At("parameters").AsArray().at(0).At("value").AsNumber(), 7);
    EXPECT_EQ(Json::Parse(lines[1]).At("name").AsText(), "later");

    // Switched off, the service drops what comes, and switching it on again brings nothing back.
    Online::Analytics::SetCollectionEnabled(false);
    Online::Analytics::LogEvent("while off");
    Online::Analytics::SetCollectionEnabled(true);
    EXPECT_EQ(LoggedLines().size(), 2u);
}

TEST_F(ServicesTest, TheEventLogStartsAfreshWhenFull) {
    Online::Analytics::SetCollectionEnabled(true);
    // The names alone come to 400 × 1000 = 400,000 bytes. The case needs that to exceed
    // kMostBytes, so that the full log moves to the previous file and a new one begins.
    const std::string name(1000, 'e');
    for (int i = 0; i < 400; ++i) Online::Analytics::LogEvent(name);
    EXPECT_LE(std::filesystem::file_size(hardware.DataFolder / Online::EventLog::kFileName),
              Online::EventLog::kMostBytes);
    EXPECT_TRUE(std::filesystem::exists(hardware.DataFolder / Online::EventLog::kPreviousFileName));
}

TEST_F(ServicesTest, RemoteValuesComeFromTheSettingsOnceActivated) {
    UseDefaults();
    Online::RemoteConfig::SetDefaults({{"Ads_Status", false}}, [] {});
    bool activated = false;
    // Activation is asked for from inside the fetch's callback, so both have to finish before the
    // settings' values count.
    Online::RemoteConfig::Fetch(std::chrono::seconds{0}, [&](Online::RemoteConfig::FetchOutcome) {
        Online::RemoteConfig::Activate([&] { activated = true; });
    });
    // Still false though the settings say true: nothing takes effect within the calls themselves,
    // only in the frames run next.
    EXPECT_FALSE(Online::RemoteConfig::GetBool("adShow"));
    RunFrames(2);
    ASSERT_TRUE(activated);
    EXPECT_TRUE(Online::RemoteConfig::GetBool("adShow"));
    EXPECT_FALSE(Online::RemoteConfig::GetBool("Ads_Status"));
    // A name found neither in the settings nor in the defaults reads as false.
    EXPECT_FALSE(Online::RemoteConfig::GetBool("nowhere"));
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Online::OpenAddress("https://store.invalid/details?id=a"));
    EXPECT_FALSE(Online::OpenAddress("javascript:alert(1)"));
    EXPECT_FALSE(Online::OpenAddress("https://store.invalid/\n rm"));
    // The refused addresses, one with another scheme and one with a line break in it, leave no
    // trace in the list.
    EXPECT_EQ(Online::OpenedAddresses(), std::vector<std::string>{"https://store.invalid/details?id=a"});
    EXPECT_TRUE(hardware.ShownPages.empty());
}

TEST_F(ServicesTest, ThePartnersStoreOutlivesTheRunOnceApplied) {
    Online::PartnerBridge::Invoke("Initializer", "SetHandler", {"activity"});
    EXPECT_EQ(Online::PartnerBridge::Calls().size(), 1u);
    Online::PartnerBridge::PutInt("kept", 1);
    Online::PartnerBridge::Apply();
    // Written after Apply, so it lives in memory only and the restart loses it.
    Online::PartnerBridge::PutInt("dropped", 2);
    Restart();
    EXPECT_EQ(Online::PartnerBridge::GetInt("kept", 0), 1);
    EXPECT_EQ(Online::PartnerBridge::GetInt("dropped", 0), 0);
    EXPECT_TRUE(Online::PartnerBridge::Calls().empty());

    // A value of the wrong kind, or one too large, is left out with a word; the others stay.
    std::ofstream(hardware.DataFolder / Online::PartnerBridge::kStoreFileName)
        << R"({"kept": 1, "listed": [1, 2], "huge": 99999999999, "text": "3", "also": 4})";
    Restart();
    EXPECT_EQ(Online::PartnerBridge::GetInt("kept", 0), 1);
    EXPECT_EQ(Online::PartnerBridge::GetInt("also", 0), 4);
    EXPECT_EQ(Online::PartnerBridge::GetInt("huge", -1), -1);
    // The three are listed, an array, text, a string, and huge, since 99,999,999,999 is past the
    // 2,147,483,647 that a 32-bit int holds. A value left out reads as the caller's fallback, here
    // -1, and does not spoil the entries after it.
    EXPECT_EQ(log.Count("it is left out"), 3);
}

}  // namespace
}  // namespace Testing
