#pragma once

#include "engine/render/triangle_list.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/pointer_router.h"

namespace Engine::Ui {

/// Sends pointer events at the start of a frame, and lays the canvases out at its end.
class InterfaceSystem : public System {
public:
    InterfaceSystem() : System(Order::Interface) {}

    void Add(Canvas& canvas) { canvases.push_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, Ref<Canvas>(canvas)); }
    /// The lowest first.
    std::vector<Ref<Canvas>> Canvases() const;
    void HandOverPointers(const Object& from, Object& to) { pointers.HandOver(from, to); }

    TriangleList Triangles;

private:
    void BeginFrame() override { pointers.Update(); }
    void Settle() override;
    void OnApplicationFocus(bool focused) override;

    std::vector<Ref<Canvas>> canvases;
    PointerRouter pointers;
};

}  // namespace Engine::Ui
