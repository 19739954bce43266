#include "content/templates/people/speakers.h"

#include "content/art/people/citizen_model.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/widgets/theme.h"
#include "content/tables/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/world_text.h"
#include "game/missions/story/quest_speakers.h"

namespace Content {
namespace {

/// The people of the story, as the dialogs name them, and whom each looks like.
constexpr std::pair<const char*, CitizenLook> kSpeakers[] = {
    {"Vella", CitizenLook::Student},  {"Winslow", CitizenLook::Clerk}, {"James", CitizenLook::Jogger},
    {"Trisha", CitizenLook::Tourist}, {"Pedro", CitizenLook::Builder}, {"Carlos", CitizenLook::Grandad},
    {"Jakson", CitizenLook::Grandad},
};

constexpr float kHeight = 1.8f;     ///< Metres, of the body's capsule.
constexpr float kRadius = 0.3f;     ///< Metres.
constexpr float kTagAbove = 2.15f;  ///< Metres from the feet to the name.
constexpr float kTagSize = 0.18f;   ///< Metres, of an em.

Template SpeakerTemplate(const char* name, CitizenLook look) {
    const std::string called = fmt::format("{} Speaker", name);
    if (const Template known = Template::Find(called)) return known;
    return Template::Define(called, [name, look](Object& root) {
        root.SetLayer(Layer::Character);
        Object& model = root.AddChild("Model");
        AddCitizenModel(model, look);
        root.Add<Animator>(QuietGraph()).ApplyRootMotion = false;
        // Solid, without a body: the hero walks round him, and cars stop at him.
        root.Add<CapsuleCollider>(kRadius, kHeight, Vec3{0, kHeight / 2, 0});
        Object& tag = root.AddChild("Name", {0, kTagAbove, 0});
        tag.SetLayer(Layer::IgnoreRaycast);
        WorldText& text = tag.Add<WorldText>(name, kTagSize);
        text.Tint = Theme::Text;
        text.FacesCamera = true;
        text.SharedMaterial()->Fogged = false;
    });
}

}  // namespace

void AddQuestSpeakers(Object& root) {
    Game::QuestSpeakers& speakers = root.AddChild("Quest Speakers").Add<Game::QuestSpeakers>();
    for (const auto& [name, look] : kSpeakers) speakers.People.emplace(name, SpeakerTemplate(name, look));
}

}  // namespace Content
