#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"

struct FT_FaceRec_;

namespace Engine::Ui {

enum class Weight { Regular, Medium, Bold, Black };

/// One typeface. Lengths are in ems, so that text breaks in the same places at every resolution.
class Font {
public:
    struct Bitmap {
        Int2 Size;
        Int2 Corner;                         ///< The bottom left, from the pen.
        std::vector<std::uint8_t> Coverage;  ///< The bottom row first.
    };

    /// Looks for the file in the system's font folders. Without it, logs one error and stays blank.
    explicit Font(const std::string& fileName);
    Font(const Font&) = delete;
    ~Font();

    static Font& ForText(Weight weight);
    static Font& ForIcons();
    /// The icon font for its range of codes, so that symbols can stand in a line of text.
    static Font& For(char32_t code, Weight weight);

    /// Empty when the font is missing.
    const std::string& Path() const { return path; }
    float Advance(char32_t code);
    /// With the pen `shift` of a pixel to the right.
    Bitmap Render(char32_t code, int pixelsPerEm, float shift);

private:
    std::string path;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

constexpr bool IsIconCode(char32_t code) { return code >= 0xE000 && code <= 0xF8FF; }

}  // namespace Engine::Ui
