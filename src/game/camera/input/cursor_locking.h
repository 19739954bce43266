#pragma once

#include "engine/input/input.h"
#include "game/core/singleton.h"

namespace Game {

/// Keeps the cursor locked and hidden, or free, as it was last told. It frees the cursor when it goes.
class CursorLocking : public Component, public Singleton<CursorLocking> {
public:
    bool LockCursor = false;
    Key LockKey = Key::None;
    Key UnlockKey = Key::None;

    /// Whether moving the mouse turns the view.
    static bool IsLocked() { return Mouse::IsLocked(); }
    static void Lock() { SetLocked(true); }
    static void Unlock() { SetLocked(false); }
    static void SetLocked(bool locked);

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;
    void OnDisable() override { Mouse::SetLocked(false); }
};

}  // namespace Game
