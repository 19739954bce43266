/*
 * Sends log messages and turns two objects frame by frame while their switches are on.
 */
#include "game/core/tools/test_ui.h"

#include "game/ui/screen/in_game_log_manager.h"

namespace Game {
namespace {

constexpr float kSecondsBetweenMessages = 1;
constexpr float kObjectDegreesPerFrame = 15;
constexpr float kCanvasDegreesPerFrame = 10;

}  // namespace

void TestUI::OnFrame() {
    if (work && timer <= 0) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = kSecondsBetweenMessages;
    } else {
        // The timer also runs down while messages are off, so after a second's pause the next one
        // comes at once.
        timer -= Time::Delta();
    }
    if (rotate) UIObject->RotateLocal(AngleAxis(kObjectDegreesPerFrame, kForward));
    if (rotateCanvas) UIObjectOnCanvas->RotateLocal(AngleAxis(kCanvasDegreesPerFrame, kForward));
}

}  // namespace Game
