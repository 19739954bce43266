#include "engine/scene/template.h"

#include <map>

#include "engine/base/per_run.h"
#include "engine/scene/runtime/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {

class TemplateDefinition : public Tracked {
public:
    std::string Name;
    Template::Builder Builder;
    Ref<Object> Prototype;
};

namespace {

PerRun<std::map<std::string, TemplateDefinition, std::less<>>> definitions;

bool IsSameBuilder(const Template::Builder& a, const Template::Builder& b) {
    using Function = void (*)(Object&);
    if (a.target_type() != b.target_type()) return false;
    return !a.target<Function>() || *a.target<Function>() == *b.target<Function>();
}

}  // namespace

Template Template::Define(std::string name, Builder builder) {
    TemplateDefinition& definition = (*definitions)[name];
    if (!definition.Builder) {
        definition.Name = std::move(name);
        definition.Builder = std::move(builder);
    } else if (!IsSameBuilder(definition.Builder, builder)) {
        throw std::logic_error(fmt::format("Two templates are named \"{}\"", name));
    }
    return Template(definition);
}

Template Template::Find(std::string_view name) {
    const auto found = definitions->find(name);
    return found == definitions->end() ? Template() : Template(found->second);
}

std::vector<Template> Template::All() {
    std::vector<Template> all;
    for (auto& [name, definition] : *definitions) all.push_back(Template(definition));
    return all;
}

Template Template::Of(const Object& root) { return Template(root.origin); }

const std::string& Template::Name() const { return definition->Name; }

Object& Template::Prototype() const {
    if (!definition->Prototype) {
        // Known before it is built, so that a builder can refer to its own template.
        definition->Prototype = Lifecycle::Current().Workshop().Add(Name());
        BuildInto(*definition->Prototype);
    }
    return *definition->Prototype;
}

Object& Template::Instantiate() const { return Release(BuildCopy()); }

Object& Template::Instantiate(Vec3 position, Quat rotation) const {
    Object& copy = BuildCopy();
    copy.SetLocalPose(position, rotation);
    return Release(copy);
}

Object& Template::Instantiate(Object& parent) const {
    Object& copy = BuildCopy();
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

Object& Template::BuildInto(Object& root) const {
    if (!root.IsDormant()) throw std::logic_error(fmt::format("\"{}\" is awake and cannot be built into", root.Path()));
    definition->Builder(root);
    root.origin = definition;
    return root;
}

Object& Template::BuildCopy() const { return BuildInto(Lifecycle::Current().Workshop().Add(Name() + "(Clone)")); }

Object& Template::Release(Object& copy) {
    copy.Rehome(nullptr, copy.persistent ? &Lifecycle::Current().Persistent() : &Scenes::Current(), Keep::LocalPose);
    return copy;
}

}  // namespace Engine
