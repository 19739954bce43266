#pragma once

#include <map>
#include <optional>

#include "engine/input/named_input.h"
#include "game/camera/input/controls_type.h"
#include "game/game.h"

namespace Game {

/// Lets keyboard and mouse feed the names that the on-screen controls do, and locks the cursor while they are in
/// play. It sits beside the `ControlsPanelManager`, so it lets go of both whenever another screen takes over.
class DesktopControls : public Component {
public:
    std::map<ControlsType, std::vector<KeyBinding>> KeysByPanel;
    std::vector<MotionBinding> MouseLook;  ///< Only while the cursor is locked.
    /// Cards of the display itself that put a question to him, such as a ringing call: like a card over the
    /// display, each frees the cursor while it shows.
    std::vector<Ref<Object>> Questions;

    /// Whether he plays by keys and mouse. The view is then his, and the cameras leave it where he turned it, also
    /// while a card or a screen has the cursor for a moment.
    static bool PlaysByMouse();

private:
    struct Situation {
        bool operator==(const Situation&) const = default;

        ControlsType Panel;
        bool IsCovered;  ///< By a dialog, say.
        bool IsLocked;
    };

    void OnEnable() override { bound.reset(); }
    void OnDisable() override;
    void OnFrame() override;
    void NoteDeviceInUse();
    bool IsCardShowing() const;
    bool IsCovered() const;
    void Bind(Situation situation);

    std::optional<Situation> bound;
    bool playsByTouch = false;
};

}  // namespace Game
