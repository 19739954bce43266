/*
 * Turns the command line into checked options. Defaults are filled in first, and the parser then
 * overwrites only what was given. Size and seed pass through strict readers of their own, whose
 * errors take the same path as the parser's: they leave as one kind of exception with a hint at
 * the help.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <sstream>

#include "engine/device/desktop.h"
#include "engine/device/device.h"

namespace App {
namespace {

constexpr int kLongestSide = 16384;

Engine::Int2 ParseSize(const std::string& text) {
    constexpr Engine::Int2 kSmallest = Engine::WindowSettings::kSmallestSize;
    std::istringstream stream(text);
    Engine::Int2 size;
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    const bool fits = size.x >= kSmallest.x && size.y >= kSmallest.y && std::max(size.x, size.y) <= kLongestSide;
    // Reaching the end of the text matters as much as reading the numbers: "1280x720" passes,
    // while "1280x720p" leaves a letter over and is refused.
    if (stream && stream.eof() && separator == 'x' && fits) return size;
    throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size from {}x{} to {}x{}", text, kSmallest.x,
                                                     kSmallest.y, kLongestSide, kLongestSide));
}

/// Only plain decimal digits that fit: a seed that silently wrapped or saturated would play another game than asked.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // The test for empty text is needed because `all_of` holds for no characters at all.
    const bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    // Too large a number gives an error instead of wrapping: 18446744073709551616, one above the
    // largest seed, is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (digits && error == std::errc{} && stop == end) return seed;
    throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 to {}", text,
                                                     std::numeric_limits<std::uint64_t>::max()));
}

}  // namespace

std::optional<Options> ParseOptions(int count, const char* const* arguments) {
    // The random seed stands unless `--seed` replaces it. It comes from an `unsigned int`, so it
    // may span fewer values than the 64 bits which the option accepts.
    Options options{.DataFolder = Engine::Desktop::DefaultDataFolder(), .Seed = std::random_device()()};

    CLI::App parser("Harborlight: run, climb, swing, fly, fight and drive through an island city.", "harborlight");
    parser.set_version_flag("--version", fmt::format("Harborlight {}", Engine::Device::Version()));
    const auto setSize = [&](const std::string& text) { options.Window.Size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "Size of the window")->type_name("WxH");
    parser.add_flag("--fullscreen", options.Window.Fullscreen, "Fill the screen");
    parser.add_option("--data-dir", options.DataFolder, "Where progress is saved (default: the XDG data folder)")
        ->type_name("DIR");
    const auto setSeed = [&](const std::string& text) { options.Seed = ParseSeed(text); };
    parser.add_option_function<std::string>("--seed", setSeed, "Seed of the game's randomness (default: a new one)")
        ->type_name("N");
    parser.add_flag("--debug", options.Debug, "Show the cheat panel and debug lines");

    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        throw std::invalid_argument(fmt::format("{} (see --help)", mistake.what()));
    }
    // An empty text is a valid path to the parser, so it has to be refused separately.
    if (options.DataFolder.empty()) throw std::invalid_argument("--data-dir needs a folder (see --help)");
    return options;
}

}  // namespace App
