/*
 * Builds three rideable creatures under the hero, each a tree of rigid parts moved by gaits
 * computed from sine waves. One table of rows drives both halves of the work: Build makes a joint
 * and a mesh for each row, and GaitClip writes a rotation track for the same row, with PathOf
 * giving the path that ties the track to the joint. Names, parents and pivots must therefore agree
 * between the tables, the model functions and the clips. Meshes and graphs are made on first use
 * and kept for later mounts of the same kind.
 */
#include "content/art/people/mounts.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"

namespace Content {
namespace {

// Each mount is a few rigid parts, jointed where they swing, animated by gait clips of their own. Every part is
// modelled where it stands at rest, in the mount's space, with the mount's origin between its feet, facing +z.

struct Part {
    // Must be unique within a mount, because Build looks a parent up by its last name alone. The
    // endings Shin and Low also mark a knee for GaitClip.
    const char* Name;
    // A path from the mount's root, such as Body/LeftLeg. The parent's row must come before this
    // one, as Build adds joints in table order.
    const char* Parent;  ///< Empty for the mount's root.
    Vec3 Pivot;          ///< Where it turns, at rest.
    Vec3 Axis;           ///< What it swings about.
    float Walk, Run;     ///< Degrees of swing in each gait.
    // Added to the time, so a larger phase peaks sooner: at 0 the swing peaks a quarter of the way
    // through the stride, at 0.15 a tenth of the way.
    float Phase;         ///< Of the stride, from 0 to 1.
};

// The first row must be the body, since GaitClip bobs the joint named Body about the first row's
// pivot.
struct Mount {
    const char* Name;
    std::span<const Part> Parts;
    Shape (*Model)(std::string_view part);
    float Stride;  ///< Seconds of one walking stride.
    float Bob;     ///< Metres by which the body rises and falls in a stride.
};

constexpr Vec3 kPitch{1, 0, 0}, kRoll{0, 0, 1}, kYaw{0, 1, 0};

// clang-format off
constexpr Part kDinoParts[] = {
    {"Body",      "",           {0, 1.55f, 0},         kPitch, 3,  6,  0},
    {"Head",      "Body",       {0, 2.05f, 0.95f},     kPitch, 6,  9,  0.25f},
    {"Jaw",       "Body/Head",  {0, 2.3f, 1.2f},       kPitch, 0,  0,  0},
    {"Tail",      "Body",       {0, 1.7f, -0.55f},     kYaw,   8,  12, 0.5f},
    {"TailTip",   "Body/Tail",  {0, 1.6f, -1.65f},     kYaw,   14, 20, 0.65f},
    {"LeftLeg",   "Body",       {-0.32f, 1.5f, 0.05f}, kPitch, 28, 42, 0},
    {"LeftShin",  "Body/LeftLeg",  {-0.34f, 0.85f, 0.22f}, kPitch, 18, 30, 0.2f},
    {"RightLeg",  "Body",       {0.32f, 1.5f, 0.05f},  kPitch, 28, 42, 0.5f},
    {"RightShin", "Body/RightLeg", {0.34f, 0.85f, 0.22f},  kPitch, 18, 30, 0.7f},
};
// Diagonal legs share a phase, front left with back right, and the other pair is half a stride
// away. The lower front legs peak 0.15 of a stride before their upper legs, the lower back legs
// 0.15 after: 0.35 against 0.5, and 0.85 against 0, which wraps round.
constexpr Part kHorseParts[] = {
    {"Body",         "",                   {0, 1.2f, 0},            kPitch, 2,  4,  0},
    {"Neck",         "Body",               {0, 1.4f, 0.62f},        kPitch, 5,  9,  0.25f},
    {"Tail",         "Body",               {0, 1.38f, -0.78f},      kPitch, 6,  14, 0.5f},
    {"FrontLeft",    "Body",               {-0.16f, 1.05f, 0.55f},  kPitch, 24, 40, 0},
    {"FrontLeftLow", "Body/FrontLeft",     {-0.16f, 0.55f, 0.57f},  kPitch, 20, 36, 0.15f},
    {"FrontRight",   "Body",               {0.16f, 1.05f, 0.55f},   kPitch, 24, 40, 0.5f},
    {"FrontRightLow","Body/FrontRight",    {0.16f, 0.55f, 0.57f},   kPitch, 20, 36, 0.65f},
    {"BackLeft",     "Body",               {-0.16f, 1.08f, -0.55f}, kPitch, 22, 38, 0.5f},
    {"BackLeftLow",  "Body/BackLeft",      {-0.16f, 0.55f, -0.6f},  kPitch, 18, 30, 0.35f},
    {"BackRight",    "Body",               {0.16f, 1.08f, -0.55f},  kPitch, 22, 38, 0},
    {"BackRightLow", "Body/BackRight",     {0.16f, 0.55f, -0.6f},   kPitch, 18, 30, 0.85f},
};
// The wings share a phase but have opposite signs, so that both tips rise together instead of the
// pair tilting like a plank.
constexpr Part kDragonParts[] = {
    {"Body",      "",          {0, 1.5f, 0},          kPitch, 3,  5,  0},
    {"Head",      "Body",      {0, 1.75f, 1.05f},     kPitch, 5,  8,  0.2f},
    {"Tail",      "Body",      {0, 1.5f, -0.95f},     kPitch, 8,  12, 0.45f},
    {"LeftWing",  "Body",      {-0.32f, 1.78f, 0.3f}, kRoll,  -38, -50, 0},
    {"RightWing", "Body",      {0.32f, 1.78f, 0.3f},  kRoll,  38, 50, 0},
};
// clang-format on

constexpr Color kDinoHide = Palette::Olive, kDinoBelly = Palette::Sand, kDinoStripe = Palette::Pine;
constexpr Color kHorseCoat = Palette::Bark.Shaded(1.15f), kHorseMane = Palette::Hairs[0],
                kSaddle = Palette::Brick.Shaded(0.8f);
constexpr Color kDragonScale = Palette::Violet.Shaded(0.8f), kDragonBelly = Palette::Ochre,
                kDragonWing = Palette::Pink.Shaded(0.7f);

// The eyes sit at x on either side of the middle, in the mount's space like the head they are
// added to.
Shape Eyes(float x, float y, float z, float radius) {
    Shape eyes;
    for (const float side : {-1.0f, 1.0f}) eyes.Add(Ball(radius, Palette::Yellow, 6).Move({side * x, y, z}));
    return eyes;
}

// Whole names are tested first and the legs are what remains: Left at the start picks the side and
// Leg at the end the thigh. Another name that reached the end would come out as a shin.
Shape DinoPart(std::string_view part) {
    if (part == "Body") {
        Shape body = Ellipsoid({0.46f, 0.52f, 0.95f}, kDinoHide, 14).Turn(-12, 0, 0).Move({0, 1.68f, 0.22f});
        body.Add(Ellipsoid({0.36f, 0.3f, 0.7f}, kDinoBelly, 12).Turn(-12, 0, 0).Move({0, 1.5f, 0.32f}));
        for (int stripe = 0; stripe < 4; ++stripe) {
            const float z = 0.6f - 0.35f * stripe;
            body.Add(BevelledBox({0.5f, 0.06f, 0.14f}, 0.02f, kDinoStripe).Move({0, 2.15f - 0.06f * stripe, z}));
        }
        // The small forelimbs have no row in the table, so they ride stiffly with the body.
        for (const float side : {-1.0f, 1.0f}) {
            body.Add(Limb({side * 0.26f, 1.8f, 0.92f}, {side * 0.3f, 1.5f, 1.12f}, 0.07f, 0.035f, kDinoHide, 6));
        }
        // The neck belongs to the body. The head's pivot lies inside its upper end, which keeps
        // the seam covered while the head nods.
        return body.Add(Limb({0, 1.9f, 0.75f}, {0, 2.15f, 1.05f}, 0.3f, 0.22f, kDinoHide, 10));
    }
    if (part == "Head") {
        Shape head = Ellipsoid({0.26f, 0.26f, 0.5f}, kDinoHide, 12).Move({0, 2.42f, 1.38f});
        head.Add(Ellipsoid({0.05f, 0.04f, 0.2f}, kDinoStripe, 6).Move({0, 2.64f, 1.3f}));
        return head.Add(Eyes(0.2f, 2.5f, 1.45f, 0.045f));
    }
    if (part == "Jaw") {
        Shape jaw = Ellipsoid({0.2f, 0.08f, 0.42f}, kDinoBelly, 10).Move({0, 2.22f, 1.48f});
        // The two rows close in as they go forward, from 0.15 m off the middle at the back to 0.07
        // m at the front, to follow the narrowing jaw.
        for (int tooth = 0; tooth < 5; ++tooth) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 root{side * (0.15f - 0.02f * tooth), 2.28f, 1.25f + 0.1f * tooth};
                jaw.Add(Rod(root, root + kUp * 0.06f, 0.018f, 0, Palette::Cream, 4));
            }
        }
        return jaw;
    }
    // Ends at z -1.7, just past the start of the tip at -1.65, with the same radius of 0.18, so
    // that no gap opens when the tip swings.
    if (part == "Tail") return Limb({0, 1.72f, -0.4f}, {0, 1.6f, -1.7f}, 0.34f, 0.18f, kDinoHide, 10);
    if (part == "TailTip") return Limb({0, 1.6f, -1.65f}, {0, 1.42f, -2.9f}, 0.18f, 0.02f, kDinoHide, 8);
    const float side = part.starts_with("Left") ? -1.0f : 1.0f;
    // The thigh tapers to the very point and radius where the shin begins, which is also the
    // shin's pivot, so the knee stays closed as it bends.
    if (part.ends_with("Leg")) {
        Shape thigh = Ellipsoid({0.2f, 0.42f, 0.3f}, kDinoHide, 10).Move({side * 0.36f, 1.3f, 0.08f});
        return thigh.Add(Limb({side * 0.34f, 1.2f, 0.1f}, {side * 0.34f, 0.85f, 0.22f}, 0.17f, 0.12f, kDinoHide, 8));
    }
    Shape shin = Limb({side * 0.34f, 0.85f, 0.22f}, {side * 0.34f, 0.22f, -0.08f}, 0.12f, 0.07f, kDinoHide, 8);
    shin.Add(BevelledBox({0.2f, 0.1f, 0.42f}, 0.03f, kDinoHide.Shaded(0.9f)).Move({side * 0.34f, 0.06f, 0.1f}));
    // Half of each claw's sideways offset is added again at its point, which splays the outer two
    // and leaves the middle one straight.
    for (const float toe : {-0.06f, 0.0f, 0.06f}) {
        const Vec3 root{side * 0.34f + toe, 0.04f, 0.3f};
        shin.Add(Rod(root, root + Vec3{toe * 0.5f, -0.02f, 0.1f}, 0.025f, 0, Palette::Cream, 4));
    }
    return shin;
}

