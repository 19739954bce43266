#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/typesetting.h"

namespace Engine::Ui {

class Text : public Graphic, public Measurable {
public:
    Text() { CatchesPointers = false; }

    std::string Value;  ///< UTF-8, with <b> and <color> tags.
    TextStyle Style;
    Engine::Color Shadow = Colors::Clear;
    Engine::Color Outline = Colors::Clear;  ///< Keeps any colour readable over the world.
    /// A rounded plate behind the set lines, hugging them rather than the rectangle, as a short note over the world
    /// has.
    Engine::Color Plate = Colors::Clear;
    Vec2 PlatePadding{14, 2};  ///< Around the lines, in the rectangle's units.

    /// The text as it is set in its rectangle now.
    const SetText& Setting() const;

    float PreferredLength(Axis axis) const override;
    void Paint(Painter& painter, Rect area) const override;

private:
    struct Cache {
        const SetText& Of(const Text& text, Vec2 area);

        std::string Value;
        TextStyle Style;
        Vec2 Area;
        SetText Result;
    };

    mutable Cache placed;
    mutable Cache measured[2];
};

}  // namespace Engine::Ui
