#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ref.h"

namespace Engine {

/// Data that scenes share and that outlives them, such as a list or an event.
class DataAsset : public Tracked {
public:
    /// The asset of that name. On first use in a run it is made, filled by `fill` and enabled.
    template <class T>
    static Ref<T> Shared(const std::string& name, const std::function<void(T&)>& fill = {}) {
        if (DataAsset* known = Find(name)) return dynamic_cast<T&>(*known);
        auto asset = std::make_unique<T>();
        if (fill) fill(*asset);
        const Ref<T> made = *asset;
        Keep(name, std::move(asset));
        return made;
    }

    const std::string& Name() const { return name; }
    std::string Describe() const override { return name; }

private:
    friend class Application;

    virtual void OnEnable() {}
    /// When the application ends, after the scenes.
    virtual void OnDisable() {}

    static DataAsset* Find(const std::string& name);
    static void Keep(const std::string& name, std::unique_ptr<DataAsset> asset);
    static void DisableAll();

    std::string name;
};

}  // namespace Engine
