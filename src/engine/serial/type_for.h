/*
 * Gives each storable C++ type a `TypeFor` specialisation, chosen at compile time. Scalars and
 * packed collections go to and from JSON in one call, records, lists, maps and optionals hand out
 * the places of their direct children, and links hand out or take the object at their other end.
 * The places point into the value itself, so they hold only while its elements stay where they
 * are. A caller that fills a list or optional must therefore call `Reset` first and ask for
 * `Children` afterwards.
 */
#pragma once

// The `Type` of each kind of C++ type that can be stored. Include serializer.h to use them.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <optional>
#include <set>

#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/serial/any.h"
#include "engine/serial/enum_names.h"

namespace Engine::Serial::Detail {

// Any scalar JSON is taken if it means a value of the type: "12" and 12.0 are both the int 12.
void ReadScalar(const Json& json, bool& value);
void ReadScalar(const Json& json, int& value);
void ReadScalar(const Json& json, std::int64_t& value);
void ReadScalar(const Json& json, float& value);
void ReadScalar(const Json& json, double& value);
void ReadScalar(const Json& json, std::string& value);

[[noreturn]] void ThrowCannotMake(const Type& type);

// What the specialisations share: the shape, the registration under typeid(T) and the way back
// from an untyped address to a T.
template <class T, Type::Shape kShape>
class TypeBase : public Type {
public:
    explicit TypeBase(std::string_view name = {}) : Type(kShape, typeid(T), name) {}

    std::shared_ptr<void> Make() const override {
        // Decided at compile time, so that an abstract class can still have a `Type` and serve as
        // the declared target of a link. Only an attempt to make one throws.
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            ThrowCannotMake(*this);
        }
    }

protected:
    // The cast is unchecked. The address must be that of the T itself, not of a subclass object
    // whose T part may lie elsewhere; `CastTo` finds that part.
    static T& Value(void* address) { return *static_cast<T*>(address); }
    static const T& Value(const void* address) { return *static_cast<const T*>(address); }
};

// Empty for a type that is not a primitive, which is what the `Primitive` concept tests. A new
// primitive needs a name here and a `ReadScalar` overload.
template <class T>
inline constexpr std::string_view kPrimitiveName{};
template <>
inline constexpr std::string_view kPrimitiveName<bool> = "System.Boolean";
template <>
inline constexpr std::string_view kPrimitiveName<int> = "System.Int32";
template <>
inline constexpr std::string_view kPrimitiveName<std::int64_t> = "System.Int64";
template <>
inline constexpr std::string_view kPrimitiveName<float> = "System.Single";
template <>
inline constexpr std::string_view kPrimitiveName<double> = "System.Double";
template <>
inline constexpr std::string_view kPrimitiveName<std::string> = "System.String";

template <class T>
concept Primitive = !kPrimitiveName<T>.empty();

template <Primitive T>
class TypeFor<T> final : public TypeBase<T, Type::Shape::Scalar> {
public:
    TypeFor() : TypeFor::TypeBase(kPrimitiveName<T>) {}
    Json ToJson(const void* value) const override { return this->Value(value); }
    void FromJson(const Json& json, void* value) const override { ReadScalar(json, this->Value(value)); }
};

template <class T>
requires std::is_enum_v<T>
class TypeFor<T> final : public TypeBase<T, Type::Shape::Scalar> {
public:
    Json ToJson(const void* value) const override { return EnumName(this->Value(value)); }
    Json ToPlainJson(const void* value) const override { return static_cast<std::int64_t>(this->Value(value)); }
    void FromJson(const Json& json, void* value) const override {
        // Text is tried as an enumerator's name first and as a number second, so "3" works while
        // an unknown word throws in `ReadScalar`. The number is not compared with the declared
        // enumerators.
        const std::optional<T> named = json.IsText() ? EnumNamed<T>(json.AsText()) : std::nullopt;
        std::int64_t number = 0;
        if (!named) ReadScalar(json, number);
        this->Value(value) = named.value_or(static_cast<T>(number));
    }
};

