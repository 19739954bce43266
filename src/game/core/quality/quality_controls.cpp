/*
 * Settings widgets that keep no value of their own: they write through `QualityManager` and redraw
 * from the profile, both when enabled and when `updateQuality` fires.
 */
#include "game/core/quality/quality_controls.h"

#include "engine/ui/controls/slider.h"

namespace Game {

void QualityButton::Refresh() {
    const bool isCurrent = QualityManager::QualityLvl() == QualityLvl;
    OnStateObject->SetActive(isCurrent);
    OffStateObject->SetActive(!isCurrent);
}

void QualitySlider::OnCreate() {
    slider = GetInChildren<Ui::Slider>(Inactive::Include);
    if (slider) slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    QualityManager::updateQuality->Add(this, &QualitySlider::Refresh);
}

void QualitySlider::Refresh() {
    if (slider) slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::ChangeValue(float value) {
    // Applying needs a manager in the scene, as `Instance()` throws without one; storing alone
    // does not. The stored value loses its fraction, so 449.9 becomes 449.
    if (ApplyNow) {
        QualityManager::Instance()->ChangeCameraCliping(value);
    } else {
        QualityManager::SetFarClipPlane(static_cast<int>(value));
    }
}

}  // namespace Game
