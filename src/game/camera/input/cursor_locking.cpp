/*
 * Applies a lock to the mouse and records it in LockCursor, since OnFrame applies that field again
 * every frame.
 */
#include "game/camera/input/cursor_locking.h"

namespace Game {

void CursorLocking::SetLocked(bool locked) {
    Mouse::SetLocked(locked);
    if (const Ref<CursorLocking> keeper = Instance()) keeper->LockCursor = locked;
}

void CursorLocking::OnFrame() {
    SetLocked(LockCursor);
    if (Keys::WentDown(LockKey)) Lock();
    if (Keys::WentDown(UnlockKey)) Unlock();
}

}  // namespace Game