Shape HorsePart(std::string_view part) {
    if (part == "Body") {
        Shape body = Ellipsoid({0.3f, 0.34f, 0.82f}, kHorseCoat, 14).Move({0, 1.22f, 0});
        body.Add(BevelledBox({0.56f, 0.08f, 0.5f}, 0.03f, kSaddle).Move({0, 1.54f, 0.05f}));
        body.Add(BevelledBox({0.62f, 0.05f, 0.2f}, 0.02f, Palette::Ochre).Move({0, 1.5f, 0.05f}));
        return body;
    }
    // Neck, head, ears and mane are one rigid part, so the whole of it nods about the base of the
    // neck.
    if (part == "Neck") {
        Shape neck = Limb({0, 1.35f, 0.6f}, {0, 1.9f, 0.95f}, 0.19f, 0.12f, kHorseCoat, 10);
        neck.Add(Ellipsoid({0.11f, 0.13f, 0.32f}, kHorseCoat, 10).Turn(35, 0, 0).Move({0, 1.82f, 1.17f}));
        neck.Add(Ellipsoid({0.09f, 0.08f, 0.08f}, kHorseMane, 6).Move({0, 1.66f, 1.4f}));
        neck.Add(Eyes(0.1f, 1.93f, 1.08f, 0.025f));
        for (const float side : {-1.0f, 1.0f}) {
            neck.Add(Rod({side * 0.06f, 2.0f, 0.93f}, {side * 0.08f, 2.13f, 0.9f}, 0.03f, 0, kHorseCoat, 4));
        }
        return neck.Add(
            Tube({{{0, 1.45f, 0.52f}, 0.05f}, {{0, 1.8f, 0.78f}, 0.07f}, {{0, 2.04f, 0.92f}, 0.03f}}, kHorseMane, 6)
                .Move({0, 0.06f, -0.06f}));
    }
    if (part == "Tail") {
        return Tube({{{0, 1.38f, -0.78f}, 0.06f}, {{0, 1.2f, -0.98f}, 0.09f}, {{0, 0.7f, -1.0f}, 0.02f}}, kHorseMane,
                    6);
    }
    // Left stands inside names such as FrontLeftLow, so it is searched for rather than tested at
    // the start.
    const float side = part.find("Left") != std::string_view::npos ? -1.0f : 1.0f;
    const float z = part.starts_with("Front") ? 0.55f : -0.55f;
    if (!part.ends_with("Low")) {
        return Limb({side * 0.16f, 1.15f, z}, {side * 0.16f, 0.55f, z + (z > 0 ? 0.02f : -0.05f)}, 0.12f, 0.06f,
                    kHorseCoat, 8);
    }
    // Must equal the lower end of the upper leg above and the z of the Low pivots in the table:
    // 0.57 in front, -0.6 behind.
    const float knee = z + (z > 0 ? 0.02f : -0.05f);
    Shape shin = Limb({side * 0.16f, 0.55f, knee}, {side * 0.16f, 0.12f, z}, 0.055f, 0.045f, kHorseCoat, 8);
    shin.Add(Limb({side * 0.16f, 0.22f, z}, {side * 0.16f, 0.1f, z}, 0.05f, 0.055f, Palette::White, 8));
    return shin.Add(Cylinder(0.06f, 0.1f, Palette::Charcoal, 8).Move({side * 0.16f, 0, z}));
}

