/*
 * Places the marks on the screen once a frame, after animation. OnAfterAnimation takes each mark
 * through a test of whether it may show, which either hides it or goes on to Locate. Locate has
 * Place find the spot on the viewport, turns it into pixels and, for a mark pinned to the border,
 * lets ClearSpotOnBearing look for room between the rectangles from Blocked, which the marks of
 * one frame share. Callers hold copies of a MarkContainer, so the methods that take one find the
 * stored entry by its view.
 */
#include "game/ui/marks/ui_mark_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectangle.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/ui/marks/ui_mark_view.h"

namespace Game {
namespace {

/// Viewport units from the middle towards a target behind the camera: far enough to reach any border.
constexpr float kBehindReach = 20;

// The borders count as inside, and the depth in `p.z` is not looked at.
bool Inside(Vec3 p, Rect area) {
    return p.x >= area.x && p.x <= area.x + area.width && p.y >= area.y && p.y <= area.y + area.height;
}

/// Where the segments a-b and c-d cross, when both are crossed within their ends.
std::optional<Vec2> Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 r = b - a, s = d - c;
    // Zero for parallel segments, even when they lie on one line. Otherwise t and u are the shares
    // of a-b and c-d at the crossing: from (0.5, 0.5) to (1.3, 0.5) against the edge (0.9,
    // 0.1)-(0.9, 0.9) the denominator is 0.64 and both shares are 0.5, which gives (0.9, 0.5).
    const float denominator = r.x * s.y - r.y * s.x;
    if (denominator == 0) return std::nullopt;
    const Vec2 ac = c - a;
    const float t = (ac.x * s.y - ac.y * s.x) / denominator;
    const float u = (ac.x * r.y - ac.y * r.x) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return a + r * t;
}

/// Marks keep this many pixels away from what they avoid.
constexpr float kClearance = 10;
/// Pixels between the places tried along the border.
constexpr float kBorderStep = 4;

/// The screen rectangles of everything visible in and below `object`, cut to the masks above them. Backdrops that
/// cover more than `largest` square pixels are no panel and stay out.
void CollectDrawn(const Object& object, const Object* skip, float alpha, std::optional<Rect> clip, float largest,
                  std::vector<Rect>& drawn) {
    // An inactive or skipped object takes its whole subtree out with it.
    if (&object == skip || !object.IsActive()) return;
    if (const Ref<Ui::Group> group = object.Get<Ui::Group>()) alpha *= group->Alpha;
    if (alpha <= 0.01f) return;
    if (const Ref<Ui::Rectangle> frame = object.Get<Ui::Rectangle>()) {
        const Rect area = frame->ScreenRect();
        // A mask cuts its own graphic as well as its children. `clip` and `alpha` are passed by
        // value, so siblings are not affected.
        if (object.Get<Ui::Mask>()) clip = clip ? clip->Intersection(area) : area;
        const Ref<Ui::Graphic> graphic = object.Get<Ui::Graphic>();
        if (graphic && graphic->Color.a * graphic->RenderAlpha() * alpha > 0.05f) {
            const Rect shown = clip ? area.Intersection(*clip) : area;
            // The size is judged after clipping, so a huge graphic behind a small mask still
            // counts as a panel.
            if (!shown.IsEmpty() && shown.width * shown.height <= largest) drawn.push_back(shown);
        }
    }
    for (const Ref<Object>& child : object.Children()) CollectDrawn(*child, skip, alpha, clip, largest, drawn);
}

}  // namespace

int MarkListBase::GetIndexByType(std::string_view type) const {
    const auto found = std::ranges::find(m_Details, type, &MarkDetails::markType);
    // The first of several equal names wins. GetMarkByType relies on the -1: as an unsigned index
    // it is beyond any list, so `at` throws.
    return found == m_Details.end() ? -1 : static_cast<int>(found - m_Details.begin());
}

MarkContainer::MarkContainer(Ref<UIMarkViewBase> view, Ref<Object> target, const MarkDetails& details)
    : mark(view), target(target) {
    SetupMark(details);
}

void MarkContainer::SetupMark(const MarkDetails& details) {
    // Without a view the distance and the offset keep their defaults too.
    if (!mark) return;
    mark->SetIconSprite(details.icon);
    mark->SetIconColor(details.color);
    mark->Host().SetLocalScale(details.scale);
    MinDistanceView = details.hideDistance;
    offset = {details.offset.x, details.offset.y, 0};
}

