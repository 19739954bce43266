/*
 * Builds body parts as shapes and binds them to the resting skeleton. Level sections become rings
 * of points, and `Flesh` joins each ring to the next with triangles. A finished part then gets one
 * bone or a chain of them from a binding function. Right-hand parts are bound first and mirrored
 * last, because the mirror step translates bone numbers from right to left.
 */
#include "content/art/people/anatomy.h"

namespace Content {
namespace {

using enum HumanBone;

constexpr float kSoftCrease = 65;  ///< Degrees.

std::vector<ChainLink> Chain(std::initializer_list<HumanBone> bones) {
    std::vector<ChainLink> chain;
    for (const HumanBone bone : bones) chain.push_back({BoneIndex(bone), RestJoint(bone)});
    return chain;
}

// Relies on the order of `HumanBone`: each left limb comes directly before its right one, with as
// many bones in a leg as in an arm. With four bones to a limb, right bone n becomes n - 4; spine,
// head and left bones come back unchanged.
int LeftTwin(int bone) {
    constexpr int kBonesInLimb = BoneIndex(RightShoulder) - BoneIndex(LeftShoulder);
    const bool inArm = bone >= BoneIndex(RightShoulder) && bone <= BoneIndex(RightHand);
    return inArm || bone >= BoneIndex(RightUpLeg) ? bone - kBonesInLimb : bone;
}

/// The first point is at the middle of the front.
Ring RingOf(const Section& section, float x, int sides, float squareness) {
    // The exponent is 1 at squareness 2, a plain ellipse, and 2/3 at 3, where 0.71 on the diagonal
    // swells to 0.79. `abs` and `Sign` are needed because `pow` of a negative base with a
    // fractional exponent is not a number.
    const auto bulge = [&](float v) { return Sign(v) * std::pow(std::abs(v), 2 / squareness); };
    Ring ring{.Tint = section.Tint};
    for (int i = 0; i < sides; ++i) {
        const float angle = kTau * i / sides;
        const Vec2 round{bulge(std::sin(angle)), bulge(std::cos(angle))};
        // Full at the middle of the front or back and zero at the flanks, so a cut stays level at
        // the sides. A negative dip lifts the middle instead.
        const float dip = (round.y > 0 ? section.Dip.x : section.Dip.y) * (1 - std::abs(round.x));
        ring.Points.emplace_back(x + round.x * section.Radii.x, section.Y - dip, section.Z + round.y * section.Radii.y);
    }
    return ring;
}

}  // namespace

Shape Flesh(std::span<const Section> sections, float x, int sides, float squareness) {
    Shape skin;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        const Ring from = RingOf(sections[i], x, sides, squareness), to = RingOf(sections[i + 1], x, sides, squareness);
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            // With 8 sides, points 2 and 6 are the outermost; panels 1, 2, 5 and 6 touch them and
            // count as flank.
            const bool isFlank = side % (sides / 2) == sides / 4 || next % (sides / 2) == sides / 4;
            const Color tint = isFlank ? sections[i].Flank.value_or(from.Tint) : from.Tint;
            // A ring without radii is a single point, where one of the panel's two triangles would
            // have no area and is left out.
            if (sections[i].Radii != Vec2{}) skin.Triangle(from.Points[side], from.Points[next], to.Points[next], tint);
            if (sections[i + 1].Radii != Vec2{})
                skin.Triangle(from.Points[side], to.Points[next], to.Points[side], tint);
        }
    }
    return skin.Smooth(kSoftCrease);
}

Shape Fist(Color palm, Color fingers) {
    const Section kPalm[] = {{-0.108f, {}, 0.008f, palm},
                             {-0.098f, {0.024f, 0.05f}, 0.008f, palm},
                             {-0.04f, {0.031f, 0.05f}, 0.006f, palm},
                             {0.01f, {0.027f, 0.033f}, 0, palm}};
    Shape hand = Flesh(kPalm, 0.004f, 8, 3);
    for (int finger = 0; finger < 4; ++finger) {
        const float z = 0.045f - 0.0245f * finger, shorter = 0.004f * std::abs(finger - 1);
        hand.Add(Tube({{{0.012f, shorter - 0.09f, z}, 0.015f},
                       {{-0.002f, shorter - 0.126f, z}, 0.015f},
                       {{-0.036f, shorter - 0.118f, z}, 0.014f},
                       {{-0.036f, shorter - 0.084f, z}, 0.012f}},
                      fingers, 4)
                     .Smooth(100));
    }
    hand.Add(Tube({{{-0.004f, -0.025f, 0.03f}, 0.021f},
                   {{-0.024f, -0.06f, 0.066f}, 0.017f},
                   {{-0.042f, -0.102f, 0.056f}, 0.013f}},
                  fingers, 5));
    return BoundTo(RightHand, hand.Move(RestJoint(RightHand)));
}

Shape Shoe(Color upper, Color toeCap, Color sole) {
    constexpr float kSole = 0.024f;
    const auto arch = [](float z, float halfWidth, float top, Color tint) {
        return Ring::AtZ(
            z, Symmetric({{halfWidth, kSole}, {halfWidth * 0.92f, Lerp(kSole, top, 0.62f)}, {halfWidth * 0.45f, top}}),
            tint);
    };
    Shape shoe = Loft({arch(-0.074f, 0.026f, 0.085f, upper), arch(-0.05f, 0.048f, 0.125f, upper),
                       arch(0.04f, 0.053f, 0.135f, upper), arch(0.125f, 0.059f, 0.082f, toeCap),
                       arch(0.175f, 0.05f, 0.068f, toeCap), arch(0.204f, 0.026f, 0.045f, toeCap)},
                      kSoftCrease);
    const auto tread = [&](float z, float halfWidth) {
        return Ring::AtZ(z, Corners({-halfWidth, 0, 2 * halfWidth, kSole}), sole);
    };
    shoe.Add(Loft({tread(-0.08f, 0.03f), tread(-0.052f, 0.053f), tread(0.04f, 0.056f), tread(0.125f, 0.064f),
                   tread(0.178f, 0.055f), tread(0.211f, 0.029f)}));
    // The shoe bends here: weight passes from foot to toes over 6 cm, half and half at the joint.
    const float ball = RestJoint(RightToeBase).z;
    return shoe.Move({RestJoint(RightFoot).x, 0, 0}).BindEach([&](Vec3 at) {
        return SkinWeights::Between(BoneIndex(RightFoot), BoneIndex(RightToeBase),
                                    InverseLerp(ball - 0.03f, ball + 0.03f, at.z));
    });
}

Shape BoundTo(HumanBone bone, Shape part) { return part.Bind(BoneIndex(bone)); }

Shape BoundToTrunk(Shape part) { return part.BindChain(Chain({Hips, Spine, Spine1, Spine2}), 0.06f); }

Shape BoundToArm(Shape part) { return part.BindChain(Chain({RightArm, RightForeArm, RightHand}), 0.04f); }

Shape BoundToLeg(Shape part) {
    auto leg = Chain({Hips, RightUpLeg, RightLeg, RightFoot});
    // Puts the first link straight above the thigh joint, so the chain enters the leg vertically
    // rather than slanting in from the hips.
    leg.front().Joint = RestJoint(RightUpLeg) + kUp;
    return part.BindChain(leg, 0.06f);
}

void AddBothSides(Shape& body, const Shape& rightPart) { body.AddPair(rightPart, LeftTwin); }

}  // namespace Content
