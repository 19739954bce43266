#pragma once

#include "content/art/kit/shape.h"

namespace Content {

/// A hand weapon in two parts: what is painted, and what glows.
struct MeleeModel {
    Shape Body;
    Shape Glow;  ///< Often empty.

    /// Both parts in one, for an icon.
    Shape Whole() const;
    /// Lying down, with the business end pointing ahead, as the icon shows it.
    Shape Lying() const;
};

// The origin is in the fist that holds it, the weapon points along +y and strikes with its +z side. A two-handed one
// leaves room for the other fist a hand's width below the origin. They are a little oversized, to read from the
// camera's distance.
MeleeModel BatonModel();
MeleeModel BatModel();
MeleeModel PocketKnifeModel();
MeleeModel CrowbarModel();
MeleeModel GolfClubModel();
MeleeModel KnifeModel();
MeleeModel AxeModel();
MeleeModel PlasmaBladesModel();

}  // namespace Content