// Modelled as the right wing, with its root at the origin and its span along +x; a sign of -1
// mirrors it into the left one.
Shape Membrane(float sign) {
    const Outline wing{{0, -0.1f},   {0.5f, -0.35f}, {1.4f, -0.55f}, {2.2f, -0.2f},
                       {1.9f, 0.1f}, {1.2f, 0.18f},  {0.4f, 0.16f},  {0, 0.12f}};
    Shape membrane = Extrusion(wing, 0.025f, kDragonWing).Turn(90, 0, 0);
    membrane.Add(Rod({0, 0, 0}, {2.2f, 0, 0.2f}, 0.05f, 0.01f, kDragonScale, 6));
    return membrane.Scale({sign, 1, 1});
}

Shape DragonPart(std::string_view part) {
    if (part == "Body") {
        Shape body = Ellipsoid({0.42f, 0.4f, 1.1f}, kDragonScale, 14).Move({0, 1.5f, 0});
        body.Add(Ellipsoid({0.34f, 0.26f, 0.9f}, kDragonBelly, 12).Move({0, 1.34f, 0.05f}));
        // The spines follow the arch of the back: the middle one stands highest, at 1.88, and the
        // end ones at 1.84.
        for (int spine = 0; spine < 5; ++spine) {
            const Vec3 root{0, 1.88f - 0.02f * std::abs(spine - 2), 0.6f - 0.3f * spine};
            body.Add(Rod(root, root + Vec3{0, 0.16f, -0.08f}, 0.05f, 0, kDragonBelly, 4));
        }
        // The four tucked legs are part of the body and do not swing in flight.
        for (const float side : {-1.0f, 1.0f}) {
            for (const float z : {0.6f, -0.55f}) {
                body.Add(Limb({side * 0.28f, 1.3f, z}, {side * 0.32f, 1.0f, z - 0.15f}, 0.11f, 0.06f, kDragonScale, 6));
            }
        }
        return body.Add(Limb({0, 1.6f, 0.8f}, {0, 1.8f, 1.15f}, 0.26f, 0.18f, kDragonScale, 10));
    }
    if (part == "Head") {
        Shape head = Ellipsoid({0.2f, 0.2f, 0.42f}, kDragonScale, 12).Move({0, 1.86f, 1.45f});
        head.Add(Ellipsoid({0.15f, 0.06f, 0.3f}, kDragonBelly, 10).Move({0, 1.74f, 1.55f}));
        for (const float side : {-1.0f, 1.0f}) {
            head.Add(Rod({side * 0.1f, 2.0f, 1.3f}, {side * 0.16f, 2.15f, 1.05f}, 0.04f, 0, Palette::Cream, 5));
        }
        return head.Add(Eyes(0.15f, 1.94f, 1.58f, 0.035f));
    }
    if (part == "Tail") {
        Shape tail = Limb({0, 1.5f, -0.9f}, {0, 1.35f, -2.5f}, 0.24f, 0.03f, kDragonScale, 10);
        return tail.Add(Extrusion({{-0.16f, 0}, {0, 0.12f}, {0.16f, 0}, {0, -0.22f}}, 0.03f, kDragonBelly)
                            .Turn(90, 0, 0)
                            .Move({0, 1.35f, -2.55f}));
    }
    // What is left is a wing. It is moved to exactly its pivot in the table, so that it beats
    // about its root.
    const float sign = part.starts_with("Left") ? -1.0f : 1.0f;
    return Membrane(sign).Move({sign * 0.32f, 1.78f, 0.3f});
}

