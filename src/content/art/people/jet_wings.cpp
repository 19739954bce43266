/*
 * Builds the folding wings and jet flames of the hero's back and the animation that drives them.
 * `AddJetWings` creates the objects, and `PoseClip` turns each `WingPose` into a looping clip that
 * finds those objects by name, so both sides take their names from the same small functions.
 * `WingsGraph` switches between the three clips by two bools. Meshes and graph are static, built
 * on first use and shared by all wearers.
 */
#include "content/art/people/jet_wings.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/people/hero_materials.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"

namespace Content {
namespace {

// A wing is a spar with a fan of blades. Each is modelled pointing right, and folds by rolling about its hinge.

constexpr Vec3 kHinge{0.07f, 1.44f, -0.16f};
constexpr float kSparLength = 0.46f;

struct Blade {
    float Along;   ///< Metres from the hinge.
    float Length;  ///< Metres.
    float Droop;   ///< Degrees below the spar, when fully fanned.
};
constexpr Blade kBlades[] = {{0.44f, 0.68f, 14}, {0.38f, 0.58f, 36}, {0.28f, 0.48f, 56}, {0.16f, 0.38f, 76}};

struct Side {
    const char* Name;
    // Mirrors whatever is given for the right wing: x positions, and turns about y and z. Turns
    // about x are the same on both sides and are not multiplied by it.
    float Sign;
};
constexpr Side kSides[] = {{"Left", -1}, {"Right", 1}};

struct WingPose {
    const char* Name;
    float Lift;   ///< Degrees above the shoulders' line.
    float Sweep;  ///< Degrees away from the back.
    float Rake;   ///< Degrees by which the blades dip, so that a camera behind a flier does not see them edge on.
    float Fan;    ///< 1 is fully fanned.
    float Size;
    float Flame;  ///< Metres.
    float Sway;   ///< Degrees.
};
constexpr WingPose kFolded{"Folded", -80, 5, 0, 0, 0.35f, 0.01f, 0};
constexpr WingPose kSpread{"Spread", 18, 24, 16, 1, 1, 0.4f, 3};
constexpr WingPose kSwept{"Swept", -10, 22, 26, 0.7f, 1, 0.95f, 0.8f};

Shape Spar() {
    Shape spar = Extrusion({{-0.03f, -0.05f},
                            {0.2f, -0.065f},
                            {kSparLength, -0.04f},
                            {kSparLength + 0.12f, 0},
                            {kSparLength - 0.02f, 0.05f},
                            {-0.03f, 0.035f}},
                           0.05f, Palette::White, 0.014f);
    return spar.Add(Cylinder(0.026f, 0.062f, Palette::Amber, 8).Turn(90, 0, 0).Move({kSparLength - 0.03f, 0, 0}));
}

Shape BladeShape(float length) {
    const auto rib = [&](float share, float lead, float trail, Color tint) {
        // Skews the rib, pushing its leading edge towards the tip and its trailing edge back. At a
        // share of 0.62 that is (0.045 + 0.095) * 0.3, or 0.042 each way.
        const float x = share * length, slant = (lead - trail) * 0.3f;
        return Ring{{{x + slant, lead, 0}, {x, 0, 0.009f}, {x - slant, trail, 0}, {x, 0, -0.009f}}, tint};
    };
    return Loft({rib(0, 0.025f, -0.03f, Palette::Teal), rib(0.62f, 0.045f, -0.095f, Palette::Navy),
                 rib(0.67f, 0.044f, -0.092f, Palette::Amber), rib(0.86f, 0.036f, -0.05f, Palette::Amber),
                 rib(1, 0.02f, 0.015f, Palette::Amber)},
                0);
}

/// One metre long, downwards.
MeshPtr FlameMesh() {
    static const MeshPtr mesh =
        ToMesh(Lathe({{0, -1}, {0.03f, -0.5f}, {0.044f, -0.16f}, {0.026f, 0}}, Palette::White, 8)
                   .PaintVertices([](const ShapeVertex& vertex) {
                       const float along = -vertex.Position.y;
                       // Yellow is full at a fifth of the length, just where orange begins;
                       // halfway down orange has a share of 0.6.
                       return Lerp(Lerp(Palette::White, Palette::Yellow, along * 5), Palette::Orange, along * 2 - 0.4f);
                   }));
    return mesh;
}

/// The spar first, then the blades.
const std::vector<MeshPtr>& WingMeshes(const Side& side) {
    // The mirroring is baked into the vertices, so the left wing's objects need no negative scale.
    const auto make = [](float sign) {
        std::vector<MeshPtr> meshes{ToMesh(Spar().Scale({sign, 1, 1}))};
        for (const Blade& blade : kBlades) meshes.push_back(ToMesh(BladeShape(blade.Length).Scale({sign, 1, 1})));
        return meshes;
    };
    static const std::vector<MeshPtr> left = make(-1), right = make(1);
    return side.Sign < 0 ? left : right;
}

std::string WingName(const Side& side) { return fmt::format("{}Wing", side.Name); }
std::string FlameName(const Side& side) { return fmt::format("{}Flame", side.Name); }
std::string BladeName(int index) { return fmt::format("Blade{}", index); }

Clip PoseClip(const WingPose& pose) {
    constexpr float kSeconds = 1.6f;
    constexpr int kFlickers = 19;
    const auto wave = [](float seconds) { return std::sin(kTau * seconds / kSeconds); };
    ClipBuilder clip(pose.Name, kSeconds);
    for (const Side& side : kSides) {
        const std::string wing = WingName(side);
        // The right-hand factor acts first: the wing rakes about its own spar, and the raked wing
        // is then lifted and swept.
        clip.RotateBy(wing, [&](float t) {
            return Euler(0, side.Sign * pose.Sweep, side.Sign * (pose.Lift + pose.Sway * wave(t))) *
                   Euler(-pose.Rake, 0, 0);
        });
        clip.Scale(wing, {{0, Vec3{pose.Size}}});
        for (int i = 0; i < std::ssize(kBlades); ++i) {
            clip.RotateBy(wing + "/" + BladeName(i), [&](float t) {
                // Each blade sways 0.1 s after the one before it, so a ripple runs down the fan.
                // With `Fan` at 0 the droop vanishes and the blades lie along the spar; at 0.7 the
                // last one droops 53.2 degrees.
                return Euler(0, 0, side.Sign * (pose.Sway * wave(t - 0.1f * (i + 2)) - pose.Fan * kBlades[i].Droop));
            });
        }
        ClipBuilder::Keys<Vec3> flicker;
        for (int i = 0; i <= 2 * kFlickers; ++i) {
            // Odd keys are at full length and even ones shorter, between 0.8 and 0.92. Keys 0 and
            // 38 both come to 0.8, so the loop closes without a jump.
            const float strength = i % 2 ? 1 : 0.8f + 0.06f * (i % kFlickers % 3);
            flicker.push_back({kSeconds * i / (2 * kFlickers), {1, pose.Flame * strength, 1}});
        }
        clip.Scale(FlameName(side), flicker);
    }
    return clip.Loop();
}

Graph WingsGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("JetWings");
        LayerBuilder& wings = builder.Bools({"Flying", "Sprint"}).Layer("Wings");
        for (const WingPose& pose : {kFolded, kSpread, kSwept}) wings.State(pose.Name, PoseClip(pose));
        // For any setting of the bools exactly one of these three conditions holds. "Sprint" has
        // no effect while "Flying" is off.
        wings.FromAny().To(kFolded.Name).When(Not("Flying")).Fade(0.2f);
        wings.FromAny().To(kSpread.Name).When(Is("Flying"), Not("Sprint")).Fade(0.3f);
        wings.FromAny().To(kSwept.Name).When(Is("Flying"), Is("Sprint")).Fade(0.3f);
        return builder.Build();
    }();
    return graph;
}

}  // namespace

