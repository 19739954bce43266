#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/ui/rectangle.h"

namespace Engine {
class Material;
}

namespace Engine::Ui {

class Painter;

/// Something visible in a rectangle. An object has at most one.
class Graphic : public Component {
public:
    Engine::Color Color;
    std::shared_ptr<Engine::Material> Material;  ///< Null for the plain look.
    bool CatchesPointers = true;                 ///< Also when it is fully transparent.

    /// The rectangle on the same object.
    Rectangle& Frame() const;

    /// Multiplies the colour's alpha, for this graphic alone.
    float RenderAlpha() const;
    void SetRenderAlpha(float alpha) { CrossFadeAlpha(alpha, 0); }
    void CrossFadeAlpha(float alpha, float seconds, bool inRealTime = false);

    /// `area` is the rectangle's extent in its own units.
    virtual void Paint(Painter& painter, Rect area) const = 0;

private:
    struct Fade {
        float From = 1;
        float To = 1;
        float Start = 0;
        float Seconds = 0;
        bool InRealTime = false;
    };

    Fade fade;
    mutable Ref<Rectangle> frame;
};

}  // namespace Engine::Ui
