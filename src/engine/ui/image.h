#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Engine::Ui {

/// From which side an image fills; `Radial` goes clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

class Image : public Graphic {
public:
    Ui::Sprite Sprite;
    bool PreserveAspect = false;  ///< For pictures; icons always do.
    FillMethod Filling = FillMethod::FromLeft;
    float FillAmount = 1;  ///< The share that shows.

    void Paint(Painter& painter, Rect area) const override;
};

/// Any part of a texture, such as what a camera draws into.
class RawImage : public Graphic {
public:
    std::shared_ptr<Engine::Texture> Texture;
    Rect UvRect{0, 0, 1, 1};

    void Paint(Painter& painter, Rect area) const override;
};

}  // namespace Engine::Ui
