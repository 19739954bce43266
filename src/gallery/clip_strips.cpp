#include "gallery/clip_strips.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include "content/art/kit/painting.h"
#include "content/art/palette.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/skeleton.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/application.h"

namespace Gallery {

namespace {

using namespace Content;
using enum HumanBone;

constexpr int kFrames = 10;
constexpr Int2 kCell{190, 220};
constexpr float kPixelsPerMetre = 88;
constexpr float kGroundLine = 14;
constexpr float kViewHeadings[] = {160, -90};  ///< From the bottom row up.

/// A rod from a bone's joint, with its far end along the bone's axes. Right limbs stand for both sides.
struct Rod {
    HumanBone Bone;
    Vec3 End;
    float Thickness;
};
constexpr Rod kTrunk[] = {{Hips, {0, 0.08f, 0}, 0.25f},   {Spine, {0, 0.14f, 0}, 0.22f},
                          {Spine1, {0, 0.14f, 0}, 0.25f}, {Spine2, {0, 0.06f, 0}, 0.29f},
                          {Neck, {0, 0.08f, 0}, 0.1f},    {Head, {0, 0.13f, 0.02f}, 0.19f}};
constexpr Rod kLimbs[] = {{RightArm, {0, -0.3f, 0}, 0.1f},     {RightForeArm, {0, -0.27f, 0}, 0.08f},
                          {RightHand, kFistCentre, 0.08f},     {RightUpLeg, {0, -0.44f, 0}, 0.15f},
                          {RightLeg, {0, -0.43f, 0}, 0.11f},   {RightFoot, {0, -0.05f, 0.13f}, 0.07f},
                          {RightToeBase, {0, 0, 0.07f}, 0.05f}};
constexpr int kBonesInLimb = 4;

struct Stroke {
    Vec3 From, To;
    float Thickness;
    Color Paint;
};

void DrawFigure(Painting& sheet, const Skeleton& skeleton, float heading, Vec2 origin) {
    const Quat toView = Yaw(-heading);
    std::vector<Stroke> strokes;
    const auto add = [&](HumanBone bone, const Rod& rod, Color paint) {
        strokes.push_back(
            {toView * skeleton[bone].Position(), toView * skeleton[bone].PointToWorld(rod.End), rod.Thickness, paint});
    };
    for (const Rod& rod : kTrunk) add(rod.Bone, rod, rod.Bone == Head ? Palette::Peach : Palette::Teal);
    for (const Rod& rod : kLimbs) {
        add(rod.Bone, rod, Palette::Amber);
        add(static_cast<HumanBone>(static_cast<int>(rod.Bone) - kBonesInLimb), rod, Palette::Blue);
    }
    std::ranges::stable_sort(strokes, std::greater{}, [](const Stroke& stroke) { return stroke.From.z + stroke.To.z; });
    for (const auto& [from, to, thickness, paint] : strokes) {
        sheet.Line(origin + Vec2(from) * kPixelsPerMetre, origin + Vec2(to) * kPixelsPerMetre,
                   thickness * kPixelsPerMetre, paint);
    }
}

Painting DrawStrip(const AnimationClip& clip, Object& model, const Skeleton& skeleton) {
    Painting sheet(kCell.x * kFrames, kCell.y * std::ssize(kViewHeadings), Palette::White);
    for (int frame = 0; frame < kFrames; ++frame) {
        clip.ApplyTo(model, static_cast<float>(frame) / (clip.Loops ? kFrames : kFrames - 1));
        for (int row = 0; row < std::ssize(kViewHeadings); ++row) {
            const Vec2 halfCell{kCell.x / 2, 0};
            const Vec2 origin = Vec2(kCell * Int2{frame, row}) + halfCell + Vec2{0, kGroundLine};
            sheet.Line(origin - halfCell, origin + halfCell, 1, Palette::Slate);
            DrawFigure(sheet, skeleton, kViewHeadings[row], origin);
        }
    }
    return sheet;
}

void Save(const Painting& sheet, const std::filesystem::path& file) {
    constexpr int kChannels = 4;
    const int rowBytes = sheet.Width() * kChannels;
    const std::uint8_t* topRow = sheet.Bytes().data() + rowBytes * (sheet.Height() - 1);
    if (!stbi_write_png(file.c_str(), sheet.Width(), sheet.Height(), kChannels, topRow, -rowBytes)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace

void WriteClipStrips(const std::filesystem::path& folder, std::string_view filter) {
    Application app;
    Object& model = Object::Create("Figure");
    const Skeleton skeleton = BuildSkeleton(model);
    std::filesystem::create_directories(folder);
    for (const Graph& graph : {HeroGraph({}).Build(), WakeUpGraph()}) {
        for (const AnimatorGraph::BoundClip& bound : graph->Clips) {
            const AnimationClip& clip = *bound.Source;
            if (clip.Name.find(filter) != std::string::npos)
                Save(DrawStrip(clip, model, skeleton), folder / (clip.Name + ".png"));
        }
    }
}

}  // namespace Gallery