template <class T>
requires boost::describe::has_describe_members<T>::value class TypeFor<T> final
    : public TypeBase<T, Type::Shape::Record> {
public:
    std::vector<Child> Children(void* value) const override {
        using namespace boost::describe;
        std::vector<Child> fields;
        // Inherited and non-public members are included, so a subclass yields the fields of its
        // described bases in the same flat list.
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto field) {
            fields.push_back({field.name, PlaceOf(this->Value(value).*field.pointer)});
        });
        return fields;
    }

    // Tries the type itself, then each described public base in turn, which searches its own bases
    // the same way. The first match wins, and null means that no part has the type.
    void* CastTo(const Type& base, void* value) const override {
        using namespace boost::describe;
        void* found = Type::CastTo(base, value);
        boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto parent) {
            using Parent = typename decltype(parent)::type;
            // The static_cast to `Parent` must come before the recursive call, because with
            // several bases a parent may start at another address than the whole object.
            if (!found) found = TypeOf<Parent>().CastTo(base, static_cast<Parent*>(&this->Value(value)));
        });
        return found;
    }
};

// These get their fields from the hand-written `FieldsOf` overloads instead of a Boost
// description. Another such type needs both an entry here and an overload.
template <class T>
concept MathValue = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Quat> || std::same_as<T, Color>;

std::vector<Child> FieldsOf(Vec2& value);
std::vector<Child> FieldsOf(Vec3& value);
std::vector<Child> FieldsOf(Quat& value);
std::vector<Child> FieldsOf(Color& value);

template <MathValue T>
class TypeFor<T> final : public TypeBase<T, Type::Shape::Record> {
public:
    std::vector<Child> Children(void* value) const override { return FieldsOf(this->Value(value)); }
};

template <class T>
class TypeFor<std::vector<T>> final : public TypeBase<std::vector<T>, Type::Shape::List> {
public:
    std::string Name() const override { return TypeOf<T>().Name() + "[]"; }
    std::vector<Child> Children(void* value) const override {
        std::vector<Child> elements;
        // Takes the address of each element, which std::vector<bool> cannot offer; that one is
        // therefore a packed type below.
        for (const T& element : this->Value(value)) elements.push_back({{}, PlaceOf(element)});
        return elements;
    }
    // Assigns a fresh vector, so nothing of the old elements survives, even where the text leaves
    // out some of their fields.
    void Reset(void* value, std::size_t count) const override { this->Value(value) = std::vector<T>(count); }
};

// For collections whose elements cannot be filled in place: the bits of a std::vector<bool> have
// no address, and the elements of a set are const. They are converted here in one go, without
// tasks for the reader or writer.
template <class Collection>
class PackedType : public TypeBase<Collection, Type::Shape::Packed> {
    using Element = typename Collection::value_type;

public:
    Json ToJson(const void* value) const override {
        Json::Array elements;
        for (const Element& element : this->Value(value)) elements.push_back(TypeOf<Element>().ToJson(&element));
        return elements;
    }
    void FromJson(const Json& json, void* value) const override {
        Collection& collection = this->Value(value);
        collection.clear();
        for (const Json& stored : json.AsArray()) {
            Element element{};
            TypeOf<Element>().FromJson(stored, &element);
            // Inserting at the end keeps the order of a vector, while a set treats the position as
            // a mere hint and drops duplicates: [3,1,3] becomes {1,3}.
            collection.insert(collection.end(), element);
        }
    }
};

template <>
class TypeFor<std::vector<bool>> final : public PackedType<std::vector<bool>> {
public:
    std::string Name() const override { return "System.Boolean[]"; }
};

template <Scalar T>
class TypeFor<std::set<T>> final : public PackedType<std::set<T>> {
public:
    std::string Name() const override { return "Set<" + TypeOf<T>().Name() + ">"; }
};

