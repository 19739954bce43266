/*
 * Lays out, hit-tests and paints the trees of objects under the canvases. Layout gathers
 * rectangles and layouts parents first, then runs one axis after the other. Hit-testing and
 * painting walk the same trees in the same order, so what is painted last is found last, and
 * reversing the hits puts the topmost first. Painting passes tint and zoom down as arguments,
 * while clips pile up in the painter's shared state and have to be taken off again on the way
 * back.
 */
#include "engine/ui/interface.h"

#include <optional>

#include "engine/ui/controls/control.h"
#include "engine/ui/internal/immediate_layer.h"
#include "engine/ui/internal/interface_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace Engine::Ui {
namespace {

template <class T>
T* Live(const Object& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsLive() ? component : nullptr;
}

void ForActiveChildren(const Object& object, const auto& visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) visit(object.Child(i));
    }
}

/// Parents come before their children.
struct LayoutWork {
    // An object is added before its children are visited, so the lists can be read forwards for
    // parents first and backwards for children first. Inactive children are left out with all that
    // is below them.
    void Gather(const Object& object) {
        if (Rectangle* rectangle = object.Get<Rectangle>().Get()) Rectangles.push_back(rectangle);
        // Most objects arrange nothing, and the remembered search says so at once.
        if (object.Get<Layout>()) {
            for (int i = 0; i < object.ComponentCount(); ++i) {
                auto* layout = dynamic_cast<Layout*>(&object.ComponentAt(i));
                if (layout && layout->IsLive()) Layouts.push_back(layout);
            }
        }
        ForActiveChildren(object, [this](const Object& child) { Gather(child); });
    }

    std::vector<Rectangle*> Rectangles;
    std::vector<Layout*> Layouts;
};

bool Admits(const Mask& mask, Vec2 pixel) {
    const Rectangle& frame = *mask.Get<Rectangle>();
    const Rect area = frame.LocalRect();
    const float radius = std::min({mask.CornerRadius, area.width / 2, area.height / 2});
    const Rect core = area.Expanded(-radius);
    const Vec2 point = frame.PixelToLocal(pixel);
    return Distance(point, glm::clamp(point, core.Min(), core.Max())) <= radius;
}

/// Without a pixel, every object that catches pointers anywhere.
void CollectHits(Object& object, std::optional<Vec2> pixel, std::vector<Ref<Object>>& hits) {
    // Returning here shuts out the whole subtree, as a mask that refuses the pixel does below. A
    // graphic that catches nothing merely leaves itself out, and its children are still asked.
    if (const Group* group = Live<Group>(object); group && !group->CatchesPointers) return;
    if (const Mask* mask = Live<Mask>(object); mask && pixel && !Admits(*mask, *pixel)) return;
    const Graphic* graphic = Live<Graphic>(object);
    if (graphic && graphic->CatchesPointers && (!pixel || graphic->Frame().Contains(*pixel))) hits.push_back(object);
    ForActiveChildren(object, [&](Object& child) { CollectHits(child, pixel, hits); });
}

/// What controls that grow and shrink for show do to the pixels below them.
struct Zoom {
    Vec2 Of(Vec2 pixel) const { return pixel * Scale + Shift; }
    // Keeps `centre` where it is under the new factor, then applies the outer zoom. With a factor
    // of 0.9 about 100, the shift is 10: 100 stays at 100 and 200 moves to 190.
    Zoom Further(float factor, Vec2 centre) const { return {Scale * factor, Of(centre * (1 - factor))}; }

    float Scale = 1;
    Vec2 Shift;
};

void PaintGraphic(Painter& painter, const Graphic& graphic) {
    const Rect area = graphic.Frame().LocalRect();
    if (graphic.Color.a * graphic.RenderAlpha() <= 0) return;
    painter.Now.Tint.a *= graphic.RenderAlpha();
    painter.Now.Material = graphic.Material;
    painter.Now.Whole = area.IsEmpty() ? area.Expanded(1) : area;
    graphic.Paint(painter, area);
}

