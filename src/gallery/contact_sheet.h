#pragma once

#include <string>
#include <vector>

#include "engine/render/drawing.h"

namespace Gallery {

/// Labelled pictures in rows, on one page.
class ContactSheet {
public:
    /// A row ends before it would grow wider than `width` pixels.
    explicit ContactSheet(int width) : width(width) {}

    void Add(std::string label, Engine::Picture picture);
    /// Throws when there is nothing to show.
    void Save(const std::filesystem::path& file) const;

private:
    struct Cell {
        std::string Label;
        Engine::Picture Content;
        Engine::Int2 Corner;  ///< From the top left.
    };

    int width;
    Engine::Int2 cursor;
    Engine::Int2 extent;
    std::vector<Cell> cells;
};

}  // namespace Gallery
