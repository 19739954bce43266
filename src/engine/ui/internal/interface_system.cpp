/*
 * Keeps the canvases in order and closes the interface's frame: rectangles are settled first, then
 * the immediate-mode hooks run, and then their picture is completed for painting.
 */
#include "engine/ui/internal/interface_system.h"

#include "engine/base/per_run.h"
#include "engine/ui/interface.h"
#include "engine/ui/internal/immediate_layer.h"

namespace Engine::Ui {
namespace {

// The immediate-mode hook must come in a scene without any canvas too.
const Registration kStart([] { Use<InterfaceSystem>(); });

}  // namespace

std::vector<Ref<Canvas>> InterfaceSystem::Canvases() const {
    std::vector<Ref<Canvas>> sorted = canvases;
    std::ranges::sort(sorted, {}, [](const Ref<Canvas>& canvas) {
        // False sorts before true, so canvases without a camera come last, on top; the id decides
        // between equal sort orders.
        return std::tuple(!canvas->RenderCamera, canvas->SortOrder, canvas.Id());
    });
    return sorted;
}

void InterfaceSystem::Settle() {
    LayOut();
    Hooks::RunImmediateInterface();
    Immediate::EndFrame();
}

void InterfaceSystem::OnApplicationFocus(bool focused) {
    if (!focused) pointers.ReleaseAll();
}

}  // namespace Engine::Ui
