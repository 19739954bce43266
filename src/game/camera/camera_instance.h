#pragma once

#include "game/game.h"

/// The object below which the camera's and the input's managers live.
namespace Game::CameraInstance {

inline constexpr auto RootName = "GameCamera";

/// Made when the scene has none.
Object& GetCameraRoot();

/// The root's own `T`, or a new one on a child of that name.
template <class T>
T& CreateInstance(std::string name) {
    Object& root = GetCameraRoot();
    const Ref<T> found = root.GetInChildren<T>(Inactive::Include);
    return found ? *found : root.AddChild(std::move(name)).Add<T>();
}

}  // namespace Game::CameraInstance
