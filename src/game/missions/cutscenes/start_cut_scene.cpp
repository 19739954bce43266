#include "game/missions/cutscenes/start_cut_scene.h"

#include "engine/animation/animator.h"

namespace Game {
namespace {

constexpr Vec3 kIntroPlace{0.023f, -1, 0};
constexpr float kIntroTurn = 90;  ///< Degrees.
constexpr Vec3 kStagePlace{-80.675f, -97.43961f, -644.034f};
constexpr float kStageTurn = -300;  ///< Degrees.

}  // namespace

void StartCutScene::OnStart() {
    mainAnim->SetEnabled(false);
    characterAnim->SetEnabled(true);
    character->SetLocalPosition(kIntroPlace);
    character->SetLocalRotation(Yaw(kIntroTurn));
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
