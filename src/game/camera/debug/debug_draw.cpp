/*
 * Marks points with spheres from a fixed pool, whose objects are made on demand and then reused.
 * Sphere takes an entry and activates it, and OnFrame counts it down and deactivates it. An
 * entry's active flag is what tells TakeEntry that it is in use.
 */
#include "game/camera/debug/debug_draw.h"

#include "game/camera/camera_instance.h"
#include "game/camera/debug/debug_shapes.h"

namespace Game {

Ref<DebugDraw> DebugDraw::Instance() {
    if (const Ref<DebugDraw> known = InstanceIfAny()) return known;
    return CameraInstance::CreateInstance<DebugDraw>("DebugDraw");
}

void DebugDraw::OnCreate() {
    ReplaceInstance();
    debugRoot = Host().AddChild("Spheres");
}

void DebugDraw::OnFrame() {
    debugRoot->SetActive(Enabled);
    for (DbgObject& entry : dbgObjects) {
        // A timer of 2 goes to 1, 0 and -1, so the third pass hides the sphere.
        if (entry.obj && entry.obj->IsActiveSelf() && --entry.timer < 0) entry.obj->SetActive(false);
    }
}

void DebugDraw::Sphere(Vec3 pos, float scale, Color color, int time) {
    DbgObject& entry = Instance()->TakeEntry();
    entry.timer = time;
    entry.obj->SetActive(true);
    entry.obj->SetPosition(pos);
    entry.obj->SetLocalScale(Vec3{scale});
    // AddDebugSphere gives each sphere a material of its own, so this leaves the others' colours
    // alone.
    entry.obj->Get<Renderer>()->SharedMaterial()->SetColor(color);
}

DebugDraw::DbgObject& DebugDraw::TakeEntry() {
    for (DbgObject& entry : dbgObjects) {
        if (entry.obj && !entry.obj->IsActiveSelf()) return entry;
    }
    for (DbgObject& entry : dbgObjects) {
        if (entry.obj) continue;
        entry.obj = AddDebugSphere(*debugRoot, "Sphere", Colors::White);
        return entry;
    }
    // Reached only when all entries are active; on a tie the first one is taken.
    return *std::ranges::min_element(dbgObjects, {}, &DbgObject::timer);
}

}  // namespace Game
