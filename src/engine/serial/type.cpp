/*
 * Keeps the register of all `Type` objects and answers lookups in it, by C++ type or by "$type"
 * name. Each `Type` enters itself when constructed, and the index by name is built from that
 * register on demand. The rest works on places: `Cast` finds a part of an object or throws,
 * `Convert` passes a scalar through JSON to reach another scalar type, and `FieldsOf` lists the
 * components of the math types.
 */
#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

#include "engine/serial/type_for.h"

namespace Engine::Serial {
namespace {

// A static inside a function exists as soon as the first `Type` registers, whatever order the
// statics of the program are made in.
std::unordered_map<std::type_index, const Type*>& KnownTypes() {
    static std::unordered_map<std::type_index, const Type*> types;
    return types;
}

std::string WithDots(std::string cppName) {
    for (std::size_t at = 0; (at = cppName.find("::", at)) != std::string::npos;) cppName.replace(at, 2, ".");
    return cppName;
}

}  // namespace

Type::Type(Shape shape, const std::type_info& cppType, std::string_view name)
    : shape(shape), cppType(cppType), name(name) {
    KnownTypes()[cppType] = this;
}

const Type& Type::Named(std::string_view name) {
    // Names are only settled once all statics are made, so they cannot be listed as the types appear.
    static std::map<std::string, const Type*, std::less<>> byName;
    // A miss refills the index, so a type registered or renamed since the last one is still found.
    // Entries under earlier names stay.
    if (!byName.contains(name)) {
        for (const auto& [cppType, type] : KnownTypes()) {
            // Links are left out because a shared_ptr, a `Ref` and a plain pointer to one type all
            // share the same name.
            if (type->GetShape() != Shape::Link) byName[type->Name()] = type;
        }
    }
    const auto found = byName.find(name);
    if (found == byName.end()) throw SerialError(fmt::format("Unknown \"$type\": {}", name));
    return *found->second;
}

const Type& Type::Of(const std::type_info& cppType) {
    const auto found = KnownTypes().find(cppType);
    if (found == KnownTypes().end()) throw SerialError(fmt::format("{} is not a stored type", TypeName(cppType)));
    return *found->second;
}

std::string Type::Name() const { return name.empty() ? WithDots(TypeName(cppType)) : std::string(name); }

namespace Detail {

void ThrowCannotMake(const Type& type) { throw SerialError(fmt::format("A plain {} cannot be made", type.Name())); }

void* Cast(Place value, const Type& wanted) {
    // A place without a type takes the same path as a failed cast and is reported as "null".
    if (void* part = value.Type ? value.Type->CastTo(wanted, value.Address) : nullptr) return part;
    throw SerialError(fmt::format("Expected {} but found {}", wanted.Name(), value.Type ? value.Type->Name() : "null"));
}

void Convert(Place from, Place to) {
    // Called for its exception: `to` must be a scalar, and nothing but a scalar can be cast to
    // one.
    if (!from.Type || from.Type->GetShape() != Type::Shape::Scalar) Cast(from, *to.Type);
    // An enumerator becomes its name when text is wanted and its number otherwise.
    const bool wantsText = to.Type == &TypeOf<std::string>();
    to.Type->FromJson(wantsText ? from.Type->ToJson(from.Address) : from.Type->ToPlainJson(from.Address), to.Address);
}

std::vector<Child> FieldsOf(Vec2& value) { return {{"x", PlaceOf(value.x)}, {"y", PlaceOf(value.y)}}; }

std::vector<Child> FieldsOf(Vec3& value) {
    return {{"x", PlaceOf(value.x)}, {"y", PlaceOf(value.y)}, {"z", PlaceOf(value.z)}};
}

std::vector<Child> FieldsOf(Quat& value) {
    return {{"x", PlaceOf(value.x)}, {"y", PlaceOf(value.y)}, {"z", PlaceOf(value.z)}, {"w", PlaceOf(value.w)}};
}

std::vector<Child> FieldsOf(Color& value) {
    return {{"r", PlaceOf(value.r)}, {"g", PlaceOf(value.g)}, {"b", PlaceOf(value.b)}, {"a", PlaceOf(value.a)}};
}

}  // namespace Detail
}  // namespace Engine::Serial
