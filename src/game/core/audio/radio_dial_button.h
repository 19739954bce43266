#pragma once

#include "engine/input/named_input.h"
#include "engine/ui/controls/control.h"
#include "game/core/audio/radio_manager.h"

namespace Game {

/// An arrow of the radio's panel: it holds the station axis while it is pressed.
class RadioDialButton : public Ui::Control {
public:
    float Direction = 1;  ///< 1 is the next station, -1 the previous.

    void OnPointerDown(Ui::Pointer& pointer) override {
        Control::OnPointerDown(pointer);
        axis.emplace(RadioManager::kStationAxis).Set(Direction);
    }
    void OnPointerUp(Ui::Pointer& pointer) override {
        Control::OnPointerUp(pointer);
        axis.reset();
    }

private:
    void OnDisable() override { axis.reset(); }

    std::optional<VirtualAxis> axis;
};

}  // namespace Game
