#pragma once

#include <array>

#include "game/core/singleton.h"

namespace Game {

/// A small pool of spheres for marking points while debugging.
class DebugDraw : public Component, public Singleton<DebugDraw> {
public:
    static inline bool Enabled = true;

    /// Made below the camera's root when there is none.
    static Ref<DebugDraw> Instance();
    /// Shows it for `time` frames. When all are in use, the one nearest its end gives way.
    static void Sphere(Vec3 pos, float scale, Color color, int time);

private:
    struct DbgObject {
        Ref<Object> obj;
        int timer = 0;  ///< Frames left.
    };

    void OnCreate() override;
    void OnFrame() override;
    DbgObject& TakeEntry();

    Ref<Object> debugRoot;  ///< A child: switching off its own object would keep it from ever switching on again.
    std::array<DbgObject, 20> dbgObjects;
};

}  // namespace Game
