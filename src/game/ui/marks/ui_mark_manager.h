#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine {
class Camera;
}

namespace Game {

class UIMarkViewBase;

/// One kind of mark in the list.
struct MarkDetails {
    std::string markType;
    Ui::Sprite icon;
    Engine::Color color = Colors::White;
    Vec3 scale = kOne;  ///< Of the view.
    Vec2 offset;        ///< Metres from the target to the point marked.
    float hideDistance = 3;
};

/// The kinds of dynamic marks, by their names.
class MarkListBase {
public:
    std::vector<MarkDetails> m_Details;

    const MarkDetails& operator[](int index) const { return m_Details.at(index); }
    int Count() const { return static_cast<int>(m_Details.size()); }
    /// -1 when there is none.
    int GetIndexByType(std::string_view type) const;
    /// Throws std::out_of_range for an unknown type.
    const MarkDetails& GetMarkByType(std::string_view type) const { return (*this)[GetIndexByType(type)]; }
};

/// A view with the object that it marks.
struct MarkContainer {
    MarkContainer() = default;
    MarkContainer(Ref<UIMarkViewBase> view, Ref<Object> target, const MarkDetails& details);

    Ref<UIMarkViewBase> mark;
    Ref<Object> target;
    float MinDistanceView = 3;  ///< Metres; nearer, the mark hides. 0 never hides it.
    Vec3 offset;

    const Ref<Object>& Target() const { return target; }
    void SetupMark(const MarkDetails& details);
    void FreeResources();
};

/// Points the player at things in the world: over the target while it is in view, on the border of the view,
/// towards it, while it is not. The static mark follows the quest; dynamic ones may mark anything.
class UIMarkManager : public Component, public Singleton<UIMarkManager> {
public:
    static constexpr Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};  ///< Of the viewport, where marks may stand.
    static constexpr Vec3 CenterViewPort{0.5f, 0.5f, 0};

    static bool InstanceExist() { return static_cast<bool>(InstanceIfAny()); }

    Ref<Camera> m_Camera;
    MarkContainer m_StaticMark;
    Ref<Object> m_DialogWindow;  ///< While it shows, so does no mark.
    MarkListBase m_MarksData;
    Ref<Object> m_MarkParent;
    Template m_MarkView;  ///< Of the dynamic marks.
    /// A mark pinned to the border keeps off whatever is drawn below these (the controls and panels of the screen,
    /// but for the marks themselves, and the layer that a lesson lifts controls into), as long as it still points the
    /// target's way. None when empty.
    std::vector<Ref<Object>> m_KeepClearOf;

    Ref<Object> TargetStaticMark() const { return m_StaticMark.target; }
    void SetTargetStaticMark(Ref<Object> target) { m_StaticMark.target = target; }
    void ActivateStaticMark(bool active);

    /// Without a target the mark waits hidden until it is given one.
    MarkContainer AddDinamicMark(Ref<Object> target, std::string_view markType);
    void SetDinamicMarkTarget(const MarkContainer& container, Ref<Object> target);
    /// Null for a mark without a target, or one that was removed.
    Ref<Object> DinamicMarkTarget(const MarkContainer& container) const;
    void RemoveDinamicMarks(const MarkContainer& container);
    bool IsCanViewMark() const;
    int DinamicMarkCount() const { return static_cast<int>(m_DinamicMarks.size()); }

    /// Where on the viewport a mark for `point` stands; `plain` is the point without the mark's offset.
    static Vec3 Place(const Camera& camera, Vec3 point, Vec3 plain);
    /// Where the line from the middle to `point` leaves `area`: the right, left, top and bottom edges are tried
    /// in that order. The origin when it does not leave it.
    static Vec2 LineIntersectionRect(Vec2 from, Vec2 point, Rect area);
    /// Degrees by which a mark that keeps clear may point away from its target, as seen from the middle.
    static constexpr float kMostTurn = 20;

    /// A place for a mark pinned at `at` on the border of `area` where the `footprint`, rectangles around the mark's
    /// point, lies clear of every rectangle of `blocked`, and from which the mark still points the way that `at`
    /// does from the middle of `area`: along the border, within `kMostTurn` of that bearing, or else in from the
    /// border along it; only on a screen crowded all along that side, within twice that turn. `at` itself when
    /// there is none.
    static Vec2 ClearSpotOnBearing(Vec2 at, Rect area, std::span<const Rect> footprint, std::span<const Rect> blocked);

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnAfterAnimation() override;

    void UpdateStaticMark();
    void UpdateDinamicMark(MarkContainer& container);
    float DistanceTo(const MarkContainer& container) const;
    void Locate(MarkContainer& container);
    const std::vector<Rect>& Blocked();

    std::vector<std::optional<MarkContainer>> m_DinamicMarks;
    Vec3 viewportPos;
    std::optional<std::vector<Rect>> blocked;  ///< Gathered once a frame, when a mark first needs it.
};

}  // namespace Game