void MarkContainer::FreeResources() {
    target = nullptr;
    if (mark) mark->Host().Destroy();
}

void UIMarkManager::ActivateStaticMark(bool active) {
    if (!m_StaticMark.mark) return;
    Object& view = m_StaticMark.mark->Host();
    // This is the object's own active flag, separate from the alpha that Hide sets every frame, so
    // neither undoes the other.
    if (view.IsActiveSelf() != active) view.SetActive(active);
}

MarkContainer UIMarkManager::AddDinamicMark(Ref<Object> target, std::string_view markType) {
    // Looked up before the view is made, so an unknown type throws without leaving a stray view
    // behind.
    const MarkDetails& details = m_MarksData.GetMarkByType(markType);
    Object& view = m_MarkView.Instantiate(*m_MarkParent);
    m_DinamicMarks.emplace_back(MarkContainer(view.Get<UIMarkViewBase>(), target, details));
    // The caller gets a copy: a target changed in it does not reach the list, which is what
    // SetDinamicMarkTarget is for.
    return *m_DinamicMarks.back();
}

void UIMarkManager::SetDinamicMarkTarget(const MarkContainer& container, Ref<Object> target) {
    for (std::optional<MarkContainer>& entry : m_DinamicMarks) {
        if (entry && entry->mark == container.mark) entry->target = target;
    }
}

Ref<Object> UIMarkManager::DinamicMarkTarget(const MarkContainer& container) const {
    for (const std::optional<MarkContainer>& entry : m_DinamicMarks) {
        if (entry && entry->mark == container.mark) return entry->target;
    }
    return nullptr;
}

void UIMarkManager::RemoveDinamicMarks(const MarkContainer& container) {
    for (std::optional<MarkContainer>& entry : m_DinamicMarks) {
        if (!entry || entry->mark != container.mark) continue;
        entry->FreeResources();
        // Only emptied here, so the other entries keep their indices; OnAfterAnimation erases the
        // empty ones after its loop.
        entry.reset();
        return;
    }
}

bool UIMarkManager::IsCanViewMark() const { return !(m_DialogWindow && m_DialogWindow->IsActive()); }

void UIMarkManager::OnAfterAnimation() {
    if (!m_Camera) m_Camera = Camera::Main();
    if (!m_Camera) return;
    // Controls may have moved since the last frame, so Blocked has to gather them anew.
    blocked.reset();
    UpdateStaticMark();
    // Taken before the loop, so an entry added during it waits for the next frame.
    const std::size_t count = m_DinamicMarks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_DinamicMarks[i]) UpdateDinamicMark(*m_DinamicMarks[i]);
    }
    std::erase_if(m_DinamicMarks, [](const std::optional<MarkContainer>& entry) { return !entry; });
}

void UIMarkManager::UpdateStaticMark() {
    MarkContainer& mark = m_StaticMark;
    if (!mark.mark) return;
    if (!IsCanViewMark()) {
        mark.mark->Hide(true);
        return;
    }
    const float distance = DistanceTo(mark);
    // Without a target the distance is 0, which hides the mark here as long as MinDistanceView is
    // above 0.
    if (distance < mark.MinDistanceView && mark.MinDistanceView > 0) {
        mark.mark->Hide(true);
        return;
    }
    // Must come before Locate: CollectDrawn passes over groups with an alpha near 0, so a view
    // still hidden would give no footprint to keep clear.
    mark.mark->Hide(false);
    Locate(mark);
    if (const Ref<UIMarkView> labelled = mark.mark.As<UIMarkView>()) labelled->UpdateDistance(distance);
}

void UIMarkManager::UpdateDinamicMark(MarkContainer& mark) {
    if (!mark.mark) return;
    if (!IsCanViewMark() || !mark.target || !mark.target->IsActive()) {
        mark.mark->Hide(true);
        return;
    }
    const float distance = DistanceTo(mark);
    const bool near = distance < mark.MinDistanceView && mark.MinDistanceView > 0;
    // Set before Locate for the same reason as in UpdateStaticMark.
    mark.mark->Hide(near);
    if (!near) Locate(mark);
}

