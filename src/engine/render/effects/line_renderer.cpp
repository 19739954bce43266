/*
 * Builds a ribbon from a list of points, with two vertices at each point and a quad between
 * neighbours. A trail feeds the same list: after animation it drops old points at the back, then
 * moves or adds the head at the front. Its times run parallel to the points, so both must change
 * together.
 */
#include "engine/render/effects/line_renderer.h"

namespace Engine {

LineRenderer::LineRenderer(MaterialPtr material, float width) : StartWidth(width), EndWidth(width) {
    Materials = {std::move(material)};
    CastsShadows = false;
}

// An index past the end gives the last point, which lets callers ask for i + 1. There must be at
// least one point.
Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    const Vec3 point = Points[std::min(index, Points.size() - 1)];
    return UsesWorldSpace ? point : Host().PointToWorld(point);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    if (Points.size() < 2) return bounds;
    for (std::size_t i = 0; i < Points.size(); ++i) bounds.Include(WorldPoint(i));
    return bounds.Expanded(std::max(StartWidth, EndWidth));
}

Drawable LineRenderer::Prepare(const Viewpoint& viewpoint, float) {
    float length = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) length += Distance(WorldPoint(i), WorldPoint(i + 1));

    MeshData& data = mesh.Edit();
    data.Clear();
    Vertex lastLeft, lastRight;
    float covered = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Vec3 before = WorldPoint(i > 0 ? i - 1 : 0), here = WorldPoint(i);
        // The share of the length walked so far sets width, colour and u: points at 0, 1 and 4
        // metres get 0, 0.25 and 1.
        const float share = InverseLerp(0, length, covered += Distance(before, here));
        // The sum of both directions points halfway between them, so the quads on either side of a
        // bend share one edge.
        const Vec3 along = Normalized(here - before) + Normalized(WorldPoint(i + 1) - here);
        const Vec3 side =
            Normalized(Cross(along, here - viewpoint.Position)) * Lerp(StartWidth, EndWidth, share) * 0.5f;
        const Color color = Lerp(StartColor, EndColor, share);
        const Vertex left{here - side, kUp, {share, 1}, color}, right{here + side, kUp, {share, 0}, color};
        if (i > 0) data.AddQuad(lastLeft, left, right, lastRight);
        lastLeft = left;
        lastRight = right;
    }
    return {&mesh};
}

void TrailRenderer::Clear() {
    Points.clear();
    times.clear();
}

void TrailRenderer::OnAfterAnimation() {
    // The oldest point is last, so the loop can stop at the first young one. It runs before the
    // test of Emits, so a trail that no longer emits still runs out.
    while (!times.empty() && Time::Now() - times.back() > Lifetime) {
        Points.pop_back();
        times.pop_back();
    }
    if (!Emits) return;
    // The head follows the object, and is left behind once it is far enough from the point before it.
    if (Points.size() < 2 || Distance(Points[0], Points[1]) >= MinSpacing) {
        Points.emplace(Points.begin());
        times.emplace(times.begin());
    }
    Points[0] = Position();
    times[0] = Time::Now();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // A trail enabled again elsewhere would otherwise be joined to its old place.
    Clear();
}

}  // namespace Engine
