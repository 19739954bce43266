#pragma once

#include <map>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace Engine {

/// Base of the components that drawing has to find: keeps the live ones of type T, in order of creation.
template <class T>
class Listed : public Component {
public:
    static const std::map<std::uint32_t, T*>& Live() { return *live; }

protected:
    void OnEnable() override { live->emplace(Id(), static_cast<T*>(this)); }
    void OnDisable() override { live->erase(Id()); }

private:
    static inline PerRun<std::map<std::uint32_t, T*>> live;
};

}  // namespace Engine
