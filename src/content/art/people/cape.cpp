#include "content/art/people/cape.h"

#include "content/art/kit/icons.h"
#include "content/art/kit/models.h"
#include "content/art/people/anatomy.h"
#include "content/art/people/hero_materials.h"
#include "engine/physics/cloth.h"
#include "game/character/cloak_resetter.h"
#include "game/economy/equipment/cape_clasp.h"
#include "game/economy/equipment/stuff_helper.h"

namespace Content {
namespace {

using enum HumanBone;

constexpr CapeStyle kCapes[] = {
    {"Tide cape", Palette::Navy.Shaded(1.15f), Palette::Amber},
    {"Ember cape", Palette::Red.Shaded(0.8f), Palette::Ochre},
    {"Gull cape", Palette::Cream, Palette::Teal},
};

// The sheet, in the space of its pin across the shoulder blades: rows run down, columns across. It is shorter than a
// coat's cape, so that it clears the heels in a run.
constexpr int kColumns = 6, kRows = 9;
constexpr float kLength = 0.92f, kTopWidth = 0.38f, kHemWidth = 0.7f;
constexpr Vec3 kPin{0, 1.51f, -0.2f};
/// The back of the sheet is the cloth's colour in its own shade.
constexpr float kLining = 0.72f;

std::vector<Vec3> RestPoints() {
    std::vector<Vec3> points;
    for (int row = 0; row < kRows; ++row) {
        const float down = static_cast<float>(row) / (kRows - 1);
        const float width = Lerp(kTopWidth, kHemWidth, down);
        for (int column = 0; column < kColumns; ++column) {
            const float across = static_cast<float>(column) / (kColumns - 1) - 0.5f;
            // Out over the jet pack first, then straight down.
            const float back = 0.12f * std::sin(std::min(down * 3, 1.0f) * kPi / 2);
            points.emplace_back(across * width, -down * kLength, -back - 0.04f * across * across);
        }
    }
    return points;
}

Shape Clasp(const CapeStyle& style) {
    const Outline yoke = Symmetric({{0.05f, -0.03f}, {0.16f, -0.012f}, {0.175f, 0.026f}, {0.07f, 0.045f}});
    Shape clasp = BoundTo(Spine2, Extrusion(yoke, 0.035f, style.Cloth.Shaded(0.85f), 0.01f).Move({0, 1.5f, -0.17f}));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 front{side * 0.125f, 1.47f, 0.118f};
        clasp.Add(BoundTo(Spine2, Beam(front, {side * 0.165f, 1.515f, -0.15f}, {0.022f, 0.01f}, style.Cloth)));
        Shape brooch = Lathe({{0.026f, 0}, {0.024f, 0.008f}, {0.012f, 0.014f}, {0, 0.015f}}, style.Trim, 12);
        clasp.Add(BoundTo(Spine2, brooch.Turn(90, 0, 0).Move(front)));
    }
    return clasp;
}

/// Keeps the cape off the body, the jet pack and the legs.
void AddGuard(const Skeleton& skeleton, HumanBone bone, Vec3 from, Vec3 to, float radius, Cloth& cape) {
    const Vec3 middle = (from + to) / 2.0f - RestJoint(bone);
    Object& guard = skeleton[bone].AddChild("Cape Guard", middle, FromToRotation(kUp, Normalized(to - from)));
    CapsuleCollider& capsule = guard.Add<CapsuleCollider>(radius, Distance(from, to) + 2 * radius);
    capsule.SetEnabled(false);
    cape.Obstacles.push_back(capsule);
}

}  // namespace

std::span<const CapeStyle> CapeStyles() { return kCapes; }

MeshPtr CapeClaspMesh(std::size_t style) {
    static const std::vector<MeshPtr> meshes = [] {
        std::vector<MeshPtr> made;
        for (const CapeStyle& cape : kCapes) made.push_back(ToSkinnedMesh(std::array{Clasp(cape), Shape(), Shape()}));
        return made;
    }();
    return meshes.at(style);
}

Ui::Sprite CapeIcon(std::size_t style, TextureBatch* together) {
    // From behind and a little above, where it hangs.
    return ShapeIcon(fmt::format("Icon {}", kCapes[style].Name), CapePictureShape(style), Euler(-14, 0, 0) * Yaw(-24),
                     together);
}

Shape CapePictureShape(std::size_t style) {
    const CapeStyle& cape = kCapes[style];
    const std::vector<Vec3> points = RestPoints();
    Shape picture;
    // Folds down its length, more towards the hem, so that the light picks out the cloth.
    const auto at = [&](int row, int column) {
        const float fold = (column % 2 == 0 ? 1.0f : -1.0f) * 0.03f * static_cast<float>(row) / (kRows - 1);
        return points[row * kColumns + column] + kPin + Vec3{0, 0, fold};
    };
    for (int row = 0; row + 1 < kRows; ++row) {
        for (int column = 0; column + 1 < kColumns; ++column) {
            // Seen from behind, as it hangs.
            picture.Quad(at(row + 1, column), at(row, column), at(row, column + 1), at(row + 1, column + 1),
                         cape.Cloth);
        }
    }
    return picture.Add(Clasp(cape));
}

void AddHeroCape(Object& model, const Skeleton& skeleton, StuffHelper& stuff) {
    Object& pin = skeleton[Spine2].AddChild("Cape", kPin - RestJoint(Spine2));
    Cloth& cape = pin.Add<Cloth>(kColumns, RestPoints());
    cape.Front = Colors::White;
    cape.Back = Colors::White.Shaded(kLining);
    cape.Flutter = 0.4f;
    AddGuard(skeleton, Spine1, {0, 1.0f, -0.02f}, {0, 1.4f, -0.02f}, 0.16f, cape);
    AddGuard(skeleton, Spine2, {0, 1.24f, -0.19f}, {0, 1.44f, -0.19f}, 0.1f, cape);
    for (const HumanBone thigh : {LeftUpLeg, RightUpLeg}) {
        const float x = RestJoint(thigh).x;
        AddGuard(skeleton, thigh, {x, 0.55f, 0}, {x, 0.9f, 0}, 0.1f, cape);
    }
    auto& drawn = pin.Add<SkinnedMeshRenderer>();
    drawn.Shape = cape.Sheet();
    drawn.Materials = {HeroCloth()};
    drawn.BoneMargin = kLength + 0.2f;
    drawn.Bind({pin});
    stuff.SlotRenderers.cape = drawn;
    pin.Add<CloakResetter>().cloak = cape;
    pin.SetActive(false);

    CapeClasp& clasp = model.Add<CapeClasp>();
    clasp.Garment = stuff.SlotRenderers.ExternalBodyRenderer;
    clasp.Cape = pin;
    for (std::size_t style = 0; style < std::size(kCapes); ++style)
        clasp.Looks.push_back({CapeClaspMesh(style), kCapes[style].Cloth});
}

}  // namespace Content