Animator& AddJetWings(const Skeleton& skeleton) {
    // The offset cancels the bone's resting place, so `kHinge` and `kJetNozzle` can be used here
    // as they are, in the model's space.
    Object& root = skeleton[HumanBone::Spine2].AddChild("JetWing", -RestJoint(HumanBone::Spine2));
    for (const Side& side : kSides) {
        const Vec3 mirror{side.Sign, 1, 1};
        const std::vector<MeshPtr>& meshes = WingMeshes(side);
        Object& wing = root.AddChild(WingName(side), kHinge * mirror);
        AddModel(wing, meshes.front(), HeroArmour());
        for (int i = 0; i < std::ssize(kBlades); ++i) {
            // The small step in z keeps the blades from lying in one plane when they are folded
            // over each other.
            const Vec3 pin{side.Sign * kBlades[i].Along, 0, 0.004f * i};
            AddModel(wing.AddChild(BladeName(i), pin), meshes[i + 1], HeroArmour());
        }
        // A child of the root and not of the wing, so the flame stays in its nozzle while the wing
        // sweeps and shrinks.
        Object& flame = root.AddChild(FlameName(side), kJetNozzle * mirror, Euler(0, 0, side.Sign * kJetSplay));
        AddModel(flame, FlameMesh(), LuminousMaterial()).CastsShadows = false;
    }
    // Sets the folded pose at once, without waiting for the animator. The clip addresses children
    // by name, so they must exist by now.
    static const Clip folded = PoseClip(kFolded);
    folded->ApplyTo(root, 0);
    return root.Add<Animator>(WingsGraph());
}

}  // namespace Content
