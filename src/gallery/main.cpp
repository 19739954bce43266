#include <CLI/CLI.hpp>

#include "gallery/clip_strips.h"
#include "gallery/sound_files.h"

int main(int argc, char** argv) try {
    CLI::App options("Shows the game's art outside the game.");
    options.require_subcommand(1);

    std::string folder;
    std::string filter;
    CLI::App* sounds = options.add_subcommand("sounds", "Writes sounds and songs as WAV files");
    sounds->add_option("folder", folder, "Where they go")->required();
    sounds->add_option("filter", filter, "Only those whose names contain this");
    sounds->callback([&] { Gallery::WriteSounds(folder, filter); });

    CLI::App* clips = options.add_subcommand("clips", "Writes people's animation clips as strips of frames");
    clips->add_option("folder", folder, "Where they go")->required();
    clips->add_option("filter", filter, "Only those whose names contain this");
    clips->callback([&] { Gallery::WriteClipStrips(folder, filter); });

    CLI11_PARSE(options, argc, argv);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