float UIMarkManager::DistanceTo(const MarkContainer& container) const {
    if (!container.target) return 0;
    const Vec3 target = container.target->Position();
    const Ref<PlayerInteractionsManager> player = PlayerInteractionsManager::InstanceIfAny();
    // With no player to measure from, a point in the middle of the camera's view stands in.
    if (!player) return Distance(m_Camera->ViewportToWorld({0.5f, 0.5f, 0.5f}), target);
    return Distance(player->GetPlayerPosition(), target);
}

Vec2 UIMarkManager::LineIntersectionRect(Vec2 from, Vec2 point, Rect area) {
    const Vec2 bottomLeft{area.x, area.y}, topRight{area.x + area.width, area.y + area.height};
    const Vec2 topLeft{bottomLeft.x, topRight.y}, bottomRight{topRight.x, bottomLeft.y};
    const std::pair<Vec2, Vec2> edges[] = {
        {bottomRight, topRight}, {bottomLeft, topLeft}, {topLeft, topRight}, {bottomLeft, bottomRight}};
    // The segment ends at `point`, so a point inside the area crosses no edge. Through a corner,
    // the edge tried first gives the answer.
    for (const auto& [start, end] : edges) {
        if (const std::optional<Vec2> crossing = Crossing(from, point, start, end)) return *crossing;
    }
    return {};
}

Vec3 UIMarkManager::Place(const Camera& camera, Vec3 point, Vec3 plain) {
    Vec3 p = camera.WorldToViewport(point);
    const Vec2 centre{CenterViewPort.x, CenterViewPort.y};
    if (p.z >= 0) {
        if (!Inside(p, m_RectView)) p = Vec3(LineIntersectionRect(centre, {p.x, p.y}, m_RectView), 0);
    } else {
        // Behind the camera the projection is mirrored, so the way to the target is from the
        // projected point towards the middle. A target projected to (0.7, 0.5) gives a direction
        // of (-1, 0) and a mark on the left border at (0.1, 0.5). The mark's offset has no part in
        // this direction.
        const Vec3 q = camera.WorldToViewport(plain);
        Vec2 away{0.5f - q.x, 0.5f - q.y};
        // Straight behind, there is no side to point to: the bottom border is where the way back begins.
        if (SqrLength(away) < kShortestVector * kShortestVector) away = {0, -1};
        const Vec2 far = centre + Normalized(away) * kBehindReach;
        p = Vec3(LineIntersectionRect(centre, far, m_RectView), 0);
    }
    p.z = 0;
    return p;
}

