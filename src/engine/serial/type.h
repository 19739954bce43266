#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/serial/json.h"

namespace Engine::Serial {

class Type;

/// A value of some type, somewhere in memory.
struct Place {
    const Serial::Type* Type = nullptr;
    void* Address = nullptr;
};

/// A field, an element (no name) or an entry.
struct Child {
    std::string Name;
    Place Value;
};

/// How the serializer handles the values of one C++ type. Types only take a value apart one level deep; walking the
/// graph is left to the reader and the writer, so it is compiled once and needs no recursion.
class Type {
public:
    enum class Shape {
        Scalar,  ///< A bool, number, text or enumerator.
        Packed,  ///< A collection of scalars that have no address of their own.
        Record,
        List,
        Map,
        Optional,
        Link,  ///< A pointer of some sort, or an `Any`.
    };

    Type(const Type&) = delete;

    /// Throw `SerialError` when there is none.
    static const Type& Named(std::string_view name);
    static const Type& Of(const std::type_info& cppType);

    Shape GetShape() const { return shape; }
    /// What "$type" says.
    virtual std::string Name() const;
    void SetName(std::string_view value) { name = value; }

    /// A new default value. Throws `SerialError` for a type that has none.
    virtual std::shared_ptr<void> Make() const = 0;
    /// The `base` part of a value (all of it when `base` is this type); null when it has none.
    virtual void* CastTo(const Type& base, void* value) const { return &base == this ? value : nullptr; }

    // Scalars and packed collections
    virtual Json ToJson(const void* value) const { return {}; }
    /// Differs from `ToJson` only for an enumerator, which gives its number.
    virtual Json ToPlainJson(const void* value) const { return ToJson(value); }
    virtual void FromJson(const Json& json, void* value) const {}

    // Records, lists, maps and optionals
    virtual std::vector<Child> Children(void* value) const { return {}; }
    /// Leaves a list or optional with that many default elements, and a map empty.
    virtual void Reset(void* value, std::size_t count) const {}
    /// A map's entry for the key, added when missing.
    virtual Place Entry(void* value, const std::string& key) const { return {}; }

    // Links
    /// What the link is declared to point at; null when that may be anything.
    virtual const Type* Pointee() const { return nullptr; }
    /// The whole object that it points at, as its real type; empty for a null link.
    virtual Place Follow(const void* link) const { return {}; }
    /// Points it at `object`, whose real type is `type`.
    virtual void Point(void* link, const Type* type, const std::shared_ptr<void>& object) const {}

protected:
    Type(Shape shape, const std::type_info& cppType, std::string_view name = {});
    ~Type() = default;

private:
    Shape shape;
    const std::type_info& cppType;
    std::string_view name;
};

namespace Detail {

template <class T>
class TypeFor;

template <class T>
Type& TypeOf();

/// Makes every type that the program mentions known before `main`, so that a stored "$type" can be read first thing.
template <class T>
inline const Type& kKnownType = TypeOf<T>();

template <class T>
Type& TypeOf() {
    static TypeFor<T> type;
    static_cast<void>(&kKnownType<T>);
    return type;
}

template <class T>
Place PlaceOf(const T& value) {
    return {&TypeOf<T>(), const_cast<T*>(&value)};
}

/// The same, but for an object of a subclass it gives that class and the whole object.
template <class T>
Place WholePlaceOf(const T& value) {
    if constexpr (std::is_polymorphic_v<T>) {
        const Type& declared = TypeOf<T>();
        void* whole = const_cast<void*>(dynamic_cast<const void*>(&value));
        return {typeid(value) == typeid(T) ? &declared : &Type::Of(typeid(value)), whole};
    } else {
        return PlaceOf(value);
    }
}

/// The `wanted` part of a value. Throws `SerialError` when it has none.
void* Cast(Place value, const Type& wanted);
/// Between scalars. Throws `SerialError` when the value does not fit.
void Convert(Place from, Place to);

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

}  // namespace Detail
}  // namespace Engine::Serial
