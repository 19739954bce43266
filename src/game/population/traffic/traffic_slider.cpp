/*
 * Binds one slider to two settings: moving it stores the same whole number as the pedestrian and
 * the vehicle count, while showing the stored value reads the pedestrian count alone.
 */
#include "game/population/traffic/traffic_slider.h"

#include "engine/ui/controls/slider.h"
#include "game/core/quality/quality_manager.h"

namespace Game {

void TrafficSlider::OnCreate() {
    DensitySlider = Host().Get<Ui::Slider>();
    if (!DensitySlider) return;
    // The whole-number mode and range are set before the handler is attached, so it isn't called
    // for this setup.
    DensitySlider->WholeNumbers = true;
    DensitySlider->SetRange(QualityManager::MinCountVehicles, QualityManager::MaxCountVehicles);
    DensitySlider->Changed.Add(this, &TrafficSlider::ChangeDensity);
}

void TrafficSlider::UpdteValue() {
    if (DensitySlider) DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float value) {
    const int count = static_cast<int>(value);
    QualityManager::SetCountPedestrians(count);
    QualityManager::SetCountVehicles(count);
}

}  // namespace Game
