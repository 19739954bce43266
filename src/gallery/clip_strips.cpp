/*
 * Poses a figure at even steps through an animation clip, photographs each step from each heading
 * and saves one contact sheet per clip. The clips are listed by animator graphs but applied
 * straight to the object, so the pose depends on the chosen share of the clip and not on playback.
 * `Write` does this for the hero, or hands over to `WriteMounts` for the creatures, where `Wings`
 * and `Holding` play no part.
 */
#include "gallery/clip_strips.h"

#include "content/art/people/hero_model.h"
#include "content/art/people/jet_wings.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/mounts.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/renderer.h"
#include "gallery/contact_sheet.h"
#include "gallery/studio.h"

namespace Gallery {
namespace {

using namespace Content;

// Holds a row of the default strip: eight pictures of 240 with seven gaps of 4 take 1948 pixels,
// and a ninth would not fit. With other sizes or counts, a heading's pictures may wrap or share a
// row with the next.
constexpr int kLeastPageWidth = 1960;
constexpr float kPitch = 10;
constexpr float kReach = 1.1f, kWingedReach = 1.35f;  ///< Metres from the hips that a picture shows.
constexpr int kUnfoldingFrames = 30;

// Builds the hero with his optional wings and weapon, then lets the application run for some
// frames before the first picture. Throws when `holding` names no template.
Object& ShowHero(Studio& studio, bool wings, const std::string& holding) {
    Object& hero = studio.Show([=](Object& root) {
        const Skeleton skeleton = AddHeroModel(root);
        if (wings) AddJetWings(skeleton);
        if (holding.empty()) return;
        const Template weapon = Template::Find(holding);
        if (!weapon) throw std::invalid_argument("No template is named " + holding);
        Object& held = weapon.BuildInto(AddHandPlaceholders(skeleton).Weapons->AddChild(holding));
        // Only its looks: a weapon without a wielder has nothing to do.
        for (const auto& part : held.GetAllInChildren<Component>(Inactive::Include)) {
            if (!part.As<Renderer>()) part->SetEnabled(false);
        }
    });
    // Has to be set before the frames below, during which the animator can act on it.
    if (wings) hero.GetInChildren<Animator>()->SetBool("Flying", true);
    for (int frame = 0; frame < kUnfoldingFrames; ++frame) Application::Current().Tick();
    return hero;
}

}  // namespace

void ClipStrips::WriteMounts(const std::filesystem::path& folder) const {
    constexpr float kMountReach = 2.6f;
    Studio studio(Int2{CellSize});
    Object& stable = studio.Show([](Object&) {});
    const Content::Mounts mounts = AddMounts(stable);
    std::filesystem::create_directories(folder);
    for (Animator* mount : {&mounts.Dino, &mounts.Horse, &mounts.Dragon}) {
        // Switched on for its own clips and off again after them, so that the creatures do not
        // stand in each other's pictures.
        mount->Host().SetActive(true);
        for (const AnimatorGraph::BoundClip& bound : mount->GetGraph()->Clips) {
            const AnimationClip& clip = *bound.Source;
            const std::string name = mount->Host().Name() + " " + clip.Name;
            // The filter sees the creature's name as well as the clip's, so it can pick out one
            // creature. An empty filter lets everything through.
            if (name.find(Filter) == std::string::npos) continue;
            ContactSheet sheet(std::max(kLeastPageWidth, CellSize));
            for (const float heading : Headings) {
                for (int frame = 0; frame < Frames; ++frame) {
                    // The end of a looping clip is its beginning again, so it is left out: eight
                    // frames run from 0 to 0.875, but from 0 to 1 in a clip that does not loop.
                    // The lower bound of 1 keeps a single frame from dividing by zero.
                    const float share = static_cast<float>(frame) / std::max(1, clip.Loops ? Frames : Frames - 1);
                    clip.ApplyTo(mount->Host(), share);
                    sheet.Add(fmt::format("{} {:.2f}", name, share * clip.Length),
                              studio.Photograph(kUp * 1.4f, kMountReach, Euler(kPitch, heading, 0)));
                }
            }
            sheet.Save(folder / (name + ".png"));
        }
        mount->Host().SetActive(false);
    }
}

void ClipStrips::Write(const std::filesystem::path& folder) const {
    if (Mounts) return WriteMounts(folder);
    Studio studio(Int2{CellSize});
    Object& hero = ShowHero(studio, Wings, Holding);
    // Looked up once, but its position is read again after each pose.
    const Object& hips = *hero.Find(BonePath(HumanBone::Hips));
    std::filesystem::create_directories(folder);
    for (const Graph& graph : {HeroGraph({}).Build(), WakeUpGraph()}) {
        for (const AnimatorGraph::BoundClip& bound : graph->Clips) {
            const AnimationClip& clip = *bound.Source;
            if (clip.Name.find(Filter) == std::string::npos) continue;
            ContactSheet sheet(std::max(kLeastPageWidth, CellSize));
            for (const float heading : Headings) {
                for (int frame = 0; frame < Frames; ++frame) {
                    const float share = static_cast<float>(frame) / std::max(1, clip.Loops ? Frames : Frames - 1);
                    clip.ApplyTo(hero, share);
                    // The picture follows the hips sideways but keeps their resting height, so a
                    // jump or a crouch shows as a move up or down within the frame.
                    const Vec3 centre = WithY(hips.Position(), RestJoint(HumanBone::Hips).y);
                    sheet.Add(fmt::format("{} {:.2f}", clip.Name, share * clip.Length),
                              studio.Photograph(centre, Wings ? kWingedReach : kReach, Euler(kPitch, heading, 0)));
                }
            }
            // The weapon goes into the file name, so strips with and without it can lie in one
            // folder: a clip "Run" held with "Bat" becomes "Run Bat.png".
            sheet.Save(folder / (clip.Name + (Holding.empty() ? "" : " " + Holding) + ".png"));
        }
    }
}

}  // namespace Gallery