constexpr Mount kDino{"Dinosaur", kDinoParts, DinoPart, 1.1f, 0.06f};
constexpr Mount kHorse{"Horse", kHorseParts, HorsePart, 0.9f, 0.04f};
constexpr Mount kDragon{"Dragon", kDragonParts, DragonPart, 1.2f, 0.1f};

// TailTip, whose parent is Body/Tail, gives Body/Tail/TailTip; Body, with no parent, stays Body.
// The result must match the tree that Build makes.
std::string PathOf(const Part& part) {
    return part.Parent[0] ? fmt::format("{}/{}", part.Parent, part.Name) : std::string(part.Name);
}

/// One stride, or one beat of the wings; `effort` 0 is standing and breathing.
Clip GaitClip(const Mount& mount, std::string name, float effort) {
    // Standing has no stride to time it, so one slow breath takes three seconds.
    const float seconds = effort > 0 ? mount.Stride : 3;
    ClipBuilder clip(std::move(name), seconds);
    for (const Part& part : mount.Parts) {
        // An effort above 1 takes the running swing. A horse's front leg swings 40 degrees at
        // effort 2, 24 at effort 1, and just under 2 at effort 0.
        const float swing = effort > 1 ? part.Run : effort > 0 ? part.Walk : part.Walk * 0.08f;
        // Knees bend one way only, so that a leg stands straight while it bears the weight.
        const std::string_view name = part.Name;
        const bool knee = name.ends_with("Shin") || name.ends_with("Low");
        clip.RotateBy(PathOf(part), [&, knee](float t) {
            // Runs through one whole cycle in the clip, whatever the phase.
            const float wave = std::sin(kTau * (t / seconds + part.Phase));
            return AngleAxis(swing * (knee ? std::max(wave, 0.0f) : wave), part.Axis);
        });
    }
    // At effort 2 the horse's body moves 0.08 m up and down from its rest, at 1 it moves 0.04, and
    // at 0 only 0.012.
    const float bob = mount.Bob * (effort > 0 ? effort : 0.3f);
    const Vec3 rest = mount.Parts.front().Pivot;  // The body's, which the clip places.
    // Two rises in each stride, one for each half in which a leg or a diagonal pair swings.
    clip.MoveBy("Body", [&](float t) { return rest + kUp * (bob * std::sin(2 * kTau * t / seconds)); });
    // The waves complete one or two whole cycles in the clip, so the last pose meets the first
    // without a jump.
    return clip.Loop();
}

