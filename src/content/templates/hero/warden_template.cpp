/*
 * Builds the caped hero by running the common hero builder with its own model and ragdoll, then
 * adjusting the finished object, so a change to that builder reaches this hero too.
 */
#include "content/templates/hero/warden_template.h"

#include "content/art/people/warden_model.h"
#include "content/templates/hero/hero_template.h"
#include "content/templates/people/ragdolls.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/player/player_setuper.h"

namespace Content {
namespace {

void Build(Object& root) {
    BuildHero(root, {.AddModel = AddWardenModel, .Ragdoll = WardenRagdollTemplate()});
    PlayerSetuperHelper& helper = *root.Get<PlayerSetuperHelper>();
    helper.Rope = helper.SuperFly = false;
    // Searched for among inactive objects as well.
    root.GetInChildren<SuperKick>(Inactive::Include)->SetEnabled(true);
}

const Registration kWarden([] { WardenTemplate(); });

}  // namespace

Template WardenTemplate() { return Template::Define("Warden", Build); }

}  // namespace Content
