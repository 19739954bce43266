/*
 * Assembles hand weapons along the y axis, with the grip round the origin and the striking side
 * towards +z. Hafts are mostly lathed from (radius, height) profiles, some stitched together with
 * Joined and Ridged, while blades and heads are side outlines in (z, y). Painting recolours what a
 * shape already holds, so it comes before the parts that bring their own colour. Each model
 * returns a painted Body and a Glow, which only the plasma blades fill; Whole and Lying combine
 * the two.
 */
#include "content/art/weapons/melee_models.h"

#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kBevel = 0.003f;

/// Rings of a grip that the fingers find.
std::vector<Vec2> Ridged(float from, float to, float radius, float depth, int ridges) {
    // Gives 2 * ridges + 1 points that alternate between full and reduced radius, starting and
    // ending at full. Seven ridges from -0.1 to 0.09 make 15 points about 0.0136 apart. `ridges`
    // must be at least 1, since 0 would divide zero by zero. The cast keeps the division from
    // truncating to whole numbers.
    std::vector<Vec2> profile;
    for (int i = 0; i <= 2 * ridges; ++i) {
        profile.push_back({i % 2 ? radius - depth : radius, Lerp(from, to, static_cast<float>(i) / (2 * ridges))});
    }
    return profile;
}

std::vector<Vec2> Joined(std::initializer_list<std::vector<Vec2>> pieces) {
    // Pieces are strung together as given, with nothing sorted or dropped. The caller must list
    // them from bottom to top, and the lathe then bridges the step from one piece to the next.
    std::vector<Vec2> all;
    for (const std::vector<Vec2>& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

/// Paints what lies below `height` in one colour and the rest in another.
Shape& TwoTone(Shape& shape, float height, Color below, Color above) {
    // Repaints all that the shape holds so far, in place; a point exactly at `height` takes the
    // upper colour.
    return shape.PaintFaces([=](const ShapeVertex& at) { return at.Position.y < height ? below : above; });
}

}  // namespace

Shape MeleeModel::Whole() const {
    // Works on a copy, so the model keeps its two parts apart.
    Shape whole = Body;
    return whole.Add(Glow);
}

Shape MeleeModel::Lying() const {
    Shape lying = Whole();
    // The quarter turn takes +y to +z, which also brings the striking side from +z to face down.
    return lying.Turn(90, 0, 0);
}

MeleeModel BatonModel() {
    Shape stick = Lathe(Joined({{{0, -0.15f}, {0.027f, -0.15f}, {0.029f, -0.137f}, {0.021f, -0.118f}},
                                Ridged(-0.1f, 0.09f, 0.021f, 0.003f, 7),
                                {{0.024f, 0.1f},
                                 {0.024f, 0.125f},
                                 {0.019f, 0.135f},
                                 {0.019f, 0.56f},
                                 {0.021f, 0.6f},
                                 {0.016f, 0.628f},
                                 {0, 0.634f}}}),
                        Gunmetal, 10, 40);
    // Must run before the side handle is added, or it would repaint that too. The chrome range
    // reaches 0.003 beyond the collar at 0.1 to 0.125 so that both its edges are caught, and it is
    // tested first because it overlaps the charcoal range.
    stick.PaintFaces([](const ShapeVertex& at) {
        const float y = at.Position.y;
        if (y > 0.097f && y < 0.128f) return Chrome;
        return y < 0.1f ? Charcoal : Slate;
    });
    // The short side handle of a patrol stick, turned forward.
    stick.Add(Rod({0, 0.045f, 0.018f}, {0, 0.045f, 0.11f}, 0.014f, 0.015f, Charcoal, 8));
    stick.Add(Lathe({{0, 0}, {0.019f, 0}, {0.02f, 0.012f}, {0, 0.016f}}, Chrome, 8).Turn(90, 0, 0), {0, 0.045f, 0.11f});
    return {stick, {}};
}

MeleeModel BatModel() {
    Shape bat = Lathe({{0, -0.2f},
                       {0.033f, -0.2f},
                       {0.035f, -0.188f},
                       {0.021f, -0.172f},
                       {0.017f, -0.15f},
                       {0.017f, 0.12f},
                       {0.022f, 0.3f},
                       {0.033f, 0.5f},
                       {0.039f, 0.62f},
                       {0.04f, 0.76f},
                       {0.035f, 0.79f},
                       {0, 0.797f}},
                      Wood, 12, 40);
    // The colours change at 0.09, under the red ring added next, which spans 0.085 to 0.115 and
    // covers the seam.
    TwoTone(bat, 0.09f, Charcoal, Wood);
    bat.Add(Lathe({{0.019f, 0.085f}, {0.02f, 0.09f}, {0.02f, 0.11f}, {0.019f, 0.115f}}, Red, 12));
    // The ring's edges, at 0.0385, lie just under the wood, which is about 0.039 here, and its
    // middle at 0.0405 stands above it. That leaves no open rim.
    bat.Add(Lathe({{0.0385f, 0.64f}, {0.0405f, 0.645f}, {0.0405f, 0.67f}, {0.0385f, 0.675f}}, Red, 12));
    return {bat, {}};
}

MeleeModel PocketKnifeModel() {
    Shape knife = SideExtrusion(RoundedRect({0.04f, 0.15f}, 0.015f, 2), 0.026f, Teal, kBevel).Move({0, -0.012f, 0});
    // This bolster spans y = 0.059 to 0.073 and closes the gap between the handle's end at 0.063
    // and the blade's root at 0.072.
    knife.Add(BevelledBox({0.028f, 0.014f, 0.042f}, 0.002f, Chrome), {0, 0.066f, 0});
    knife.Add(BevelledBox({0.028f, 0.01f, 0.04f}, 0.002f, Chrome), {0, -0.084f, 0});
    for (const float height : {-0.04f, 0.0f, 0.04f}) knife.Add(Ball(0.005f, Chrome, 6), {0.0135f, height, 0});
    knife.Add(SideExtrusion(
        {{-0.014f, 0.072f}, {0.016f, 0.072f}, {0.018f, 0.135f}, {0.011f, 0.185f}, {-0.006f, 0.218f}, {-0.014f, 0.165f}},
        0.006f, Chrome, 0.0015f));
    return {knife, {}};
}

MeleeModel CrowbarModel() {
    constexpr int kSides = 6;
    // Bar, wrap and curls share one number of sides to keep the section alike. The neck starts at
    // 0.5, inside the bar that ends at 0.52, so the joint does not show.
    Shape bar = Rod({0, -0.1f, 0}, {0, 0.52f, 0}, 0.015f, 0.015f, Red, kSides);
    bar.Add(Rod({0, -0.095f, 0}, {0, 0.1f, 0}, 0.019f, 0.019f, Charcoal, kSides));
    // The gooseneck curls forward into the claw, which does the hitting.
    bar.Add(Tube({{{0, 0.5f, 0}, 0.015f},
                  {{0, 0.58f, 0.015f}, 0.015f},
                  {{0, 0.625f, 0.07f}, 0.0145f},
                  {{0, 0.6f, 0.13f}, 0.013f},
                  {{0, 0.555f, 0.15f}, 0.011f}},
                 Red, kSides));
    bar.Add(Beam({0, 0.56f, 0.148f}, {0, 0.52f, 0.155f}, {0.03f, 0.012f}, Steel));
    bar.Add(
        Tube({{{0, -0.095f, 0}, 0.015f}, {{0, -0.16f, 0.01f}, 0.013f}, {{0, -0.2f, 0.035f}, 0.009f}}, Steel, kSides));
    return {bar, {}};
}

MeleeModel GolfClubModel() {
    Shape club = Lathe(Joined({{{0, -0.18f}, {0.019f, -0.18f}},
                               Ridged(-0.17f, 0.09f, 0.018f, 0.0015f, 9),
                               {{0.012f, 0.11f}, {0, 0.11f}}}),
                       Charcoal, 10, 40);
    // The shaft begins at 0.1, inside the grip that closes at 0.11.
    club.Add(Rod({0, 0.1f, 0}, {0, 0.86f, 0}, 0.008f, 0.006f, Chrome, 8));
    club.Add(Rod({0, 0.83f, 0}, {0, 0.9f, 0.012f}, 0.009f, 0.011f, Gunmetal, 8));
    club.Add(SideExtrusion({{-0.02f, 0.845f},
                            {0.02f, 0.83f},
                            {0.115f, 0.836f},
                            {0.132f, 0.86f},
                            {0.122f, 0.9f},
                            {0.02f, 0.912f},
                            {-0.024f, 0.9f}},
                           0.024f, Chrome, 0.004f));
    for (const float height : {0.85f, 0.865f, 0.88f}) {
        club.Add(Box({0.002f, 0.004f, 0.09f}, Gunmetal), {0.0125f, height, 0.055f});
        club.Add(Box({0.002f, 0.004f, 0.09f}, Gunmetal), {-0.0125f, height, 0.055f});
    }
    return {club, {}};
}

MeleeModel KnifeModel() {
    // The round handle is squeezed to 0.72 across x, which gives an oval that is deeper in the
    // direction of the cut. The pommel takes the same scale to match.
    Shape knife = Lathe({{0, -0.105f},
                         {0.018f, -0.105f},
                         {0.024f, -0.09f},
                         {0.02f, -0.05f},
                         {0.023f, -0.01f},
                         {0.021f, 0.04f},
                         {0, 0.04f}},
                        Bark, 10)
                      .Scale({0.72f, 1, 1});
    knife.Add(Lathe({{0, -0.118f}, {0.02f, -0.118f}, {0.02f, -0.105f}, {0, -0.1f}}, Chrome, 10).Scale({0.72f, 1, 1}));
    knife.Add(BevelledBox({0.028f, 0.014f, 0.078f}, 0.003f, Steel), {0, 0.047f, 0.004f});
    // The spine runs at z = -0.017 and the cutting edge bulges to 0.023 on the striking side, up
    // to a tip at y = 0.35.
    knife.Add(SideExtrusion(
        {{-0.017f, 0.054f}, {0.021f, 0.054f}, {0.023f, 0.22f}, {0.011f, 0.305f}, {-0.004f, 0.35f}, {-0.017f, 0.275f}},
        0.007f, Chrome, 0.002f));
    // The spine's darker back edge.
    knife.Add(Beam({0, 0.06f, -0.016f}, {0, 0.27f, -0.016f}, {0.0075f, 0.004f}, Steel));
    return {knife, {}};
}

MeleeModel AxeModel() {
    Shape axe = Lathe({{0, -0.2f},
                       {0.025f, -0.2f},
                       {0.028f, -0.18f},
                       {0.019f, -0.15f},
                       {0.0185f, 0.03f},
                       {0.018f, 0.3f},
                       {0.021f, 0.66f},
                       {0, 0.67f}},
                      Wood, 10, 40);
    // Painted before the head is added, so that the head keeps its red and steel.
    TwoTone(axe, 0.03f, Charcoal, Wood);
    axe.Add(BevelledBox({0.034f, 0.115f, 0.07f}, 0.005f, Red), {0, 0.605f, 0});
    // Each piece of the head starts slightly inside the one before: this wedge at 0.03 in a block
    // that ends at 0.035, and the edge at 0.138 in a wedge that ends at 0.14.
    axe.Add(SideExtrusion({{0.03f, 0.575f}, {0.14f, 0.51f}, {0.14f, 0.69f}, {0.03f, 0.635f}}, 0.018f, Red, kBevel));
    axe.Add(SideExtrusion({{0.138f, 0.512f}, {0.15f, 0.49f}, {0.178f, 0.6f}, {0.15f, 0.71f}, {0.138f, 0.688f}}, 0.012f,
                          Chrome, 0.002f));
    axe.Add(SideExtrusion({{-0.15f, 0.6f}, {-0.03f, 0.575f}, {-0.03f, 0.645f}}, 0.016f, Steel, kBevel));
    return {axe, {}};
}

MeleeModel PlasmaBladesModel() {
    Shape hilt = Lathe(Joined({{{0, -0.21f}, {0.027f, -0.21f}, {0.03f, -0.19f}, {0.021f, -0.17f}},
                               Ridged(-0.16f, 0.05f, 0.021f, 0.002f, 6),
                               {{0.021f, 0.062f}, {0, 0.062f}}}),
                       Gunmetal, 10, 40);
    hilt.Add(BevelledBox({0.05f, 0.034f, 0.16f}, 0.008f, Charcoal), {0, 0.08f, 0});
    Shape glow;
    for (const float side : {1.0f, -1.0f}) {
        // The emitters are mirrored by their coordinates, the blades below by a scale of -1 along
        // z. Both pairs end up centred near z = 0.036 and -0.036.
        hilt.Add(Rod({0, 0.095f, 0.036f * side}, {0, 0.125f, 0.036f * side}, 0.017f, 0.014f, Slate, 8));
        const Outline blade{{0.02f, 0.12f}, {0.054f, 0.12f}, {0.05f, 0.74f}, {0.036f, 0.86f}, {0.02f, 0.76f}};
        const Outline core{{0.031f, 0.13f}, {0.043f, 0.13f}, {0.04f, 0.74f}, {0.036f, 0.8f}, {0.031f, 0.74f}};
        Shape edge = SideExtrusion(blade, 0.012f, Sky);
        // The core is 0.016 thick against the blade's 0.012, so it stands 0.002 out of each face
        // instead of being buried in it.
        edge.Add(SideExtrusion(core, 0.016f, White));
        glow.Add(edge.Scale({1, 1, side}));
    }
    for (const float height : {-0.13f, -0.06f, 0.01f}) glow.Add(Torus(0.021f, 0.0035f, Sky, 12, 4), {0, height, 0});
    return {hilt, glow};
}

}  // namespace Content
