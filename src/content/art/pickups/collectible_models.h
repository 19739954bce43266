#pragma once

#include "content/art/kit/shape.h"

namespace Content {

// The three sets of collectibles that the city hides. Each set has its own silhouette, so that a piece tells its set
// from afar. They stand on the origin and are about half a metre tall.

/// A squat stone idol with a gold crown.
Shape QuorabIdolShape();
/// A cluster of six-sided crystals on a rock.
Shape ZantavioCrystalShape();
/// A speckled egg with a gold band, in a nest of twigs.
Shape OvalithEggShape();

}  // namespace Content
