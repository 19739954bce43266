#pragma once

#include <map>

#include "engine/math/color.h"
#include "game/game.h"

namespace Game {

/// Switches its lamps and stop boxes on a cycle taken from the game's clock, so that lights with the same timing keep
/// in step without talking to each other; `RedFirst` ones run the mirror cycle, for the crossing street.
class TrafficLight : public Component {
public:
    enum class TrafficLightColor { None = -1, Red, Yellow, Green };

    /// What shows while one colour is on: lamps, and for stop colours boxes across the lanes.
    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::None;
        float ActiveTime = 0;  ///< Seconds.
        std::vector<Ref<Object>> Objects;
    };

    static constexpr auto TrafficObstaclesLayerName = "TrafficPseudoObstacles";
    static inline PerRun<bool> IsDebug;

    bool RedFirst = false;
    std::vector<LightObjects> LightAndObjects;  ///< In the order of the colours' values.

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    /// Sets the objects of the first entry of that colour and gives its time; 0 when there is none.
    float SetLightObjectsStatus(TrafficLightColor color, bool active);
    /// Drops objects that no longer exist from every entry.
    void ClearMissingObjects();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDebugDraw() override;

    void CalculateCurrentColor(float phase, bool even);
    void ActivateLight(TrafficLightColor color);
    void NextSignal();
    int CalculateNextLightIndex() const;
    const LightObjects* EntryOf(TrafficLightColor color) const;

    float lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float currentSignalLength = 0;
    bool redPhase = false;  ///< Stepping towards higher colour values.
    float cycleTime = 0;
    std::map<TrafficLightColor, Color> colorsByType;
};

/// Puts light sets on the marker objects of a scene while the city is authored.
class TrafficLightsGenerator : public Component {
public:
    static constexpr auto TrafficLightsGameObjectName = "Traffic Lights";

    Ref<Object> VehicleNodesContainer;
    Template FourthTrafficLights, TripleTrafficLights;
    std::string WorkpieceName;
    Template ConfigurateWorkpiecePrefab;  ///< Placed on each marker.

    /// Throws "Vehicle nodes container not found!" without `VehicleNodesContainer`.
    void GenerateTrafficLightsPacks();
    void SpawnTrafficLightsPacks() {}
    void InitTrafficLightsContainer();
    void GenerateTrafficLightsOnWorkpiece();
    void ClearTrafficLightsLinks();

private:
    Ref<Object> trafficLightsContainer;
};

}  // namespace Game
