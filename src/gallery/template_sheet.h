#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Gallery {

struct TemplateSheet {
    std::string Filter;
    std::vector<float> Headings{215};  ///< Degrees; one picture for each direction to look in.
    float Pitch = 18;
    int CellSize = 320;
    bool Night = false;

    /// Draws each template that has something to show, standing in daylight with its rules switched off.
    void Write(const std::filesystem::path& file) const;
};

}  // namespace Gallery