Vec2 UIMarkManager::ClearSpotOnBearing(Vec2 at, Rect area, std::span<const Rect> footprint,
                                       std::span<const Rect> blocked) {
    const auto isClear = [&](Vec2 spot) {
        for (const Rect& part : footprint) {
            // The footprint is relative to the mark's point, so adding the spot gives where each
            // part would be drawn.
            const Rect placed{part.x + spot.x, part.y + spot.y, part.width, part.height};
            for (const Rect& other : blocked) {
                if (placed.Overlaps(other.Expanded(kClearance))) return false;
            }
        }
        return true;
    };
    if (isClear(at)) return at;

    const Vec2 middle = area.Center();
    const Vec2 bearing = Normalized(at - middle);

    // Along the border anticlockwise from the bottom left corner: bottom, right, top, left.
    const float w = area.width, h = area.height, around = 2 * (w + h);
    // Turns a length along the border into a point, wrapping at both ends. With w = 800 and h =
    // 600, 1000 lies 200 up the right edge, and -100 becomes 2700, which lies 100 up the left
    // edge.
    const auto pointAt = [&](float s) -> Vec2 {
        s = std::fmod(s, around);
        if (s < 0) s += around;
        if (s < w) return {area.x + s, area.y};
        if ((s -= w) < h) return {area.x + w, area.y + s};
        if ((s -= h) < w) return {area.x + w - s, area.y + h};
        return {area.x, area.y + h - (s - w)};
    };
    const Vec2 from = at - area.Min();
    // The reverse of pointAt: the nearest edge is taken and `at` becomes a length along the
    // border. In the same 800 by 600 area, a point 200 up the right edge starts at 800 + 200 =
    // 1000.
    const float x = std::clamp(from.x, 0.0f, w), y = std::clamp(from.y, 0.0f, h);
    const float toEdge[] = {std::abs(from.y), std::abs(from.x - w), std::abs(from.y - h), std::abs(from.x)};
    const std::size_t edge = std::ranges::min_element(toEdge) - std::begin(toEdge);
    const float start = edge == 0 ? x : edge == 1 ? w + y : edge == 2 ? w + h + (w - x) : 2 * w + h + (h - y);
    // Along the border as far as the bearing allows, else in from it along the bearing, as far as `reach` of the
    // way to the middle: most screens keep a gap between their controls there.
    const auto alongOrIn = [&](float mostTurn, float reach) -> std::optional<Vec2> {
        // Both directions have length 1, so their dot product is the cosine of the angle between
        // them, and a smaller value means a wider turn. For 20 degrees the limit is about 0.94.
        const float leastCos = std::cos(mostTurn * kDegToRad);
        bool ways[] = {true, true};  // Still within the bearing's reach, anticlockwise and clockwise.
        // Half the way round is enough, as the two ways together cover the whole border. Both
        // advance by the same step, so the spot found is near the start; at equal steps
        // anticlockwise wins.
        for (float step = kBorderStep; step <= around / 2 && (ways[0] || ways[1]); step += kBorderStep) {
            for (int way = 0; way < 2; ++way) {
                if (!ways[way]) continue;
                const Vec2 spot = pointAt(start + (way == 0 ? step : -step));
                if (Dot(Normalized(spot - middle), bearing) < leastCos) {
                    ways[way] = false;
                    continue;
                }
                if (isClear(spot)) return spot;
            }
        }
        // For a mark 400 pixels from the middle, a reach of 0.75 tries spots up to 300 pixels in,
        // so it never gets to the middle, where it would point nowhere.
        for (float in = kBorderStep; in <= Length(at - middle) * reach; in += kBorderStep) {
            if (const Vec2 spot = at - bearing * in; isClear(spot)) return spot;
        }
        return std::nullopt;
    };
    constexpr float kMostReach = 0.75f;
    if (const std::optional<Vec2> spot = alongOrIn(kMostTurn, kMostReach)) return *spot;
    // A screen crowded all along that side: a wider turn still beats a mark on a button.
    if (const std::optional<Vec2> spot = alongOrIn(2 * kMostTurn, kMostReach)) return *spot;
    return at;
}

const std::vector<Rect>& UIMarkManager::Blocked() {
    if (!blocked) {
        blocked.emplace();
        const Rect screen = m_Camera->PixelRect();
        for (const Ref<Object>& root : m_KeepClearOf) {
            // The marks' parent is skipped, or marks would be kept off each other and off their
            // own present places. The limit is a quarter of the screen: 518400 square pixels at
            // 1920 by 1080.
            if (root)
                CollectDrawn(*root, m_MarkParent.Get(), 1, std::nullopt, screen.width * screen.height / 4, *blocked);
        }
    }
    return *blocked;
}

void UIMarkManager::Locate(MarkContainer& container) {
    if (!container.target || !m_Camera) return;
    const Vec3 target = container.target->Position();
    viewportPos = Place(*m_Camera, target + container.offset, target);
    const Rect pixels = m_Camera->PixelRect();
    Object& view = container.mark->Host();
    Vec2 spot{pixels.x + viewportPos.x * pixels.width, pixels.y + viewportPos.y * pixels.height};

    // Place returns only the final spot, so its test is repeated here to learn whether the mark
    // was moved to the border. A mark over a visible target stays there, even on top of a control.
    const Vec3 seen = m_Camera->WorldToViewport(target + container.offset);
    const bool pinned = seen.z < 0 || !Inside(seen, m_RectView);
    if (pinned && !m_KeepClearOf.empty()) {
        std::vector<Rect> footprint;
        const Vec2 now(view.Position());
        CollectDrawn(view, nullptr, 1, std::nullopt, pixels.width * pixels.height, footprint);
        // Measured where the view stands now, then made relative to its position, so the shape can
        // be tried at other spots before the view is moved.
        for (Rect& part : footprint) part = Rect{part.x - now.x, part.y - now.y, part.width, part.height};
        const Rect border{pixels.x + m_RectView.x * pixels.width, pixels.y + m_RectView.y * pixels.height,
                          m_RectView.width * pixels.width, m_RectView.height * pixels.height};
        spot = ClearSpotOnBearing(spot, border, footprint, Blocked());
    }
    view.SetPosition({spot.x, spot.y, 0});
}

}  // namespace Game
