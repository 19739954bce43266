#pragma once

#include "game/core/quality/quality_manager.h"

namespace Engine::Ui {
class Slider;
}

namespace Game {

/// Chooses one quality level, and shows whether it is the current one.
class QualityButton : public Component {
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Ref<Object> OnStateObject;
    Ref<Object> OffStateObject;

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

private:
    void OnCreate() override { QualityManager::updateQuality->Add(this, &QualityButton::Refresh); }
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Ties the slider on its object, or below it, to the view distance.
class QualitySlider : public Component {
public:
    bool ApplyNow = false;

    void ChangeValue(float value);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<Ui::Slider> slider;
};

}  // namespace Game
