/*
 * Tests what the engine asks of its platform: calendar, links, desktop and window input. Most
 * tests set fields of the fixture's simulated hardware, call the engine's static functions and
 * read back what the hardware was asked to show. The desktop test instead runs the real opener
 * code against a script placed on the PATH.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/device/desktop.h"
#include "engine/device/screen.h"
#include "engine/device/sdl_input.h"
#include "engine/input/input.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace std::chrono;
using DeviceTest = SceneTest;

TEST_F(DeviceTest, DatesAreLocalAndFileTimesAreNot) {
    // File times count 100 ns ticks from 1601, so the Unix epoch is 11,644,473,600 s times ten
    // million.
    EXPECT_EQ(Calendar::ToFileTime(Moment{}), 116'444'736'000'000'000);
    EXPECT_EQ(Calendar::LocalDate(Calendar::FromFileTime(0)), January / 1 / 1601);

    // Five hours west, this is one second before midnight on 28 February, so the 1.5 s below cross
    // into March.
    hardware.RunStart = sys_days{March / 1 / 2031} + 4h + 59min + 59s;
    hardware.Zone = -5h;
    EXPECT_EQ(Calendar::FormatLocal(Calendar::Now(), "%y%m%d-%I%M%S"), "310228-115959");
    RunSeconds(1.5f);
    EXPECT_EQ(Calendar::Today(), March / 1 / 2031);
    // The result is in UTC, where local midnight at -5h falls at 05:00.
    EXPECT_EQ(Calendar::LocalMidnight(Calendar::Today()), sys_days{March / 1 / 2031} + 5h);
}

TEST_F(DeviceTest, ADayBeginsOnThatDayAlsoWhenTheClocksChange) {
    // kDay is static because a member of a local struct cannot use the function's automatic
    // variables.
    static constexpr sys_days kDay = October / 5 / 2031;
    struct ChangingZone : SimulatedHardware {
        seconds ZoneOffset(Moment moment) const override { return moment < kDay + 3h ? Before : After; }
        hours Before, After;
    } zone;
    // Offsets before and after 03:00 UTC, then the hour at which the day begins. From -3h to -2h
    // local midnight is skipped and the day starts at 01:00, still 03:00 UTC. From -3h to -4h the
    // clock falls back to 23:00, so the day starts an hour later. In the last two cases midnight
    // is clear of the change.
    const std::array<hours, 3> kCases[] = {{-3h, -2h, 3h}, {-3h, -4h, 4h}, {-1h, 0h, 1h}, {-8h, -7h, 7h}};
    for (const auto [before, after, midnight] : kCases) {
        zone.Before = before;
        zone.After = after;
        EXPECT_EQ(Calendar::LocalMidnight(kDay), kDay + midnight) << before.count() << " to " << after.count();
    }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    // Refused are another scheme, something an opener could take for an option, an empty text and
    // a line break. The last address must arrive unchanged, ampersand included.
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://a\nb", "https://example.org/?a=1&b"}) {
        Device::OpenLink(address);
    }
    EXPECT_THAT(hardware.ShownPages, ::testing::ElementsAre("https://example.org/?a=1&b"));
}

/// The game's own pages open by a plain name, from its pages folder only; no name reaches a file elsewhere.
TEST_F(DeviceTest, APageOfTheGamesOpensAsItsFileAndNothingElseDoes) {
    // The space in the name makes the encoding of the address matter below.
    const std::filesystem::path folder = hardware.DataFolder.parent_path() / "my pages";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "privacy.html") << "<p>kept</p>";
    std::ofstream(hardware.DataFolder / "secret.html") << "<p>not a page</p>";
    // Has a proper page name and lies in the folder, but leads out of it, so checking the name
    // alone would not be enough.
    std::filesystem::create_symlink(hardware.DataFolder / "secret.html", folder / "away.html");
    std::filesystem::create_directory(folder / "inner.html");
    hardware.PagesFolder = folder;

    for (const char* address : {"page:../data/secret.html", "page:/etc/hostname", "page:away.html", "page:inner.html",
                                "page:missing.html", "page:privacy.htm", "page:.html", "page:privacy.html;x",
                                "page:privacy.html\n", "file://" /* no folder */, "page: privacy.html"}) {
        EXPECT_FALSE(Device::OpenLink(address)) << address;
    }
    EXPECT_TRUE(hardware.ShownPages.empty());

    EXPECT_TRUE(Device::OpenLink("page:privacy.html"));
    // Canonical, as the temporary folder may itself be reached through a link.
    const std::string canonical = std::filesystem::canonical(folder / "privacy.html").string();
    std::string encoded;
    // Encodes spaces alone, which suffices while the rest of the path holds no other character
    // that needs it.
    for (const char c : canonical) encoded += c == ' ' ? std::string("%20") : std::string(1, c);
    EXPECT_THAT(hardware.ShownPages, ::testing::ElementsAre("file://" + encoded));

    // Without a pages folder even a good name must be refused.
    hardware.PagesFolder.clear();
    EXPECT_FALSE(Device::OpenLink("page:privacy.html"));
}

