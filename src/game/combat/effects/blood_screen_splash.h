#pragma once

#include "engine/ui/image.h"
#include "game/core/singleton.h"

namespace Game {

/// Flashes the image beside it over the screen, and fades it out.
class BloodScreenSplash : public Component, public Singleton<BloodScreenSplash> {
public:
    float FadeoutTimer = 1;  ///< Seconds.
    float MaxAlpha = 0.5f;

    void Hit() { timeout = FadeoutTimer; }

private:
    void OnCreate() override {
        ReplaceInstance();
        bloodTexture = Get<Ui::Image>();
    }
    void OnFrame() override {
        timeout -= Time::Delta();
        bloodTexture->Color.a = timeout > 0 ? MaxAlpha * timeout / FadeoutTimer : 0;
    }

    Ref<Ui::Image> bloodTexture;
    float timeout = 0;
};

}  // namespace Game
