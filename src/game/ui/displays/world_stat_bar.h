#pragma once

#include "game/economy/stats/character_stat.h"

namespace Engine {
class WorldText;
}

namespace Game {

/// A health bar that floats over a character, facing the camera, while it is hurt but alive.
class WorldStatBar : public CharacterStatDisplay {
public:
    static constexpr std::string_view ofHundredString = "/100";
    /// Metres from the camera within which the bar would fill the view, as in a crowd round the hero: it hides.
    static constexpr float NearestView = 2.5f;

    Ref<Object> CamTrf;          ///< The main camera's unless set.
    Ref<Object> SpriteFrontTrf;  ///< Its x scale is the share left.
    Ref<WorldText> TextMesh;     ///< The first among the children unless set.
    float percentage = 0;
    std::vector<Ref<Object>> Children;
    bool isSetActive = true;

    void OnChanged(float) override {}
    void UpdateDisplayValue() override;
    void SetStatBarActive(bool active);

private:
    void OnStart() override;
    void OnAfterAnimation() override;
    void FaceCamera();
    bool IsHurt() const;
    bool NearTheCamera() const;
};

}  // namespace Game
