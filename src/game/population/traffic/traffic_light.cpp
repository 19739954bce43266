/*
 * Runs traffic lights by the game clock and places sets of them on markers in the scene. A light
 * passes through its entries forwards, then backwards, and so on. When enabled it works out from
 * the current time where in that swing it should be, so lights with equal timings agree no matter
 * when each was switched on. From then on the physics step changes the colour whenever the current
 * signal has run out. The generator replaces markers with instances of a prefab and lets every
 * other one start from the opposite end.
 */
#include "game/population/traffic/traffic_light.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace Game {
namespace {

/// Active objects of that name, depth first in the order of the scenes.
std::vector<Ref<Object>> ObjectsNamed(std::string_view name) {
    std::vector<Ref<Object>> found, pending;
    for (const Ref<Object>& root : Scenes::Roots()) {
        pending = {root};
        while (!pending.empty()) {
            const Ref<Object> object = pending.back();
            pending.pop_back();
            // Skipping an inactive object skips everything below it too.
            if (!object->IsActive()) continue;
            if (object->Name() == name) found.push_back(object);
            const std::vector<Ref<Object>> children = object->Children();
            // Pushed in reverse, so that the first child is popped first.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    return found;
}

}  // namespace

void TrafficLight::OnCreate() {
    colorsByType = {{TrafficLightColor::Red, Colors::Red},
                    {TrafficLightColor::Yellow, Colors::Yellow},
                    {TrafficLightColor::Green, Colors::Green}};
    if (!LightAndObjects.empty()) {
        // A cycle walks the entries forwards and then back, so the end colours are on twice in a row.
        LightAndObjects.front().ActiveTime /= 2;
        LightAndObjects.back().ActiveTime /= 2;
    }
    // The length of one pass in one direction, summed after the halving. Entries of 10, 2 and 10
    // become 5, 2 and 5, which makes 12; red comes round again after two passes, 24.
    cycleTime = 0;
    for (LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (const Ref<Object>& object : entry.Objects) {
            // All lamps start dark, because `ActivateLight` puts out only the colour it knows to
            // be on.
            if (object) object->SetActive(false);
        }
    }
}

// With passes of 12, time 30 is 6 into pass number 2, an even one.
void TrafficLight::OnEnable() {
    if (LightAndObjects.empty() || cycleTime <= 0) return;
    const float now = Time::Now();
    const float cycles = std::floor(now / cycleTime);
    const float phase = now - cycles * cycleTime;
    CalculateCurrentColor(phase, std::fmod(cycles, 2.0f) == 0);
}

void TrafficLight::CalculateCurrentColor(float phase, bool even) {
    // Even passes run forwards for a `RedFirst` light and backwards for the others, so the two
    // kinds show opposite ends at the same time.
    const bool forwards = RedFirst == even;
    redPhase = forwards;
    const int entryCount = static_cast<int>(LightAndObjects.size());
    float start = 0;
    for (int step = 0; step < entryCount; ++step) {
        const LightObjects& entry = LightAndObjects[forwards ? step : entryCount - 1 - step];
        // The last entry takes whatever phase is left, so rounding cannot leave the light without
        // a colour.
        if (start + entry.ActiveTime > phase || step == entryCount - 1) {
            ActivateLight(entry.TrafficLight);
            // Has to follow `ActivateLight`, which sets the full length. At phase 6 of 5, 2 and 5,
            // the middle entry began at 5 and has 2 - 1 = 1 left.
            currentSignalLength = entry.ActiveTime - (phase - start);
            return;
        }
        start += entry.ActiveTime;
    }
}

const TrafficLight::LightObjects* TrafficLight::EntryOf(TrafficLightColor color) const {
    for (const LightObjects& entry : LightAndObjects) {
        if (entry.TrafficLight == color) return &entry;
    }
    return nullptr;
}

// Returns how long the colour stays on, or 0 if it has no entry.
float TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool active) {
    const LightObjects* entry = EntryOf(color);
    if (!entry) return 0;
    for (const Ref<Object>& object : entry->Objects) {
        if (object) object->SetActive(active);
    }
    return entry->ActiveTime;
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    // The old colour goes out before the new one comes on, so the order also holds when both are
    // the same.
    if (currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    currentSignalLength = SetLightObjectsStatus(color, true);
    currentTrafficLight = color;
    lastSignalChangeTime = Time::Now();
}

void TrafficLight::OnPhysicsStep() {
    if (currentTrafficLight == TrafficLightColor::None) return;
    if (Time::Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

// Steps through the enum's values, while `CalculateCurrentColor` steps through the entries. The
// two agree only if the entries stand in enum order, beginning with the colour whose value is 0.
int TrafficLight::CalculateNextLightIndex() const {
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

// Past either end the direction turns and the lamps stay as they are. A halved end entry of 5 thus
// closes one pass and opens the next, giving the full 10.
void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < static_cast<int>(LightAndObjects.size())) {
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // The end colour stays on for a whole entry more. A light that was enabled part-way through that colour only had
    // the rest of it so far; repeating just that rest would leave it out of step with its crossing for good.
    redPhase = !redPhase;
    const LightObjects* entry = EntryOf(currentTrafficLight);
    currentSignalLength = entry ? entry->ActiveTime : currentSignalLength;
    lastSignalChangeTime = Time::Now();
}

void TrafficLight::ClearMissingObjects() {
    for (LightObjects& entry : LightAndObjects) std::erase_if(entry.Objects, [](const Ref<Object>& o) { return !o; });
}

void TrafficLight::OnDebugDraw() {
    if (!*IsDebug) return;
    // Before any colour is on, shows the one the light would begin an even pass with.
    const Color color = currentTrafficLight == TrafficLightColor::None ? (RedFirst ? Colors::Red : Colors::Green)
                                                                       : colorsByType[currentTrafficLight];
    for (const Ref<BoxCollider>& box : Host().GetAllInChildren<BoxCollider>(Inactive::Include)) {
        if (box->Host().GetLayer() != Layer::TrafficPseudoObstacles) continue;
        DebugLines::Box(box->Host().PointToWorld(box->Center()), box->Size(), box->Host().Rotation(), color);
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) throw std::runtime_error("Vehicle nodes container not found!");
    InitTrafficLightsContainer();
}

// Leaves an empty container either way: an existing one loses its children, a missing one is
// created.
void TrafficLightsGenerator::InitTrafficLightsContainer() {
    trafficLightsContainer = Scenes::FindObject(TrafficLightsGameObjectName);
    if (trafficLightsContainer) {
        for (const Ref<Object>& child : trafficLightsContainer->Children()) child->Destroy();
        return;
    }
    trafficLightsContainer = Scenes::Current().Add(TrafficLightsGameObjectName);
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    InitTrafficLightsContainer();
    bool redFirst = false;
    // The list is complete before anything is instantiated, so pieces of the same name inside the
    // new sets are not taken for markers. Its order decides which lights start red.
    for (const Ref<Object>& marker : ObjectsNamed(WorkpieceName)) {
        Object& set = ConfigurateWorkpiecePrefab.Instantiate(marker->Position(), marker->Rotation());
        if (const Ref<TrafficLight> light = set.GetInChildren<TrafficLight>(Inactive::Include))
            light->RedFirst = redFirst;
        redFirst = !redFirst;
        // If the prefab wraps a piece with the marker's name, only that piece goes into the
        // container.
        const Ref<Object> inner = set.Find(WorkpieceName);
        Object& placed = inner ? *inner : set;
        placed.SetParent(trafficLightsContainer);
        // Set after the change of parent, so the piece stands exactly on the marker whatever its
        // offset in the prefab.
        placed.SetPose(marker->Position(), marker->Rotation());
        // `ObjectsNamed` finds only active objects, so a marker already served is skipped next
        // time.
        marker->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const Ref<TrafficLight>& light : Scenes::FindAll<TrafficLight>()) light->ClearMissingObjects();
}

}  // namespace Game
