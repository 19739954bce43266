#pragma once

namespace Engine::Ui {
class Painter;
}

namespace Engine::Ui::Immediate {

/// After the components' hooks.
void EndFrame();
void Paint(Painter& painter);

}  // namespace Engine::Ui::Immediate
