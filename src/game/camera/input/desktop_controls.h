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
