#pragma once

#include "engine/ui/controls/control.h"

namespace Engine::Ui {

class Toggle : public Control {
public:
    Ref<Object> OnMark;   ///< Shown while on.
    Ref<Object> OffMark;  ///< Shown while off.
    Event<bool> Changed;

    bool IsOn() const { return isOn; }
    /// Raises `Changed` only on a change.
    void SetOn(bool on);

    void OnPointerClick(Pointer& pointer) override;

private:
    void OnEnable() override;
    void ShowMarks();

    bool isOn = false;
};

}  // namespace Engine::Ui
