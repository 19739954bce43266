#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Owns a set of top-level objects that are loaded and unloaded together.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// A new top-level object; dormant while the scene is being built.
    Object& Add(std::string objectName, Vec3 position = kZero, Quat rotation = kNoRotation);
    std::vector<Ref<Object>> Roots() const;
    /// By "Root/path/below"; inactive and dormant objects too.
    Ref<Object> Find(std::string_view path) const;
    /// For builders, to wire what an earlier step made; inactive and dormant objects too.
    template <class T>
    Ref<T> Get() const {
        for (const auto& root : roots) {
            if (const Ref<T> found = root->GetInChildren<T>(Inactive::Include)) return found;
        }
        return {};
    }

private:
    friend class Object;
    friend class Lifecycle;
    friend class Template;

    Object& Adopt(std::unique_ptr<Object> root);

    std::string name;
    bool awake = false;
    std::vector<std::unique_ptr<Object>> roots;
};

/// The result of a scene builder that works in slices: `co_yield 0.4f` says how far it is and lets a frame pass.
class Slices {
public:
    struct promise_type {
        Slices get_return_object() { return Slices(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float done) {
            Done = done;
            return {};
        }
        void return_void() { Done = 1; }
        void unhandled_exception() { throw; }

        float Done = 0;
    };

    Slices(Slices&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Slices() {
        if (frame) frame.destroy();
    }

    /// Does one slice; false once the work has ended. One builder runs another by
    /// `for (Slices part = Build(scene); part.Advance();) co_yield part.Done();`
    bool Advance() {
        if (!frame.done()) frame.resume();
        return !frame.done();
    }
    float Done() const { return frame.promise().Done; }

private:
    explicit Slices(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace Engine
