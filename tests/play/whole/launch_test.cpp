/*
 * Tests the program from outside and across a restart. The first test runs the real executable as
 * a child process that has no display to open, and judges it by exit code and printed text. The
 * second drives the game in this process, quits it by a key and relaunches it to see what was
 * kept.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/storage/storage.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;

struct Outcome {
    int ExitCode = 0;
    std::string Output;
};

Outcome RunProgramWithoutDisplay(const std::string& arguments) {
    const TestHardware hardware;
    // The link resolves to the running test binary, so the game's executable must lie in the same
    // folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("harborlight");
    // Clearing the environment drops DISPLAY, so the x11 driver finds no screen; stderr is folded
    // into the captured output.
    const std::string command = fmt::format("env -i SDL_VIDEODRIVER=x11 HOME='{}' '{}' {} 2>&1",
                                            hardware.DataFolder.string(), program.string(), arguments);
    Outcome outcome;
    std::FILE* pipe = popen(command.c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.Output += static_cast<char>(c);
    const int status = pclose(pipe);
    outcome.ExitCode = WEXITSTATUS(status);
    return outcome;
}

TEST(Launch, TheProgramAnswersInOneLine) {
    // "no display" means the arguments were accepted: 18446744073709551615, the largest 64-bit
    // unsigned value, gets that far, while one more is refused.
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"--version", 0, "Harborlight "},
        {"--speed", 1, "--speed"},
        {"--size 800", 1, "not a size"},
        {"--size 0x0", 1, "not a size"},
        {"--seed many", 1, "--seed"},
        {"--size 960x540 --seed 3 --debug", 1, "no display"},
        {"--seed 12345678901234567890123", 1, "not a whole number"},
        {"--seed 18446744073709551616", 1, "not a whole number"},
        {"--seed -1", 1, "not a whole number"},
        {"--seed 18446744073709551615", 1, "no display"},
    };
    for (const auto& [arguments, exitCode, answer] : kCases) {
        const Outcome outcome = RunProgramWithoutDisplay(arguments);
        EXPECT_EQ(outcome.ExitCode, exitCode) << arguments;
        EXPECT_THAT(outcome.Output, HasSubstr(answer));
        EXPECT_EQ(std::ranges::count(outcome.Output, '\n'), 1) << outcome.Output;
    }
}

class QuitKey : public Component {
    void OnFrame() override {
        if (Keys::WentDown(Key::Q)) Device::Quit();
    }
    void OnApplicationQuit() override { Storage::SetInt("Quits", Storage::GetInt("Quits") + 1); }
};

TEST(Launch, WhatIsSavedWhileQuittingIsThereTheNextDay) {
    GameDriver game({.Start = [] { Object::Create("Game").Add<QuitKey>(); }});
    const Moment launched = Calendar::Now();
    game.Wait(10s);
    game.Press(Key::Q);
    EXPECT_FALSE(game.IsRunning());

    game.Relaunch(24h);
    // Exactly 1, so a quit handler run twice would fail too.
    EXPECT_EQ(Storage::GetInt("Quits"), 1);
    // Rounding absorbs the fraction of a second that the key press adds.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Calendar::Now() - launched), 24h + 10s);
}

}  // namespace
}  // namespace Testing
