/*
 * Turns one subcommand into one call that writes pictures or sounds. The options are first bound
 * to local variables; parsing then fills these and runs the callback of the chosen subcommand, so
 * all the work happens inside the parse at the end. What that work throws is reported by the
 * handler that closes `main`.
 */
#include <CLI/CLI.hpp>

#include "content/screens/common.h"
#include "engine/render/drawing.h"
#include "gallery/clip_strips.h"
#include "gallery/map_snapshot.h"
#include "gallery/screen_sheet.h"
#include "gallery/sound_files.h"
#include "gallery/street_sheet.h"
#include "gallery/template_sheet.h"

int main(int argc, char** argv) try {
    CLI::App options("Shows the game's art outside the game.");
    // Exactly one subcommand must be given, so a bare call is an error and two cannot be combined.
    options.require_subcommand(1);

    // Shared by several subcommands, which is fine because only one of them runs. Like the other
    // bound variables, it must live until the parse is over, since the options and callbacks refer
    // to it.
    std::string folder;
    std::string filter;
    CLI::App* sounds = options.add_subcommand("sounds", "Writes sounds and songs as WAV files");
    sounds->add_option("folder", folder, "Where they go")->required();
    sounds->add_option("filter", filter, "Only those whose names contain this");
    // Runs after the arguments have been read, so it sees the final values although it is set up
    // before them.
    sounds->callback([&] { Gallery::WriteSounds(folder, filter); });

    Gallery::ClipStrips strips;
    CLI::App* clips = options.add_subcommand("clips", "Writes people's animation clips as strips of frames");
    clips->add_option("folder", folder, "Where they go")->required();
    // Bound straight to the field, so an option that is not given keeps the default from the
    // struct.
    clips->add_option("filter", strips.Filter, "Only those whose names contain this");
    clips->add_option("--headings", strips.Headings, "Directions to look in, in degrees");
    // Values outside the range are refused before the callback runs. With no frames, the sheet
    // would be empty and saving it would throw.
    clips->add_option("--frames", strips.Frames, "Pictures a row")->check(CLI::Range(1, 60));
    clips->add_option("--size", strips.CellSize, "Pixels a picture")->check(CLI::Range(64, 1920));
    clips->add_flag("--wings", strips.Wings, "With spread wings");
    clips->add_flag("--mounts", strips.Mounts, "The creatures that he rides");
    clips->add_option("--holding", strips.Holding, "The template of a weapon in his hand");
    clips->callback([&] { strips.Write(folder); });

    std::string file;
    Gallery::TemplateSheet sheet;
    CLI::App* templates = options.add_subcommand("templates", "Draws templates onto a contact sheet");
    templates->add_option("file", file, "The PNG file to write")->required();
    templates->add_option("filter", sheet.Filter, "Only those whose names contain this");
    templates->add_option("--headings", sheet.Headings, "Directions to look in, in degrees");
    templates->add_option("--pitch", sheet.Pitch, "Degrees to look down");
    templates->add_option("--size", sheet.CellSize, "Pixels a picture")->check(CLI::Range(64, 1920));
    templates->add_flag("--night", sheet.Night, "By moonlight");
    templates->callback([&] { sheet.Write(file); });

    CLI::App* street = options.add_subcommand("street", "Draws the sample street corner by day and by night");
    street->add_option("file", file, "The PNG file to write")->required();
    street->callback([&] { Gallery::WriteStreetSheet(file); });

    std::string scene;
    std::vector<std::string> panels;
    CLI::App* screens =
        options.add_subcommand("screens", "Draws a scene's screens in three shapes onto a contact sheet");
    screens->add_option("file", file, "The PNG file to write")->required();
    screens->add_option("scene", scene, "Such as Menu")->required();
    // Takes as many names as are given, so it has to be the last positional argument. With none,
    // the scene is shown as it loaded.
    screens->add_option("panels", panels, "Names of the panels to show in turn");
    screens->callback([&] { Gallery::WriteScreenSheet(file, scene, panels); });

    int mapSize = 1024;
    CLI::App* map = options.add_subcommand("map", "Photographs the city's mapped area from above, for the map");
    // A named option here, though required, where the other subcommands take their target by
    // position.
    map->add_option("--out", folder, "Where the picture goes")->required();
    map->add_option("--size", mapSize, "Pixels across")->check(CLI::Range(16, 8192));
    // Prints the path because the snapshot chooses its own file name within the folder.
    map->callback([&] { fmt::print("{}\n", Gallery::WriteMapSnapshot(folder, mapSize).string()); });

    CLI::App* icon = options.add_subcommand("icon", "Writes the game's icon");
    icon->add_option("file", file, "The PNG file to write")->required();
    icon->callback([&] { Engine::Picture{Engine::Int2(Content::kEmblemSide), Content::PaintEmblem()}.SavePng(file); });

    // Returns from `main` by itself on a parsing error or a request for help, with the matching
    // exit code. Otherwise control runs off the end, which means success.
    CLI11_PARSE(options, argc, argv);
} catch (const std::exception& failure) {
    // Goes to the error stream, so that a script reading the map's path from the output does not
    // take a message for it.
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
