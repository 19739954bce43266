/*
 * Picks what a view has to draw and puts it in order. Renderers are sifted by cheap tests first,
 * then by distance, frustum and shadow reach, and the survivors are split into one item per mesh
 * part. Sorting comes last: opaque items go front to back with instances kept together, blended
 * ones back to front. A list can be collected again and again, as each run begins by clearing it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/lighting.h"

namespace Engine {
namespace {

/// Ids, not addresses, so that equal depths resolve the same way in every run.
auto InstanceKey(const DrawItem& item) {
    return std::tuple(item.Look->Id(), item.What.Shape->Id(), item.FirstIndex, item.IndexCount);
}

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
    // A point is inside when x, y and z each lie between -w and w, and each of these bounds is the
    // last row plus or minus another. GLM stores columns, hence the transpose. The planes are not
    // normalised, as only signs are tested.
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. For the plane x >= 0, a box
        // centred at -1 with extent 2 reaches 1 and touches; with extent 0.5 it does not. A box
        // outside near a corner of the frustum may still pass, which costs a draw but loses
        // nothing.
        return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}

bool ShadowReach::Reaches(const Bounds& caster) const {
    // Nearly level light throws shadows too long to be worth bounding.
    constexpr float kLowestLight = 0.05f;
    if (ToLight.y < kLowestLight) return true;
    // Follows the light from the caster's top to the floor. A top 6 metres up with ToLight.y at
    // 0.5 gives 12 metres, or Reach if that is less. The box around the start and the end of this
    // path is what must touch the view.
    const float drop = std::max(caster.Max.y - Floor, 0.0f);
    const Vec3 shift = -ToLight * std::min(drop / ToLight.y, Reach);
    Bounds swept = caster;
    swept.Include(Bounds{caster.Min + shift, caster.Max + shift});
    return View.Touches(swept);
}

bool DrawItem::IsInstanceOf(const DrawItem& other) const {
    // Meshes with bones are never instances, even of themselves.
    return What.Bones.empty() && other.What.Bones.empty() && InstanceKey(*this) == InstanceKey(other);
}

void DrawList::Collect(const Viewpoint& viewpoint, const Frustum& frustum, LayerMask layers, Purpose purpose,
                       const ShadowReach* shadows) {
    Opaque.clear();
    Blended.clear();
    const float reach = Quality::Current().DetailReach;
    for (const auto& [id, renderer] : Renderer::Live()) {
        if (renderer->HiddenFromView || (purpose == Purpose::Shadows && !renderer->CastsShadows)) continue;
        if (!layers.Has(renderer->Host().GetLayer()) || renderer->Materials.empty()) continue;
        const Bounds extent = renderer->WorldBounds();
        if (extent.IsEmpty()) continue;
        // Measured to the nearest point of the bounds, so it is 0 inside them. A DetailReach of 2
        // makes things count as half as far away, both for MaxDistance and for what Prepare is
        // told.
        const float distance = Distance(extent.ClosestPoint(viewpoint.Position), viewpoint.Position) / reach;
        if (distance > renderer->MaxDistance || !frustum.Touches(extent)) continue;
        if (shadows && !shadows->Reaches(extent)) continue;
        const Drawable drawable = renderer->Prepare(viewpoint, distance);
        if (drawable.Shape) Add(*renderer, drawable, extent, distance, purpose);
    }
    Sort(viewpoint);
}

void DrawList::Add(Renderer& renderer, const Drawable& drawable, const Bounds& extent, float distance,
                   Purpose purpose) {
    const std::span<const std::uint32_t> starts = drawable.Shape->PartStarts();
    const auto indexCount = static_cast<std::uint32_t>(drawable.Shape->IndexCount());
    std::uint32_t first = 0;
    // The starts leave out the first part, so there is one more part than starts: 300 and 900 in a
    // mesh of 1200 indices give 0 to 300, 300 to 900 and 900 to 1200.
    for (std::size_t part = 0; part <= starts.size(); ++part) {
        const std::uint32_t end = part < starts.size() ? starts[part] : indexCount;
        // When there are fewer materials than parts, the last one serves the rest.
        const Material* const look = renderer.Materials[std::min(part, renderer.Materials.size() - 1)].get();
        if (look && end > first) {
            std::vector<DrawItem>& items = look->Blends() ? Blended : Opaque;
            // Depth needs no material: neighbouring parts that are culled alike go in one call.
            DrawItem* const previous = items.empty() ? nullptr : &items.back();
            const bool joins = purpose == Purpose::Shadows && previous && previous->What.Shape == drawable.Shape &&
                               previous->What.ToWorld == drawable.ToWorld &&
                               previous->FirstIndex + previous->IndexCount == first &&
                               previous->Look->TwoSided == look->TwoSided;
            if (joins) {
                previous->IndexCount += end - first;
            } else {
                items.push_back(
                    {drawable, look, first, end - first, renderer.Tint, extent, distance, renderer.SortingOrder});
            }
        }
        first = end;
    }
}

void DrawList::Sort(const Viewpoint& viewpoint) {
    // Brings instances next to each other, the nearest first, so that the loop below can hand its
    // distance on to the others. The next sort is stable and therefore keeps them adjacent: crates
    // at 2 and 30 both count as 2 and come before a barrel at 10.
    std::ranges::stable_sort(Opaque, {},
                             [](const DrawItem& item) { return std::pair(InstanceKey(item), item.Distance); });
    for (std::size_t i = 1; i < Opaque.size(); ++i) {
        if (Opaque[i].IsInstanceOf(Opaque[i - 1])) Opaque[i].Distance = Opaque[i - 1].Distance;
    }
    // Water is dear to shade and lies under everything else, so it comes last.
    std::ranges::stable_sort(
        Opaque, {}, [](const DrawItem& item) { return std::pair(item.Look->Shading == Shader::Water, item.Distance); });
    const Vec3 ahead = viewpoint.Rotation * kForward;
    const auto farness = [&](const DrawItem& item) {
        const Vec3 centre = item.Extent.Center();
        return BlendByDepth ? Dot(centre - viewpoint.Position, ahead) : Distance(centre, viewpoint.Position);
    };
    std::ranges::stable_sort(Blended, {}, [&](const DrawItem& item) {
        // The sorting order outranks everything. Within one order, water comes first so that other
        // blended things are laid over it.
        return std::tuple(item.SortingOrder, item.Look->Shading != Shader::Water, -farness(item));
    });
}

}  // namespace Engine
