#pragma once

#include "game/camera/input/input_slot.h"
#include "game/camera/input/mobile/layout_fields.h"
#include "game/camera/input/mobile/touch_processor.h"

namespace Game::Mobile {

// Layouts store these by number.
enum class ControlType { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class ControlSide { Left, Right, Arbitrary };

/// A control that reads fingers itself and draws itself, on the object of `MobileControls`.
class BaseControl : public Component {
public:
    static constexpr int kNoTouch = -1;

    Vec2 Position;  ///< Of its top left corner, in shares of the screen from the top left.
    Vec2 Size;      ///< In shares of the screen.
    bool PreserveTextureRatio = true;
    ControlSide Side = ControlSide::Left;             ///< Where a stick or camera panel picks up its finger.
    InputGroup DisableInputGroup = InputGroup::None;  ///< Switched off while a finger is on it.
    int TouchIndex = kNoTouch;
    int TouchIndexAux = kNoTouch;
    std::string InputKey0;  ///< The name that it answers to; of a pair of axes, the horizontal one.
    std::string InputKey1;
    bool HideGUI = false;
    int Priority = 1;

    virtual ControlType Type() const = 0;
    virtual void Init(const TouchProcessor& processor) { touchProcessor = &processor; }
    virtual void GameUpdate() { DetectTouches(); }
    virtual void Draw() = 0;
    virtual Vec2 GetInputAxis() const { return {}; }

    Json SerializeJSON();
    void DeserializeJSON(const Json& entry);

    bool IsSide(Vec2 point) const;
    bool ContainPoint(Vec2 point) const { return Area().Contains(FromTop(point)); }

protected:
    virtual void ListFields(LayoutFields& fields);
    /// Keeps its finger, or picks up one that landed on its side.
    virtual void DetectTouches();
    void OnTouchDown() const;
    void OnTouchUp() const;

    /// Null unless a finger is in that slot.
    const SimTouch* LiveTouch(int index) const;
    /// In pixels from the top left.
    Rect Area() const;
    static Vec2 FromTop(Vec2 point);

    const TouchProcessor* touchProcessor = nullptr;
};

}  // namespace Game::Mobile
