#pragma once

#include "content/city/model/signs.h"
#include "content/city/model/site.h"

namespace Content {

// Plans are anticlockwise. A "wall" site stands at the foot of a wall's middle, facing out.

inline constexpr float kFloorHeight = 3.4f;
inline constexpr float kGroundFloorHeight = 4.2f;
inline constexpr float kBayWidth = 3.2f;
/// Metres that lift a picture or a patch clear of what it lies on.
inline constexpr float kProud = 0.04f;

/// Walls with neither top nor bottom.
Shape Sides(const Outline& plan, float bottom, float top, Color color);
/// A band that juts out all round.
Shape Ledge(const Outline& plan, float bottom, float top, float out, Color color);
/// An upright (x, y) face that looks along -z, just before z = 0.
Shape Panel(Rect face, Color color, Rect uv = {0, 0, 1, 1});
/// A level (x, z) face, `layer` steps above y = 0.
Shape Patch(Rect plan, Color color, int layer = 1);
/// A box on the ground, without its underside.
Shape Slab(Rect plan, float bottom, float top, Color color);
/// Flat capitals like a `Panel`, centred on x = 0.
Shape Letters(std::string_view text, float height, Color color);
/// A thin bar with three sides and no ends, for lattices and railings.
Shape Strut(Vec3 from, Vec3 to, float thickness, Color color);

int BaysIn(float length);
void ForEachWall(const Site& site, const Outline& plan,
                 const std::function<void(const Site& wall, float length)>& build);

/// Floors of windows. Returns the height of their top.
float AddStoreys(const Site& site, const Outline& plan, float bottom, int floors, Surface facade, Color color);
void AddPicture(const Site& wall, Rect face, SignKind kind, int index, Color wallColor);
/// Fills the ground floor of a wall with shops or entrances.
void AddFrontage(const Site& wall, float length, SignKind kind, Color wallColor);
void AddAwning(const Site& wall, float width, Color color);
/// A board with lit letters, standing on y = 0.
void AddNameBoard(const Site& wall, std::string_view text, float height, Color board, Neon light);
void AddBalconies(const Site& wall, float length, float bottom, int floors, Color color);
void AddFireEscape(const Site& wall, float bottom, int floors);

}  // namespace Content
