/*
 * Collects pictures first and paints them later, since the size of the page is known only after
 * the last one. `Add` lays them out in rows from the top left, and `Save` turns those places into
 * the bottom-up rows of the painting.
 */
#include "gallery/contact_sheet.h"

#include <algorithm>

#include "content/art/kit/painting.h"
#include "content/art/palette.h"

namespace Gallery {
namespace {

using namespace Content;

constexpr int kLabelHeight = 24;
constexpr int kGap = 4;

std::string Capitals(std::string text) {
    // `toupper` is undefined for negative values, which a plain `char` may hold, hence the
    // unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

void ContactSheet::Add(std::string label, Picture picture) {
    const Int2 size = picture.Size + Int2(kGap, kLabelHeight);
    // A new row starts below the tallest cell so far, so pictures of different heights do not
    // overlap.
    if (cursor.x + picture.Size.x > width) cursor = {0, extent.y};
    cells.push_back({std::move(label), std::move(picture), cursor});
    extent = glm::max(extent, cursor + size);
    cursor.x += size.x;
}

void ContactSheet::Save(const std::filesystem::path& file) const {
    if (cells.empty()) throw std::runtime_error("Nothing of that name to show");
    Painting page(extent.x, extent.y, Palette::Navy);
    for (const auto& [label, picture, corner] : cells) {
        // On a page 264 high, a picture of 240 at the top gets 264 - 0 - 240 = 24, which leaves
        // just the label's height beneath it.
        const int bottom = extent.y - corner.y - picture.Size.y;
        for (int y = 0; y < picture.Size.y; ++y) {
            for (int x = 0; x < picture.Size.x; ++x) page.Set(corner.x + x, bottom + y, picture.At(x, y));
        }
        const Rect caption = Rect::Between({corner.x, bottom - kLabelHeight}, {corner.x + picture.Size.x, bottom});
        page.Write(Capitals(label), caption.Expanded(-kGap - 2), Colors::White);
    }
    Picture{extent, page.Bytes()}.SavePng(file);
}

}  // namespace Gallery
