/*
 * Runs a siren's sound, two lights and two map marks. Init sets the clip and delays the real
 * start, InitDummyDriver begins the show if it finds a driver, and DeInit ends it, also when that
 * driver's exit event fires.
 */
#include "game/vehicles/siren/police_siren.h"

#include "engine/audio/audio_source.h"
#include "game/population/dummy_driver.h"

namespace Game {

void PoliceSiren::OnCreate() {
    slowUpdateProc.emplace(this, &PoliceSiren::ChangeLight, ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    if (SirenAudioSource && SirenSound) SirenAudioSource->SetClip(SirenSound);
    CallAfter(kSeatingTime, &PoliceSiren::InitDummyDriver);
}

void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = Host().GetInChildren<DummyDriver>();
    if (!currentDummyDriver) return;
    currentDummyDriver->DummyExitEvent.Add(this, &PoliceSiren::DeInit);
    if (SirenAudioSource) SirenAudioSource->Play();
    // A second start without DeInit in between would otherwise leave two routines flipping the
    // same flag.
    markerChange.Stop();
    markerChange = StartRoutine(MiniMapMarkerChange());
    working = true;
}

void PoliceSiren::OnPhysicsStep() {
    if (working) slowUpdateProc->ProceedOnFixedUpdate();
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    if (RedLight) RedLight->SetActive(activeRedLight);
    if (BlueLight) BlueLight->SetActive(!activeRedLight);
}

Routine PoliceSiren::MiniMapMarkerChange() {
    for (int frames = 1;; ++frames) {
        co_await EndOfFrame{};
        // Frames 15, 30 and 45 pass this test, so the marks' pace follows the frame rate.
        if (frames % ChangeMarkerWaitingFrame != 0) continue;
        activeRedMark = !activeRedMark;
        if (RedMark) RedMark->SetActive(activeRedMark);
        if (BlueMark) BlueMark->SetActive(!activeRedMark);
    }
}

void PoliceSiren::DeInit() {
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        SirenAudioSource->SetClip({});
    }
    for (const Ref<Object>& shown : {BlueLight, RedLight, BlueMark, RedMark}) {
        if (shown) shown->SetActive(false);
    }
    currentDummyDriver = nullptr;
    working = false;
    markerChange.Stop();
    // A start still pending would otherwise switch the siren on again after this shutdown.
    CancelCalls(&PoliceSiren::InitDummyDriver);
}

}  // namespace Game
