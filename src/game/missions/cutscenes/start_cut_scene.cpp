#include "game/missions/cutscenes/start_cut_scene.h"

#include "engine/animation/animator.h"

namespace Game {
namespace {

/// Where the opening clip expects to find him: it lifts and turns him back from here.
constexpr Vec3 kIntroPlace{0.023f, -1, 0};
constexpr float kIntroTurn = 90;  ///< Degrees.

}  // namespace

void StartCutScene::OnStart() {
    mainAnim->SetEnabled(false);
    characterAnim->SetEnabled(true);
    character->SetLocalPosition(kIntroPlace);
    character->SetLocalRotation(Yaw(kIntroTurn));
}

void StartCutScene::OnMessage(std::string_view name) {
    if (name == "GetToOriginal") GetToOriginal();
}

void StartCutScene::GetToOriginal() {
    mainAnim->SetEnabled(true);
    characterAnim->SetEnabled(false);
    character->SetLocalPosition(kZero);
    character->SetLocalRotation(kNoRotation);
    if (const Ref<Object> stage = character->Parent()) stage->SetPose(kStagePlace, Yaw(kStageTurn));
    if (uiCanvas) uiCanvas->SetActive(true);
}

}  // namespace Game
