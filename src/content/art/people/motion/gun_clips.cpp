/*
 * Turns a table of gun styles into carry, aim, shoot and recharge clips, and adds one style
 * without a gun. MakeHandling twists the guard stance for each style, and HoldingGun places both
 * fists from the right grip, so the left hand stays with the gun as it kicks or dips. GunHandlings
 * builds the set once and hands out a view of it.
 */
#include "content/art/people/motion/gun_clips.h"

#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"

namespace Content {

namespace {

struct GunStyle {
    const char* Name;
    int FirstType, LastType;
    float Blade;     ///< Degrees by which the chest is turned to the right.
    Vec3 Grip;       ///< The right fist while aiming.
    Vec3 Support;    ///< The left fist, along the gun's axes from the grip.
    float Kick;      ///< Metres of recoil.
    float Climb;     ///< Degrees of the muzzle's rise.
    Vec3 CarryGrip;  ///< Zero for a gun that is carried in one hand.
    Vec3 CarryAngles;
};

// The type ranges follow on without gap or overlap: 0 to 1, 2 to 6, 7, 8, then kFireEyes at 9.
constexpr GunStyle kGunStyles[] = {
    {"Pistol", 0, 1, 6, {0.08f, 1.42f, 0.7f}, {-0.045f, -0.03f, 0}, 0.05f, 14, {}, {}},
    {"Rifle", 2, 6, 38, {0.16f, 1.33f, 0.3f}, {-0.02f, 0.02f, 0.28f}, 0.04f, 4, {0.14f, 1.13f, 0.22f}, {18, -52, 0}},
    {"Rocket", 7, 7, 28, {0.2f, 1.38f, 0.28f}, {-0.02f, 0, 0.24f}, 0.07f, 7, {0.22f, 1.36f, 0.24f}, {-14, -6, 0}},
    {"Minigun", 8, 8, 36, {0.25f, 1.0f, 0.08f}, {-0.06f, 0.12f, 0.34f}, 0.02f, 1, {0.23f, 1.02f, 0.1f}, {8, -30, 0}},
};
constexpr int kFireEyes = 9;
constexpr Vec3 kBeltPouch{0.2f, 1.0f, 0.1f};
constexpr Vec3 kMagazineFromGrip{-0.02f, -0.12f, 0.08f};

/// `leftFist` is along the gun's axes from the grip.
BodyPose HoldingGun(const BodyPose& body, Vec3 grip, Vec3 angles, Vec3 leftFist) {
    // For the aimed rifle this gives (0.14, 1.35, 0.58). The left arm's x runs outward, so it is
    // passed as -0.14, and the yaw changes sign with it.
    const Vec3 left = grip + Euler(angles) * leftFist;
    return body.Arms(Holding({-left.x, left.y, left.z}, {angles.x - 15, -angles.y - 35, -25}),
                     Holding(grip, angles).Flared(10));
}

Clip RecoilClip(const std::string& name, const BodyPose& aiming, const BodyPose& kicked) {
    // The aim is keyed at both 0.7 and 1, so the gun rests before the loop starts again from the
    // same pose.
    return KeyedClip(name + "Shoot", {{0, aiming}, {0.1f, kicked, Easing::Out}, {0.7f, aiming}, {1, aiming}}).Loop();
}

GunHandling MakeHandling(const GunStyle& style) {
    const std::string name = style.Name;
    // The chest turns relative to hips that already face 26 degrees right: a rifle's 38 becomes 12
    // here, a pistol's 6 becomes -20.
    const BodyPose body = GuardStance().Chest({2, style.Blade - 26, 0}).Head({4, 0, -4});
    const BodyPose aiming = HoldingGun(body, style.Grip, kZero, style.Support);
    // Negative pitch raises the muzzle. A rifle goes back 0.04 m, up 4 * 0.002 = 0.008 m and tips
    // by 4 degrees.
    const BodyPose kicked =
        HoldingGun(body.Nudged(kZero, {-style.Kick * 60, style.Kick * 50, 0}),
                   style.Grip + Vec3{0, style.Climb * 0.002f, -style.Kick}, {-style.Climb, 0, 0}, style.Support);

    // The cap only lowers: a minigun held at 1.0 stays there.
    const Vec3 lowered{0.12f, std::min(style.Grip.y, 1.24f), 0.3f};
    const auto loading = [&](Vec3 leftFist) {
        return HoldingGun(body.Head({24, 0, 0}), lowered, {-24, -24, -18}, leftFist);
    };
    const BodyPose atMagazine = loading(kMagazineFromGrip);
    // The left hand goes to the pouch, comes up below the magazine, pushes it home with a small
    // jolt, touches the support and returns, so the loop closes.
    const Clip recharge = KeyedClip(name + "Recharge", {{0, atMagazine},
                                                        {0.3f, atMagazine.LeftArm(Holding(kBeltPouch, {70, 0, 0}))},
                                                        {0.62f, loading(kMagazineFromGrip + kDown * 0.08f)},
                                                        {0.72f, atMagazine.Nudged(kZero, {-2, 0, 0}), Easing::In},
                                                        {0.9f, loading(style.Support)},
                                                        {1.1f, atMagazine}})
                              .Loop();

    const BodyPose carrying =
        HoldingGun(BodyPose().Chest({4, 14, 0}), style.CarryGrip, style.CarryAngles, style.Support);
    // An exactly zero CarryGrip, as the pistol has, yields the null clip.
    const Clip carry = style.CarryGrip == kZero ? nullptr : HeldClip(name + "Carry", carrying).Build();
    return {name,
            style.FirstType,
            style.LastType,
            carry,
            HeldClip(name + "Aim", aiming),
            RecoilClip(name, aiming, kicked),
            recharge};
}

/// No gun: braced, fists drawn back, glaring.
GunHandling FireEyesHandling() {
    const BodyPose glaring = GuardStance().Chest({4, -24, 0}).Arms(Swung(-30, 70, 0.2f).Flared(20));
    const Clip aim = HeldClip("FireEyesAim", glaring);
    return {"FireEyes", kFireEyes, kFireEyes,
            nullptr,    aim,       RecoilClip("FireEyes", glaring, glaring.Nudged(kZero, {-3, 0, 0})),
            aim};
}

}  // namespace

std::span<const GunHandling> GunHandlings() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<GunHandling> handlings = [] {
        std::vector<GunHandling> made;
        for (const GunStyle& style : kGunStyles) made.push_back(MakeHandling(style));
        made.push_back(FireEyesHandling());
        return made;
    }();
    return handlings;
}

}  // namespace Content
