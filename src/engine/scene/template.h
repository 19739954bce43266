#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// A named recipe for an object: a cheap handle that may be empty. Every copy runs the builder again, so references
/// between its parts are right by construction.
///
///     Template Buoy() { return Template::Define("Buoy", [](Object& root) { root.Add<Bobbing>(); }); }
class Template {
public:
    /// Fills in a dormant root object.
    using Builder = std::function<void(Object& root)>;

    Template() = default;

    /// Defining a name again from the same place gives the same template; from another place it throws.
    static Template Define(std::string name, Builder builder);
    /// Empty when nothing has that name.
    static Template Find(std::string_view name);
    /// In order of name.
    static std::vector<Template> All();
    /// The template that `root` is the prototype or a copy of; empty for other objects.
    static Template Of(const Object& root);

    explicit operator bool() const { return static_cast<bool>(definition); }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A copy that never wakes, made on first use, for reading the template's values.
    Object& Prototype() const;
    template <class T>
    Ref<T> Get() const {
        return Prototype().Get<T>();
    }

    /// A copy named `Name()` + "(Clone)", awake before this returns unless it lands under a dormant parent.
    Object& Instantiate() const;
    Object& Instantiate(Vec3 position, Quat rotation = kNoRotation) const;
    /// Keeps the pose that the builder gave it as its local pose.
    Object& Instantiate(Object& parent) const;

    /// For builders of scenes and other templates: turns the dormant `root` into a copy, under its own name.
    Object& BuildInto(Object& root) const;

private:
    explicit Template(Ref<TemplateDefinition> definition) : definition(definition) {}
    Object& BuildCopy() const;
    static Object& Release(Object& copy);

    Ref<TemplateDefinition> definition;
};

}  // namespace Engine
