#include "game/missions/cutscenes/cutscene_manager.h"

#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/missions/cutscenes/cutscene.h"
#include "game/missions/cutscenes/cutscene_panel.h"

namespace Game {

void Cutscene::EndScene(bool isCheck) {
    IsPlaying = false;
    if (isCheck && manager) manager->CheckFrame(*this);
}

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    player = PlayerManager::Instance()->Player;
    if (const Ref<CutscenePanel> panel = CutscenePanel::Instance()) panel->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    init = true;
    StartFrame();
    ListenToPlayer(true);
}

void CutsceneManager::ListenToPlayer(bool listen) {
    if (!player) return;
    for (Event<>* change : {&player->DiedEvent, &player->ResurrectedEvent}) {
        if (listen)
            change->Add(this, &CutsceneManager::StopAllFrame);
        else
            change->Remove(this, &CutsceneManager::StopAllFrame);
    }
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::InstanceIfAny()) {
        if (listen)
            deaths->PlayerDiedEvent.Add(this, &CutsceneManager::OnPlayerDied);
        else
            deaths->PlayerDiedEvent.Remove(this, &CutsceneManager::OnPlayerDied);
    }
}

void CutsceneManager::StartFrame() {
    const int index = sceneIndex;
    const Frame& frame = Scenes.at(index);
    timer = frame.Time;
    for (const Ref<Cutscene>& scene : frame.Scenes) {
        // An action over as soon as it starts may end its frame, or the whole cut-scene: what is left of the frame
        // then never plays, or nothing would ever end it.
        if (!init || sceneIndex != index) return;
        scene->Init(*this);
        scene->StartScene();
    }
}

void CutsceneManager::OnFrame() {
    if (!init) return;
    timer -= Time::Delta();
    // A frame that overruns has gone wrong: the cut-scene is given up, not finished.
    if (timer <= 0) StopAllFrame();
}

void CutsceneManager::CheckFrame(Cutscene& scene) {
    if (!init) return;
    if (scene.IsMainAction && Scenes.at(sceneIndex).EndMainAction) StopFrame();
    // The frame that follows may have nothing to play: it moves on at once rather than wait out its time.
    if (!init) return;
    const auto& actions = Scenes.at(sceneIndex).Scenes;
    if (std::ranges::none_of(actions, [](const Ref<Cutscene>& action) { return action->IsPlaying; })) StopFrame();
}

void CutsceneManager::StopFrame() {
    for (const Ref<Cutscene>& scene : Scenes.at(sceneIndex).Scenes) {
        if (scene->IsPlaying) scene->EndScene(false);
    }
    if (sceneIndex + 1 >= static_cast<int>(Scenes.size())) return StopScene();
    ++sceneIndex;
    StartFrame();
}

void CutsceneManager::StopScene() {
    if (!init) return;
    init = false;
    ListenToPlayer(false);
    if (const Ref<CutscenePanel> panel = CutscenePanel::Instance()) panel->Close();
    if (callback) callback();
}

void CutsceneManager::StopAllFrame() {
    if (!init) return;
    init = false;
    ListenToPlayer(false);
    if (const Ref<CutscenePanel> panel = CutscenePanel::Instance()) panel->Close();
    if (fCallback) fCallback();
    for (const Frame& frame : Scenes) {
        for (const Ref<Cutscene>& scene : frame.Scenes) {
            if (scene->IsPlaying) scene->EndScene(false);
        }
    }
}

}  // namespace Game
