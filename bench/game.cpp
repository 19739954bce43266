#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "bench/bench.h"
#include "content/city/layout/places.h"
#include "engine/math/random.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/core/quality/quality_manager.h"
#include "support/game_driver.h"
#include "support/random_player.h"

namespace Bench {
namespace {

using namespace Content;
using namespace std::chrono_literals;
using Game::QualityLvls;
using Testing::GameDriver;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Milliseconds of processor time that all threads of this process have used: the renderer's helpers too. Unlike the
/// clock on the wall, it hardly changes when other programs share the machine.
double ProcessorMs(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Of this process, from /proc: "VmHWM" is the peak, "VmRSS" the present.
double MemoryMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

struct Level {
    const char* Name;
    QualityLvls Quality;
    double FrameBudgetMs;
    int TriangleBudget;
};
constexpr Level kLevels[] = {{"low", QualityLvls::Low, 16, 50'000}, {"high", QualityLvls::High, 33, 120'000}};
constexpr int kDrawBudget = 400;

struct FrameTimes {
    std::vector<double> Frame, Drawing, DrawingProcessor, DrawingMain;
};

/// The same run for every level: along the boulevard from the plaza, sprinting, then a look round.
std::vector<FrameStatistics> RunTheRoute(GameDriver& game, FrameTimes& times) {
    constexpr int kFrames = 60 * 12;
    game.PlaceHero(PlaceNamed("Plaza").Position, 0);
    game.Wait(1s);
    game.KeyDown(Key::W);
    game.KeyDown(Key::LeftShift);
    std::vector<FrameStatistics> seen;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kFrames / 2) game.KeyUp(Key::LeftShift);
        if (frame > kFrames * 3 / 4) game.MoveMouseBy({6, 0}, 16ms);
        const auto start = Clock::now();
        game.RunFrames();
        const auto drawing = Clock::now();
        const double drawingProcessor = ProcessorMs();
        const double drawingMain = ProcessorMs(CLOCK_THREAD_CPUTIME_ID);
        seen.push_back(Drawing::DrawOffScreen());
        times.Frame.push_back(SecondsSince(start) * 1000);
        times.Drawing.push_back(SecondsSince(drawing) * 1000);
        times.DrawingProcessor.push_back(ProcessorMs() - drawingProcessor);
        times.DrawingMain.push_back(ProcessorMs(CLOCK_THREAD_CPUTIME_ID) - drawingMain);
    }
    game.KeyUp(Key::W);
    return seen;
}

/// The game as a player sees it: whole frames at 1280 x 720, simulated and drawn, on a fixed seed and route.
void MeasureGame() {
    const auto launched = Clock::now();
    std::optional<GameDriver> game;
    game.emplace();
    Drawing::DrawOffScreen();
    Report("start_s", SecondsSince(launched), 1);
    game.reset();

    const auto loading = Clock::now();
    game.emplace(GameDriver::InCity());
    Drawing::DrawOffScreen();
    Report("city_load_s", SecondsSince(loading), 2);

    game->Hero().Immortal = true;
    for (const Level& level : kLevels) {
        Game::QualityManager::ChangeQuality(level.Quality, true);
        FrameTimes times;
        const std::vector<FrameStatistics> seen = RunTheRoute(*game, times);
        for (std::vector<double>* sample : {&times.Frame, &times.Drawing, &times.DrawingProcessor, &times.DrawingMain})
            std::ranges::sort(*sample);
        Report(fmt::format("frame_{}_ms", level.Name), Percentile(times.Frame, 0.5), level.FrameBudgetMs);
        Report(fmt::format("frame_{}.drawing_ms", level.Name), Percentile(times.Drawing, 0.5));
        Report(fmt::format("frame_{}.drawing_cpu_ms", level.Name), Percentile(times.DrawingProcessor, 0.5));
        Report(fmt::format("frame_{}.drawing_main_cpu_ms", level.Name), Percentile(times.DrawingMain, 0.5));
        Report(fmt::format("frame_{}.shadow_triangles", level.Name),
               std::ranges::max(seen, {}, &FrameStatistics::ShadowTriangles).ShadowTriangles);
        Report(fmt::format("triangles_{}", level.Name),
               std::ranges::max(seen, {}, &FrameStatistics::Triangles).Triangles, level.TriangleBudget);
        if (level.Quality == QualityLvls::Low)
            Report("frame_low.draws", std::ranges::max(seen, {}, &FrameStatistics::DrawCalls).DrawCalls);
        if (level.Quality == QualityLvls::High)
            Report("draws_high", std::ranges::max(seen, {}, &FrameStatistics::DrawCalls).DrawCalls, kDrawBudget);
    }
    Report("peak_rss_mb", MemoryMb("VmHWM:"), 400);
}

/// What the allocator has handed out and not had back: steadier than the resident size, which also holds freed pages.
double HeapMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// An hour of random play, drawing nothing; what the game holds after its first ten minutes should not grow.
void MeasureSoak() {
    constexpr auto kSettled = 10min, kEnd = 60min;
    GameDriver game = GameDriver::InCity({.Seed = 7});
    game.Hero().Immortal = true;
    Testing::RandomPlayer player(game, 7);
    const auto playUntil = [&](std::chrono::minutes mark) {
        while (Time::RealNow() < std::chrono::duration<float>(mark).count()) player.Play();
    };
    const auto started = Clock::now();
    playUntil(kSettled);
    const double settled = MemoryMb("VmRSS:"), settledHeap = HeapMb();
    const auto tracked = static_cast<double>(Tracked::LiveCount());
    for (auto mark = kSettled + 10min; mark <= kEnd; mark += 10min) {
        playUntil(mark);
        fmt::print("  minute {}: {:.1f} MB resident, {:.1f} MB heap, {} tracked\n", mark.count(), MemoryMb("VmRSS:"),
                   HeapMb(), Tracked::LiveCount());
        std::fflush(stdout);  // a long run shows its progress also when written to a file
    }
    Report("soak_growth_mb", MemoryMb("VmRSS:") - settled, 10);
    Report("soak.heap_growth_mb", HeapMb() - settledHeap);
    Report("soak.tracked_growth", static_cast<double>(Tracked::LiveCount()) - tracked);
    Report("soak.exhausted_pools", game.Log().Count("exceed maximum object count"));
    Report("soak.real_minutes", SecondsSince(started) / 60);
}

// In a process of its own, so that its peak memory is the game's, not that of the drawing cases before it.
const Case kGame("game", MeasureGame, Process::Own);
const Case kSoak("soak", MeasureSoak);

}  // namespace
}  // namespace Bench
