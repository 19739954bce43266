#pragma once

#include <optional>

#include "content/art/kit/solids.h"
#include "content/art/people/skeleton.h"

namespace Content {

// What all bodies are modelled with. Everything is in the model's space, on the resting skeleton; limbs are the right
// ones, and `AddBothSides` mirrors them.

/// A level cut through a trunk, a limb or a head. All lengths are metres.
struct Section {
    float Y = 0;
    Vec2 Radii;  ///< Sideways, and front to back.
    float Z = 0;
    Color Tint;                  ///< From here to the next section.
    std::optional<Color> Flank;  ///< Of the two side panels, where they differ.
    Vec2 Dip;                    ///< How far the cut sinks to a point in front and behind: a V neck, a hairline.
};

/// Skin over sections listed from the bottom up, about an upright axis through `x`; `sides` is a multiple of 4.
/// It is open at an end whose radii are not 0.
Shape Flesh(std::span<const Section> sections, float x, int sides, float squareness = 2);

/// A loosely closed hand, bound to its bone.
Shape Fist(Color palm, Color fingers);
/// Bound to the foot and the toes.
Shape Shoe(Color upper, Color toeCap, Color sole);

constexpr int BoneIndex(HumanBone bone) { return static_cast<int>(bone); }
Shape BoundTo(HumanBone bone, Shape part);
/// Bends with the spine.
Shape BoundToTrunk(Shape part);
Shape BoundToArm(Shape part);
Shape BoundToLeg(Shape part);
void AddBothSides(Shape& body, const Shape& rightPart);

}  // namespace Content
