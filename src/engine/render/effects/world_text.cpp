/*
 * Typesets its text with the interface's painter in pixels, then copies the triangles into a mesh
 * scaled to metres.
 */
#include "engine/render/effects/world_text.h"

#include "engine/ui/painter.h"

namespace Engine {

Bounds WorldText::WorldBounds() const {
    if (Text.empty()) return {};
    // Allows one em for each byte of the text, in every direction, without typesetting it.
    return Bounds::Around(Position(), Vec3(Size.y * Length(Host().Scale()) * static_cast<float>(Text.size())));
}

Drawable WorldText::Prepare(const Viewpoint& viewpoint, float) {
    constexpr float kPixelsPerEm = 48;
    // Set anew for each picture, since the glyph atlas may have been refilled.
    TriangleList glyphs;
    const Ui::TextStyle style{
        .Size = kPixelsPerEm, .Weight = Ui::Weight::Bold, .Alignment = {0.5f, 0.5f}, .Wraps = false};
    Ui::Painter(glyphs).DrawText(Ui::Typeset(Text, style, {}), {}, Colors::White);
    if (glyphs.Batches.empty()) return {};

    SetPicture(glyphs.Batches.front().Texture);
    MeshData& data = mesh.Edit();
    data.Clear();
    for (const FlatVertex& vertex : glyphs.Vertices) {
        // The painter's vertices already come three to a triangle, so the indices simply count up.
        data.Indices.push_back(static_cast<std::uint32_t>(data.Vertices.size()));
        data.Vertices.push_back({Vec3(vertex.Position * (Size.y / kPixelsPerEm), 0), kBack, vertex.Uv, vertex.Tint});
    }
    // Pivot plays no part here, because the alignment in the style has already centred the glyphs
    // on the origin.
    return {&mesh, ToWorld(viewpoint)};
}

}  // namespace Engine