void PaintTree(Painter& painter, const Object& object, Color tint, Zoom zoom) {
    if (const Group* group = Live<Group>(object)) tint.a *= group->Alpha;
    // The children would inherit this alpha, so nothing below could show either. CollectHits takes
    // no notice of alpha, so such objects still catch pointers.
    if (tint.a <= 0) return;
    if (const Control* control = Live<Control>(object)) {
        tint = tint * control->CurrentLook().Tint;
        zoom = zoom.Further(control->CurrentLook().Scale, object.Get<Rectangle>()->ScreenRect().Center());
    }

    const Mat4 toPixels = object.LocalToWorld();
    // All objects share this one state. It is filled in anew for each object, so a graphic may
    // change the tint while painting without affecting its children or siblings.
    Painter::State& state = painter.Now;
    state.Origin = zoom.Of(toPixels[3]);
    state.Right = Vec2(toPixels[0]) * zoom.Scale;
    state.Up = Vec2(toPixels[1]) * zoom.Scale;
    state.Tint = tint;

    const std::size_t outerClips = state.Clips.size();
    if (const Mask* mask = Live<Mask>(object)) painter.ClipTo(object.Get<Rectangle>()->LocalRect(), mask->CornerRadius);
    // Two counts are needed: the mask's clip holds for the object's graphic and its children, but
    // clips the graphic adds for itself, such as a partly filled image's, must go before the
    // children are painted.
    const std::size_t ownClips = state.Clips.size();
    if (const Graphic* graphic = Live<Graphic>(object)) PaintGraphic(painter, *graphic);
    state.Clips.resize(ownClips);
    ForActiveChildren(object, [&](const Object& child) { PaintTree(painter, child, tint, zoom); });
    state.Clips.resize(outerClips);
}

}  // namespace

void LayOut() {
    LayoutWork work;
    for (const Ref<Canvas>& canvas : Use<InterfaceSystem>().Canvases()) {
        canvas->FitScreen();
        work.Gather(canvas->Host());
    }
    // Widths are settled before heights, because a height can depend on a width, as a grid's row
    // count does. Within an axis, children are measured before the parents that add up their
    // sizes, and parents are arranged before the children that divide the room they were given.
    for (const Axis axis : {Horizontal, Vertical}) {
        for (auto layout = work.Layouts.rbegin(); layout != work.Layouts.rend(); ++layout) (*layout)->Measure(axis);
        for (Layout* layout : work.Layouts) layout->Arrange(axis);
    }
    for (Rectangle* rectangle : work.Rectangles) rectangle->FollowAnchors();
}

std::vector<Ref<Object>> ObjectsAt(Vec2 pixel) {
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : Use<InterfaceSystem>().Canvases()) CollectHits(canvas->Host(), pixel, hits);
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Ref<Object>> PointerCatchers() {
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : Use<InterfaceSystem>().Canvases()) CollectHits(canvas->Host(), {}, hits);
    std::ranges::reverse(hits);
    return hits;
}

void HandOverPointers(const Object& from, Object& to) { Use<InterfaceSystem>().HandOverPointers(from, to); }

const TriangleList& Paint(Ref<Camera> camera) {
    InterfaceSystem& system = Use<InterfaceSystem>();
    system.Triangles.Vertices.clear();
    system.Triangles.Batches.clear();
    Painter painter(system.Triangles);
    painter.Now.GlyphScale = Canvas::ScaleFactor();
    for (const Ref<Canvas>& canvas : system.Canvases()) {
        // A canvas bound to a camera is painted in that camera's call; one without a camera waits
        // for the call that names none.
        const bool isDue = camera ? canvas->RenderCamera == camera : !canvas->RenderCamera;
        if (isDue) PaintTree(painter, canvas->Host(), Colors::White, {});
    }
    // Comes after the canvases so that it covers them.
    if (!camera) Immediate::Paint(painter);
    return system.Triangles;
}

}  // namespace Engine::Ui