// The jaw is widest at 0.25 s while the head is thrown back, then shuts as the head snaps down
// past level. Both are at rest at either end, so the bite can repeat for as long as "dobite"
// holds.
Clip BiteClip() {
    ClipBuilder clip("Bite", 0.6f);
    clip.Rotate("Body/Head/Jaw", {{0, kZero}, {0.25f, Vec3{28, 0, 0}}, {0.45f, kZero}, {0.6f, kZero}});
    clip.Rotate("Body/Head", {{0, kZero}, {0.25f, Vec3{-14, 0, 0}}, {0.4f, Vec3{12, 0, 0}}, {0.6f, kZero}});
    return clip.Loop();
}

Graph DinoGraph() {
    // Built on the first call only; later calls return a copy of this one.
    static const Graph graph = [] {
        GraphBuilder builder("Dinosaur");
        builder.Floats({"runspeed"}, 0.8f).Bools({"dowalk", "dobite"});
        LayerBuilder& body = builder.Layer("Body");
        body.State("Idle", GaitClip(kDino, "Idle", 0));
        body.State("Walk", GaitClip(kDino, "Walk", 1)).SpeedFrom("runspeed");
        body.From("Idle").To("Walk").When(Is("dowalk")).Fade(0.25f);
        body.From("Walk").To("Idle").When(Not("dowalk")).Fade(0.3f);
        // A layer of its own lets the dinosaur bite whether it stands or walks. The gaits give the
        // jaw no swing, so its movement comes from this layer.
        LayerBuilder& jaws = builder.Layer("Jaws").Mask({"Head"});
        jaws.State("Shut");
        jaws.State("Bite", BiteClip());
        jaws.From("Shut").To("Bite").When(Is("dobite")).Fade(0.1f);
        jaws.From("Bite").To("Shut").When(Not("dobite")).Fade(0.2f);
        return builder.Build();
    }();
    return graph;
}

