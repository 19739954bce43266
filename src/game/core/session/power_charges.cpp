/*
 * Copies three power charges between the run's record and storage, with one table driving both
 * directions so that they cannot disagree on a key. `Load` has to come first: storing earlier
 * would replace the saved counts with the record's initial 2.
 */
#include "game/core/session/power_charges.h"

#include "engine/storage/storage.h"
#include "game/core/session/global_contants.h"

namespace Game::PowerCharges {
namespace {

constexpr int kDefaultCharges = 2;

struct StoredCharge {
    int GlobalRecord::*charges;
    const char* key;
};

// Charges without a row here, such as `laserCount`, are neither loaded nor stored by these
// functions.
constexpr StoredCharge kStored[] = {
    {&GlobalRecord::WebThrowCount, "WebThrow"},
    {&GlobalRecord::bubbleThrowCount, "bubbleThrow"},
    {&GlobalRecord::balloonThrowCount, "balloonThrow"},
};

}  // namespace

void Load() {
    GlobalRecord& record = *GlobalContants;
    for (const StoredCharge& stored : kStored)
        record.*stored.charges = Engine::Storage::GetInt(stored.key, kDefaultCharges);
}

void Store() {
    // An unchanged value is not written again, so storing all three costs nothing.
    const GlobalRecord& record = *GlobalContants;
    for (const StoredCharge& stored : kStored) Engine::Storage::SetInt(stored.key, record.*stored.charges);
}

}  // namespace Game::PowerCharges
