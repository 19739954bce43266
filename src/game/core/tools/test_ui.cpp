#include "game/core/tools/test_ui.h"

namespace Game {
namespace {

constexpr float kSecondsBetweenMessages = 1;
constexpr float kObjectDegreesPerFrame = 15;
constexpr float kCanvasDegreesPerFrame = 10;

}  // namespace

void TestUI::OnFrame() {
    if (work && timer <= 0) {
        // TODO(ui): post the gems message "geeeeems" to InGameLogManager.
        timer = kSecondsBetweenMessages;
    } else {
        timer -= Time::Delta();
    }
    if (rotate) UIObject->RotateLocal(AngleAxis(kObjectDegreesPerFrame, kForward));
    if (rotateCanvas) UIObjectOnCanvas->RotateLocal(AngleAxis(kCanvasDegreesPerFrame, kForward));
}

}  // namespace Game