// The desktop's opener is asked for its answer: one that is missing, or finds no browser, is no page shown.
TEST(DesktopTest, APageThatNoBrowserShowsIsReportedAsNotShown) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path bin = std::filesystem::temp_directory_path() / fmt::format("opener-{}", getpid());
    std::filesystem::create_directories(bin);
    // Copied, because setenv may invalidate the text that getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const auto opener = [&](std::string_view body) {
        // The stream is a temporary, so the script is written and closed before anything runs it.
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    };
    Desktop desktop;
    // The PATH now holds nothing but this folder, still empty. The scripts below get by with an
    // absolute interpreter and the shell's own commands.
    setenv("PATH", bin.c_str(), 1);
    EXPECT_FALSE(desktop.ShowWebPage("https://example.org/privacy")) << "no opener at all";
    opener("exit 3");
    EXPECT_FALSE(desktop.ShowWebPage("https://example.org/privacy")) << "an opener that found no browser";
    // The address reaches it as one argument, whatever it holds.
    opener("[ \"$1\" = 'https://example.org/a b;c' ] && [ $# -eq 1 ]");
    EXPECT_TRUE(desktop.ShowWebPage("https://example.org/a b;c"));
    setenv("PATH", path.c_str(), 1);
    std::filesystem::remove_all(bin);
}

TEST_F(DeviceTest, WindowEventsArriveInPixelsFromTheBottomLeft) {
    // Two pixels per window unit in both directions, as on a dense display.
    const auto post = [](SDL_Event event) { PostSdlInput(event, {2, 2}); };
    // SDL numbers the digit 0 after 9, so both ends of that row are tried.
    const std::pair<SDL_Scancode, Key> kKeys[] = {{SDL_SCANCODE_Z, Key::Z},
                                                  {SDL_SCANCODE_0, Key::Digit0},
                                                  {SDL_SCANCODE_9, Key::Digit9},
                                                  {SDL_SCANCODE_KP_9, Key::Keypad9},
                                                  {SDL_SCANCODE_F12, Key::F12}};
    for (const auto& [code, key] : kKeys) post({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {code}}});
    post({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 10, .xrel = 1, .yrel = 3}});
    post({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
    // Posted events take effect in the next frame.
    RunFrames();

    for (const auto& [code, key] : kKeys) EXPECT_TRUE(Keys::WentDown(key)) << KeyLabel(key);
    EXPECT_EQ(Mouse::Position(), Vec2(200, Screen::Height() - 20));
    // Scaled by 2 and with y turned upwards: (1, 3) becomes (2, -6).
    EXPECT_EQ(Mouse::Delta(), Vec2(2, -6));
    ASSERT_EQ(Touchscreen::Touches().size(), 1);
    // SDL gives touches as fractions of the window, so they take the screen's size and not the
    // factor 2; 0.25 from the top is 0.75 from the bottom.
    EXPECT_EQ(Touchscreen::Touches()[0].Position, Vec2(Screen::Size()) * Vec2(0.5f, 0.75f));
}

TEST(Debugger, WithoutOneTheBreakKeyLetsTheGameGoOn) {
    // Under a debugger this stops where it should; in a plain run the trap would end the tests here.
    EXPECT_FALSE(Device::BreakIntoDebugger());
}

}  // namespace
}  // namespace Testing
