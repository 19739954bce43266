#pragma once

#include <filesystem>

#include "game/core/singleton.h"
#include "game/population/roads/node.h"

namespace Game {

class RoadPointObject;

/// Places the nodes of a road or sidewalk graph one after another, and takes them back.
class TrafficPointClick : public Component, public Singleton<TrafficPointClick> {
public:
    static inline PerRun<bool> SelectCarTraffic, SelectPedestrianTraffic, SelectPedestrianNodeNet, DrawCursor;
    static inline int netLenth = 5;
    static inline float distanceBetweenNodes = 10;
    static inline bool connectNextNode = true;
    static inline PerRun<Vec3> CursorPosition;

    Ref<Node> CarsNode, PedestrainNode;  ///< The last node placed in each graph.
    bool CarTrafficSelected = false, PedestrianTrafficSelected = false, PedestrianNodeNetSelected = false;
    bool DrawCursorSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;  ///< Metres.
    bool ConnectNextNode = true;
    std::string DeleteLastPoint, ClearLastPoint;
    std::vector<Ref<Object>> tmpArray;  ///< The placed nodes, in order.
    std::vector<Ref<Object>> pedestrianList;

    /// Logs that there is none when the scene lacks one.
    static Ref<TrafficPointClick> Get();
    /// Takes back the last node placed.
    void CtrlZ();
    void ClearLastLinks();

private:
    void OnCreate() override { RegisterInstance(); }

    bool selectCarTrafficCurrState = false, selectPedestrainTrafficCurrState = false;
    bool selectPedestrianNodeNetCurrState = false;
};

/// Links two nodes by hand.
class TrafficNodeClick : public Component {
public:
    bool isWork = false;
    Ref<Node> sourceNode, linkedNode;
    bool sourceNodeIsSet = false, linkedNodeIsSet = false;
    NodeLink newLink;
    std::string linkNodes, clearNodes, deleteLink;

    void CreateLink();
    void ClearSources();
    void DeleteLink();
};

/// A road drawn as a chain of points, to be saved as a graph.
class DrawRoad : public Component {
public:
    Template RoadPoint;               ///< Of one point.
    std::vector<Ref<Object>> Points;  ///< In road order, each with a `RoadPointObject`.
    std::filesystem::path Path;       ///< Where `SaveToFile` writes.

    /// Turns each point to the next and stands it on the ground below.
    void RefreshDirection();
    void SaveToFile();
};

/// Marks a point of a drawn road.
class DrawnRoad : public Component {
public:
    Ref<DrawRoad> m_DrawPoint;
};

}  // namespace Game
