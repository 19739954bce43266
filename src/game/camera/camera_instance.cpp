/*
 * Caches the camera root in a static reference, and searches or creates only while that is empty.
 */
#include "game/camera/camera_instance.h"

#include "engine/scene/scenes.h"

namespace Game {

Object& CameraInstance::GetCameraRoot() {
    static Ref<Object> cameraRoot;
    if (!cameraRoot) cameraRoot = Scenes::FindObject(RootName);
    if (!cameraRoot) cameraRoot = Object::Create(RootName);
    return *cameraRoot;
}

}  // namespace Game
