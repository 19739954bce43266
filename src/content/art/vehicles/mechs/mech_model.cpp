/*
 * Builds the walking machines: a wide-bodied spider, and a two-podded cab for the other kinds.
 * MeshesOf shapes five meshes per kind and keeps them, and AddMechModel hangs them as a chain from
 * pelvis to thigh, shin and foot, with the torso on the pelvis too. The leg meshes hang down from
 * their upper joint by the style's lengths, the same lengths that SolveLeg and the child offsets
 * use, so a leg's joints meet in its starting pose. The gun and launcher shapes are made apart,
 * along +z.
 */
#include "content/art/vehicles/mechs/mech_model.h"

#include <map>

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/vehicles/mechs/mech_motion.h"

namespace Content {
namespace {

using namespace Palette;

struct MechMeshes {
    MeshPtr Pelvis, Torso, Thigh, Shin, Foot;
};

// Lays a part that is centred along y between two points: it turns up to their direction, then
// moves to the midpoint. The part is not stretched, so its own length decides how much of the gap
// it fills, and the two points must differ to give a direction.
Shape Along(Shape part, Vec3 from, Vec3 to) {
    return part.Turn(FromToRotation(kUp, Normalized(to - from))).Move((from + to) / 2.0f);
}

Shape BigfootTorso(const MechStyle& s) {
    Shape cab =
        Ellipsoid({1.25f, 0.8f, 1.45f}, s.Hull, 14).Cut([](const ShapeVertex& v) { return v.Position.y < -0.5f; });
    cab.Add(BevelledBox({1.9f, 0.5f, 1.9f}, 0.1f, s.Frame).Move({0, -0.45f, -0.05f}));
    cab.Add(Ellipsoid({0.82f, 0.42f, 0.62f}, DarkGlass, 12).Move({0, 0.3f, 0.88f}));
    cab.Add(BevelledBox({1.75f, 0.22f, 1.6f}, 0.08f, s.Plates).Move({0, 0.72f, -0.2f}));
    cab.Add(Box({0.3f, 0.05f, 1.4f}, s.Lamp).Move({0, 0.85f, -0.2f}));
    cab.Add(Cylinder(0.13f, 0.12f, s.Lamp).Turn(90, 0, 0).Move({0, -0.15f, 1.42f}));
    // Side pods, whose barrels the arm guns carry on.
    for (const float side : {-1.0f, 1.0f}) {
        // The pod's front is at 0.1 + 0.725 = 0.825. The gun mounts in AddMechModel are at the
        // same x and at z = 0.8, just inside it.
        cab.Add(BevelledBox({0.55f, 0.65f, 1.45f}, 0.12f, s.Plates).Move({side * 1.55f, 0, 0.1f}));
        cab.Add(Beam({side * 1.05f, 0, -0.2f}, {side * 1.3f, 0, -0.2f}, {0.3f, 0.3f}, s.Frame));
        cab.Add(Box({0.58f, 0.08f, 1.2f}, s.Lamp).Move({side * 1.55f, 0.34f, 0.15f}));
    }
    // Exhausts behind the cab.
    for (const float side : {-0.45f, 0.45f})
        cab.Add(Rod({side, 0.2f, -1.35f}, {side, 1.05f, -1.5f}, 0.1f, 0.08f, s.Frame));
    // Smoothing comes last, when the parts are joined, so that it covers the whole cab.
    return cab.Smooth(40);
}

Shape SpiderTorso(const MechStyle& s) {
    // The turret's front is its backward axis, for it faces the camera.
    Shape turret = Lathe({{0, 0}, {0.95f, 0}, {0.9f, 0.3f}, {0.6f, 0.6f}, {0, 0.68f}}, s.Plates, 14);
    turret.Add(Ellipsoid({0.32f, 0.18f, 0.3f}, DarkGlass, 10).Move({0, 0.42f, -0.55f}));
    // The housings end at z = -0.45 - 0.4 = -0.85, which is exactly where AddMechModel puts the
    // spider's gun mounts.
    for (const float side : {-0.55f, 0.55f})
        turret.Add(BevelledBox({0.35f, 0.35f, 0.8f}, 0.08f, s.Hull).Move({side, 0.25f, -0.45f}));
    turret.Add(Box({0.9f, 0.06f, 0.2f}, s.Lamp).Move({0, 0.5f, -0.4f}));
    return turret;
}

Shape Pelvis(const MechStyle& s) {
    if (s.Kind == MechKind::Spider) {
        Shape body = Ellipsoid({1.55f, 0.55f, 1.85f}, s.Hull, 14);
        body.Add(BevelledBox({2.1f, 0.25f, 2.3f}, 0.1f, s.Plates).Move({0, 0.3f, 0}));
        body.Add(Ellipsoid({0.9f, 0.35f, 1.1f}, s.Frame, 10).Move({0, -0.3f, 0}));
        for (const float z : {-0.7f, 0.0f, 0.7f}) body.Add(Box({2.2f, 0.05f, 0.12f}, s.Lamp).Move({0, 0.44f, z}));
        // The balls cover the hip joints. They use the same leg.Hip at which AddMechModel hangs
        // the thighs, so pelvis and legs stay together when a hip is moved in the style.
        for (const MechLeg& leg : s.Legs()) body.Add(Ball(0.28f, s.Frame).Move(leg.Hip));
        return body;
    }
    Shape pelvis = BevelledBox({1.4f, 0.6f, 1.0f}, 0.12f, s.Frame);
    pelvis.Add(Cylinder(0.35f, 0.6f, s.Plates).Move({0, 0.45f, 0}));
    for (const MechLeg& leg : s.Legs()) pelvis.Add(Ball(0.34f, s.Plates).Move(leg.Hip));
    return pelvis;
}

Shape Thigh(const MechStyle& s) {
    const float a = s.Thigh;
    if (s.Kind == MechKind::Spider) {
        Shape femur = Limb(kZero, kDown * a, 0.2f, 0.15f, s.Frame);
        femur.Add(BevelledBox({0.22f, a * 0.7f, 0.34f}, 0.06f, s.Plates).Move(kDown * (a * 0.5f)));
        return femur;
    }
    Shape thigh = Limb(kZero, kDown * a, 0.3f, 0.22f, s.Frame);
    thigh.Add(BevelledBox({0.55f, a * 0.62f, 0.4f}, 0.1f, s.Hull).Move({0, -a * 0.45f, 0.14f}));
    // The rod stays 0.3 m clear of both joints, so the thigh must be longer than 0.6 m; at 1.6 m
    // it runs from -0.3 to -1.3.
    thigh.Add(Rod({0, -0.3f, -0.3f}, {0, -a + 0.3f, -0.25f}, 0.07f, 0.07f, Chrome));
    return thigh;
}

Shape Shin(const MechStyle& s) {
    const float b = s.Shin;
    if (s.Kind == MechKind::Spider) {
        // The ball at the origin is the knee. It is wider than the thigh's lower end and hides the
        // joint as the leg bends.
        Shape tibia = Ball(0.22f, s.Plates);
        tibia.Add(Limb(kZero, kDown * b, 0.15f, 0.05f, s.Hull));
        tibia.Add(Box({0.04f, b * 0.6f, 0.2f}, s.Lamp).Move({0, -b * 0.35f, 0}));
        return tibia;
    }
    Shape shin = Ball(0.3f, s.Plates);
    shin.Add(Limb(kZero, kDown * b, 0.25f, 0.17f, s.Frame));
    shin.Add(BevelledBox({0.42f, b * 0.55f, 0.3f}, 0.08f, s.Plates).Move({0, -b * 0.4f, 0.12f}));
    shin.Add(Along(Cylinder(0.06f, b * 0.7f, Chrome), {0, -0.2f, -0.24f}, {0, -b + 0.25f, -0.2f}));
    return shin;
}

Shape Foot(const MechStyle& s) {
    if (s.Kind == MechKind::Spider) return Lathe({{0, -0.12f}, {0.12f, -0.02f}, {0.06f, 0.08f}, {0, 0.1f}}, s.Frame, 8);
    // The origin is the ankle, with the sole below it and the three toes towards +z.
    Shape foot = Ball(0.2f, s.Frame);
    foot.Add(TaperedBox({0.85f, 1.25f}, {0.6f, 0.9f}, 0.24f, s.Frame).Move({0, -0.32f, 0.22f}));
    for (const float x : {-0.28f, 0.0f, 0.28f})
        foot.Add(TaperedBox({0.22f, 0.5f}, {0.12f, 0.2f}, 0.18f, s.Plates).Move({x, -0.32f, 0.95f}));
    foot.Add(TaperedBox({0.3f, 0.45f}, {0.15f, 0.2f}, 0.16f, s.Plates).Move({0, -0.32f, -0.55f}));
    return foot;
}

const MechMeshes& MeshesOf(const MechStyle& style) {
    // Keyed by kind, though colours and limb lengths are baked into the meshes as well: a second
    // style of the same kind would get the meshes of the first.
    static std::map<MechKind, MechMeshes> made;
    if (!made.contains(style.Kind)) {
        const Shape torso = style.Kind == MechKind::Spider ? SpiderTorso(style) : BigfootTorso(style);
        // The order has to follow the fields of MechMeshes. They share one type, so the compiler
        // would not notice a swap.
        made[style.Kind] = {ToMesh(Pelvis(style)), ToMesh(torso), ToMesh(Thigh(style)), ToMesh(Shin(style)),
                            ToMesh(Foot(style))};
    }
    return made[style.Kind];
}

Object& Part(Object& parent, std::string name, Vec3 at, const MeshPtr& mesh, Quat rotation = kNoRotation) {
    Object& part = parent.AddChild(std::move(name), at, rotation);
    AddModel(part, mesh, GlossyMaterial());
    return part;
}

}  // namespace

MechModel AddMechModel(Object& root, const MechStyle& style) {
    const MechMeshes& meshes = MeshesOf(style);
    MechModel model;
    model.Model = root.AddChild("Model", kZero, style.FacesBackward ? Yaw(180) : kNoRotation);
    // The pelvis carries the legs and the torso, so moving it moves the whole machine except the
    // Model object above it.
    model.Pelvis = Part(*model.Model, "Pelvis", kUp * style.SitHeight, meshes.Pelvis);
    for (int i = 0; i < style.LegCount; ++i) {
        const MechLeg& leg = style.Legs()[i];
        const std::string n = std::to_string(i);
        // The hip is measured from the pelvis but the foot from the ground, so the sitting height
        // is taken off first. With a height of 2, say, a foot at y = 0 becomes y = -2.
        const LegPose pose =
            SolveLeg(leg.Hip, leg.Foot - kUp * style.SitHeight, style.Thigh, style.Shin, style.KneeHint);
        Object& thigh = Part(*model.Pelvis, "Thigh" + n, leg.Hip, meshes.Thigh, pose.Thigh);
        // The shin starts at the thigh's lower end and inherits its turn, so pose.Shin is relative
        // to the thigh, as pose.Foot is to the shin.
        Object& shin = Part(thigh, "Shin" + n, kDown * style.Thigh, meshes.Shin, pose.Shin);
        Part(shin, "Foot" + n, kDown * style.Shin, meshes.Foot, pose.Foot);
    }

    const bool spider = style.Kind == MechKind::Spider;
    // The turret's guns point along its backward axis, for it turns its face to the camera; at rest they point ahead.
    const Quat aim = spider ? Yaw(180) : kNoRotation;
    model.Torso = Part(*model.Pelvis, "Torso", kUp * (spider ? 0.5f : 0.85f), meshes.Torso, aim);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const Vec3 at = spider ? Vec3{side * 0.55f, 0.25f, -0.85f} : Vec3{side * 1.55f, 0, 0.8f};
        // For the spider, the mount's half turn cancels the torso's: the gun's +z points along the
        // pelvis's +z at rest, while the mount still follows the torso when it turns.
        model.GunMounts[i] = model.Torso->AddChild(i == 0 ? "Left Gun" : "Right Gun", at, aim);
    }
    model.LauncherMount =
        model.Torso->AddChild("Launcher Mount", spider ? Vec3{0, 0.68f, 0.1f} : Vec3{0, 0.95f, -0.55f}, aim);
    // Given no turn of its own, so unlike the mounts it keeps the torso's axes, including the
    // spider's half turn.
    model.Cockpit = model.Torso->AddChild("Cockpit");
    return model;
}

// Built around the mount's origin with the barrels along +z, the way the mounts point. The last
// cylinder closes the muzzles, from z = 0.97 to 1.07.
Shape MechGunShape() {
    Shape gun = BevelledBox({0.34f, 0.34f, 0.5f}, 0.06f, Gunmetal);
    for (const float x : {-0.08f, 0.08f}) gun.Add(Rod({x, 0, 0.2f}, {x, 0, 1.05f}, 0.07f, 0.06f, Charcoal, 10));
    gun.Add(Cylinder(0.1f, 0.1f, Steel).Turn(90, 0, 0).Move({0, 0, 1.02f}));
    return gun;
}

Shape MechLauncherShape() {
    Shape pack = BevelledBox({1.0f, 0.6f, 0.9f}, 0.08f, Slate);
    for (const float x : {-0.24f, 0.24f})
        for (const float y : {-0.13f, 0.13f})
            pack.Add(Cylinder(0.1f, 0.06f, Charcoal).Turn(90, 0, 0).Move({x, y, 0.46f}));
    pack.Add(Box({1.02f, 0.08f, 0.5f}, Amber).Move({0, 0.26f, -0.1f}));
    return pack;
}

}  // namespace Content
