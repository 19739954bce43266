#pragma once

#include "game/core/singleton.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// A pulsing warning. Both switches are cheap enough for every physics step.
class DangerIndicator : public Component, public Singleton<DangerIndicator, Lookup::Search> {
public:
    Ref<Object> Panel;
    Ref<Ui::Text> Text;
    float Duration = 1;  ///< Seconds of one fade.
    float MaxAlpha = 1;
    float MinAlpha = 0;
    bool IsActive = false;

    /// A warning that is showing keeps its message.
    void Activate(std::string_view message);
    void Deactivate();

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Ui::Image> image;
    bool increase = true;
};

}  // namespace Game