Graph HorseGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("Horse");
        builder.Bools({"walk", "run"});
        LayerBuilder& body = builder.Layer("Body");
        body.State("Idle", GaitClip(kHorse, "Idle", 0));
        body.State("Walk", GaitClip(kHorse, "Walk", 1)).Speed(1.2f);
        body.State("Gallop", GaitClip(kHorse, "Gallop", 2)).Speed(1.8f);
        // The three conditions cover every mix of the two flags without overlapping, and "run"
        // wins when both are set. With the speeds above, a stride of 0.9 s takes 0.75 s at a walk
        // and 0.5 s at a gallop.
        body.FromAny().To("Gallop").When(Is("run")).Fade(0.25f);
        body.FromAny().To("Walk").When(Is("walk"), Not("run")).Fade(0.25f);
        body.FromAny().To("Idle").When(Not("walk"), Not("run")).Fade(0.3f);
        return builder.Build();
    }();
    return graph;
}

Graph DragonGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("Dragon");
        builder.Floats({"speed"}, 1);
        // Flying is the only state, so the wings need no flag to start them; one beat lasts 1.2 s
        // at the default speed.
        builder.Layer("Body").State("Fly", GaitClip(kDragon, "Fly", 1)).SpeedFrom("speed");
        return builder.Build();
    }();
    return graph;
}

// Walks the table once, hanging each joint under one made earlier, then hides the mount and gives
// its root the animator that plays the graph.
Animator& Build(Object& parent, const Mount& mount, Graph graph) {
    Object& root = parent.AddChild(mount.Name);
    for (const Part& part : mount.Parts) {
        const std::string_view parent = part.Parent;
        // Keeps the last name of the path: Body/Tail gives Tail. Without a slash, rfind returns
        // npos, and adding 1 wraps it to 0, which keeps the whole name.
        const Ref<Object> above = parent.empty() ? Ref(&root) : root.FindDeep(parent.substr(parent.rfind('/') + 1));
        Object& joint = above->AddChild(part.Name);
        // Pivots are in the mount's space, not the parent joint's, so each is placed through the
        // root however deep the joint lies.
        joint.SetPosition(root.PointToWorld(part.Pivot));
        // Keyed by mount as well as part, because the creatures share names such as Body and Tail.
        static std::map<std::pair<std::string, std::string>, MeshPtr> meshes;
        MeshPtr& mesh = meshes[{mount.Name, part.Name}];
        // Brings the pivot to the mesh's origin, so that turning the joint swings the part about
        // it.
        if (!mesh) mesh = ToMesh(mount.Model(part.Name).Move(-part.Pivot));
        AddModel(joint, mesh);
    }
    root.SetActive(false);
    return root.Add<Animator>(std::move(graph));
}

}  // namespace

Mounts AddMounts(Object& hero) {
    return {.Dino = Build(hero, kDino, DinoGraph()),
            .Horse = Build(hero, kHorse, HorseGraph()),
            .Dragon = Build(hero, kDragon, DragonGraph())};
}

}  // namespace Content
