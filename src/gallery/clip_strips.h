#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Gallery {

struct ClipStrips {
    std::string Filter;
    std::vector<float> Headings{270, 200, 20};  ///< Degrees; one row for each direction to look in.
    int Frames = 8;
    int CellSize = 240;
    bool Wings = false;
    bool Mounts = false;  ///< The creatures that he rides, in place of him.
    std::string Holding;  ///< The template of a weapon in his right hand; none when empty.

    /// Writes a PNG of each clip for people into `folder`, played by the hero.
    void Write(const std::filesystem::path& folder) const;

private:
    void WriteMounts(const std::filesystem::path& folder) const;
};

}  // namespace Gallery
