#pragma once

#include <string_view>

#include "content/art/kit/shape.h"

namespace Content {

// The spots in the street where a pickup waits for an advert: a low round plinth with a ring of the offer's colour,
// and above it a token that says what it holds.

/// About 3 m across and 15 cm high, standing on the origin.
Shape OfferPlinthShape(Color ring);
/// A cut gem about 60 cm high, standing on the origin.
Shape GemTokenShape();
/// A board with the word in raised capitals on both faces, about 45 cm high and centred on the origin.
Shape WordTokenShape(std::string_view word, Color board, Color letters);

}  // namespace Content