/// Keys are scalars, written as member names.
template <class Map>
class MapType : public TypeBase<Map, Type::Shape::Map> {
    using Key = typename Map::key_type;

public:
    std::vector<Child> Children(void* value) const override {
        std::vector<Child> entries;
        for (const auto& [key, mapped] : this->Value(value)) {
            Child& entry = entries.emplace_back(Child{{}, PlaceOf(mapped)});
            // Reading the key's JSON as a string turns any scalar into a member name: the int 7
            // becomes "7" and an enumerator its name.
            ReadScalar(TypeOf<Key>().ToJson(&key), entry.Name);
        }
        return entries;
    }
    void Reset(void* value, std::size_t) const override { this->Value(value).clear(); }
    // Different names can mean the same key: for int keys, "7" and "07" both lead to the entry 7.
    // The reader notices this by the repeated address. A missing key gets a default value.
    Place Entry(void* value, const std::string& name) const override {
        Key key{};
        TypeOf<Key>().FromJson(name, &key);
        return PlaceOf(this->Value(value)[key]);
    }

protected:
    // An OrderedMap from std::string to int is named "Map<System.String,System.Int32>", and the
    // std::map "SortedMap<System.String,System.Int32>".
    static std::string Arguments() {
        return "<" + TypeOf<Key>().Name() + "," + TypeOf<typename Map::mapped_type>().Name() + ">";
    }
};

template <Scalar K, class V>
class TypeFor<OrderedMap<K, V>> final : public MapType<OrderedMap<K, V>> {
public:
    std::string Name() const override { return "Map" + this->Arguments(); }
};

template <Scalar K, class V>
class TypeFor<std::map<K, V>> final : public MapType<std::map<K, V>> {
public:
    std::string Name() const override { return "SortedMap" + this->Arguments(); }
};

template <class T>
class TypeFor<std::optional<T>> final : public TypeBase<std::optional<T>, Type::Shape::Optional> {
public:
    std::string Name() const override { return TypeOf<T>().Name() + "?"; }
    std::vector<Child> Children(void* value) const override {
        // An empty optional has no child and a full one has a single nameless child.
        if (!this->Value(value)) return {};
        return {{{}, PlaceOf(*this->Value(value))}};
    }
    void Reset(void* value, std::size_t count) const override {
        // Clearing first makes `emplace` start from a default value. Any count above zero gives
        // one value.
        this->Value(value).reset();
        if (count > 0) this->Value(value).emplace();
    }
};

// Serves std::shared_ptr, `Ref` and plain pointers alike. They differ only in `Point`, where a
// shared_ptr takes a share in the object and the others just its address.
template <class Link, class T>
class LinkType : public TypeBase<Link, Type::Shape::Link> {
    using Target = std::remove_const_t<T>;

public:
    std::string Name() const override { return TypeOf<Target>().Name() + "*"; }
    const Type* Pointee() const override { return &TypeOf<Target>(); }
    Place Follow(const void* link) const override {
        // Gives the object's real class and its full address, so that a base pointer to a subclass
        // object is stored with all its fields.
        return this->Value(link) ? WholePlaceOf<Target>(*this->Value(link)) : Place{};
    }
    void Point(void* link, const Type* type, const std::shared_ptr<void>& object) const override {
        // Moves from the whole object to its T part, and throws if the object is no T. A null type
        // makes a null link.
        T* target = type ? static_cast<T*>(Cast({type, object.get()}, *Pointee())) : nullptr;
        if constexpr (kIsShared<Link>) {
            // Shares ownership of the whole object while pointing at its T part, so the object is
            // destroyed as the type it was made as.
            this->Value(link) = Link(object, target);
        } else {
            this->Value(link) = target;
        }
    }
};

template <class T>
class TypeFor<std::shared_ptr<T>> final : public LinkType<std::shared_ptr<T>, T> {};
template <class T>
class TypeFor<Ref<T>> final : public LinkType<Ref<T>, T> {};
template <class T>
class TypeFor<T*> final : public LinkType<T*, T> {};

// Counts as a link but leaves `Pointee` null, so the writer always records the type of the
// content. `Point` needs no cast, because type and object are kept just as given.
template <>
class TypeFor<Any> final : public TypeBase<Any, Type::Shape::Link> {
public:
    TypeFor() : TypeBase("System.Object") {}
    Place Follow(const void* link) const override { return Value(link).Content(); }
    void Point(void* link, const Type* type, const std::shared_ptr<void>& object) const override {
        Value(link).type = type;
        Value(link).held = object;
    }
};

}  // namespace Engine::Serial::Detail
