/*
 * Lays an icon flat above the map's picture for the object that carries the mark, and swaps it for
 * an arrow near the corner map's edge when that object is out of view. Creation copies the map's
 * settings and draws the icon, each update after animation moves and scales it, and a routine at
 * the end of the frame chooses between icon and arrow. Without a map at creation the mark draws
 * nothing.
 */
#include "game/ui/map/mark_for_mini_map.h"

#include "engine/render/effects/sprite_renderer.h"
#include "game/ui/map/mini_map.h"

namespace Game {
namespace {

const Quat kFlat = Euler(90, 0, 0);
constexpr int kAboveThePicture = 1;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void MarkForMiniMap::OnCreate() {
    map = MiniMap::InstanceIfAny();
    if (!map) return;
    parent = map->WorldSpace;
    // With the map's default size of 120 and the offset of 13, arrows sit 107 metres from the
    // map's target.
    visibleRange = map->MiniMapOrthographicSize - MarkVisibleOffset;
    // With a `SortLayer` of 2 and the parent at height -50, the icon lies at -47. The extra metre
    // keeps layer 0 above the picture.
    iconY = SortLayer + parent->Position().y + 1;
    iconScale = IconScale;
    DrawIcon();
}

Vec3 MarkForMiniMap::Spot() const {
    const Vec3 own = Host().Position();
    return {own.x, iconY, own.z};
}

void MarkForMiniMap::DrawIcon() {
    // An icon that exists is kept, so `RotateIcon` can call this first without making a second
    // one.
    if (icon || !parent) return;
    Object& made = parent->AddChild("MapIcon", Spot(), kFlat);
    made.SetLocalScale(Vec3(IconScale));
    made.SetLayer(MMLayer);
    iconRenderer = made.Add<SpriteRenderer>(IconImage);
    iconRenderer->Tint = WithAlpha(Color, 1);
    iconRenderer->SortingOrder = kAboveThePicture;
    icon = made;
    drawing = true;
    if (Highlight) AddHighlight(made, iconRenderer);
    // The icon is no child of the mark's object and inherits nothing from it, so the active state
    // is copied.
    made.SetActive(Host().IsActive());
}

void MarkForMiniMap::AddHighlight(Object& under, Ref<SpriteRenderer> shape) {
    if (!map->HighlightTemplate) return;
    Object& ring = map->HighlightTemplate.Instantiate(under);
    ring.SetLocalScale(kOne);
    // The ring copies this renderer's tint with its alpha, so hiding the mark by alpha hides the
    // ring too.
    if (const Ref<CircleHighlight> pulse = ring.GetInChildren<CircleHighlight>()) pulse->m_ControlSpriteRender = shape;
}

void MarkForMiniMap::OnEnable() {
    if (!map) return;
    if (icon) icon->SetActive(true);
    if (ArrowImage) rimCheck = StartRoutine(CheckRim());
}

// A mark added at run time is styled after its creation: the icon takes the look that it has by now.
void MarkForMiniMap::OnStart() {
    if (!map) return;
    iconY = SortLayer + parent->Position().y + 1;
    iconScale = IconScale;
    if (iconRenderer) {
        iconRenderer->SetPicture(IconImage);
        iconRenderer->Tint = WithAlpha(Color, drawing ? 1.0f : 0.0f);
    }
    // `ArrowImage` may be set between enabling and start. The check keeps a routine begun in
    // `OnEnable` from being doubled.
    if (ArrowImage && !rimCheck.IsRunning()) rimCheck = StartRoutine(CheckRim());
}

void MarkForMiniMap::OnDisable() {
    if (icon) icon->SetActive(false);
    if (arrow) arrow->SetActive(false);
    rimCheck.Stop();
}

// The icons lie under the map, not under their owners, so they go with them by hand.
void MarkForMiniMap::OnDestroy() {
    if (icon) icon->Destroy();
    if (arrow) arrow->Destroy();
}

void MarkForMiniMap::OnAfterAnimation() {
    if (!drawing || !icon || !map) return;
    icon->SetPosition(Spot());
    // On the full map at size 550 the growth is 550 / 8 = 68.75, so an icon of 20 metres is drawn
    // 88.75 across.
    const float growth = map->IsFullScreen ? map->Size() / ScaleCounterReduction : 0;
    icon->SetLocalScale(Vec3(iconScale + growth));
}

void MarkForMiniMap::SetDrawing(bool draw) {
    // Hiding works through alpha because the active state already tells icon from arrow. While
    // this is false, neither the icon nor the arrow is moved.
    drawing = draw;
    const float alpha = draw ? 1.0f : 0.0f;
    if (iconRenderer) iconRenderer->Tint = WithAlpha(Color, alpha);
    if (arrowRenderer) arrowRenderer->Tint = WithAlpha(Color, alpha);
}

void MarkForMiniMap::SetIconImage(TexturePtr picture) {
    IconImage = std::move(picture);
    if (iconRenderer) iconRenderer->SetPicture(IconImage);
}

void MarkForMiniMap::RotateIcon(Vec3 euler) {
    DrawIcon();
    if (icon) icon->SetLocalRotation(Yaw(euler.y) * kFlat);
}

Routine MarkForMiniMap::CheckRim() {
    for (;;) {
        // Waiting comes first so that the `continue` below also gives up the frame; without a
        // target the loop would otherwise spin forever.
        co_await EndOfFrame{};
        const Ref<Object> target = map ? map->Target : Ref<Object>{};
        if (!target) continue;
        const Vec3 from{target->Position().x, iconY, target->Position().z};
        // Both ends have the height `iconY`, so the distance is measured along the ground. It
        // stays squared: with a range of 107, an object 150 metres away gives 22500 > 11449 and
        // gets the arrow.
        const Vec3 towards = Spot() - from;
        const float c = SqrLength(towards);
        const bool shown = c > visibleRange * visibleRange && !map->IsFullScreen &&
                           (FullMapArrow || c < NotFullMapVisibleRange * NotFullMapVisibleRange);
        DrawArrow(shown, from + Normalized(towards) * visibleRange);
    }
}

void MarkForMiniMap::DrawArrow(bool shown, Vec3 at) {
    if (!drawing) return;
    // The arrow is made on the first pass, shown or not, and reused after that.
    if (!arrow) {
        Object& made = parent->AddChild("ArrowIcon", at, kFlat);
        made.SetLocalScale(Vec3(ArrowScale));
        made.SetLayer(MMLayer);
        arrowRenderer = made.Add<SpriteRenderer>(ArrowImage);
        arrowRenderer->Tint = WithAlpha(Color, 1);
        arrowRenderer->SortingOrder = kAboveThePicture;
        arrow = made;
        if (Highlight) AddHighlight(made, arrowRenderer);
    }
    if (shown) {
        arrow->SetPosition(at);
        // Only its heading counts: it stays flat on the picture.
        const float heading = RotateArrow ? Heading(Spot() - at) : 0;
        arrow->SetRotation(Yaw(heading) * kFlat);
    }
    arrow->SetActive(shown);
    if (icon) icon->SetActive(!shown);
}

void CircleHighlight::OnFrame() {
    if (!m_Renderer) return;
    // Runs from 0 up to 1 and starts again: at speed 1 and time 12.25 it is 0.25, which gives a
    // scale of 1.25 and three quarters of the icon's alpha.
    const float progress = Repeat(Time::RealNow() * m_Speed, 1);
    Color color = m_ControlSpriteRender ? m_ControlSpriteRender->Tint : m_Renderer->Tint;
    // The ring spreads from the icon and fades as it goes.
    color.a *= 1 - progress;
    m_Renderer->Tint = color;
    m_Renderer->Host().SetLocalScale(Vec3(1 + progress));
}

}  // namespace Game
