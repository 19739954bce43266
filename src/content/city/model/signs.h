#pragma once

#include "content/art/kit/painting.h"

namespace Content {

/// The rows of one sheet of pictures, each twice as wide as high.
enum class SignKind { Shopfront, Entrance, Lobby, Shutter, Poster, Graffiti };

inline constexpr Int2 kSignSheetSize{1536, 1536};

int SignCount(SignKind kind);
Rect SignUv(SignKind kind, int index);
/// The colour of that shop's fascia, for its awning.
Color ShopColor(int index);
Painting PaintSigns();

}  // namespace Content
