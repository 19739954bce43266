#pragma once

#include <utility>
#include <vector>

#include "engine/serial/type.h"

namespace Engine::Serial {

/// An untyped value: null, or anything that can be stored. Copies share what they hold. Include serializer.h to use it.
/// Lists and maps of them may nest to any depth: they are taken apart on a pile of their own, not on the stack.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const Any& other) = default;
    Any(Any&& other) noexcept : type(std::exchange(other.type, nullptr)), held(std::move(other.held)) {}
    Any& operator=(const Any& other) { return *this = Any(other); }
    Any& operator=(Any&& other) noexcept;
    ~Any();
    Any(const char* text) : Any(std::string(text)) {}
    template <class T>
    Any(T value) : type(&Detail::TypeOf<T>()), held(std::make_shared<T>(std::move(value))) {}
    /// Holds the object itself, not the pointer.
    template <class T>
    Any(std::shared_ptr<T> object) {
        if (!object) return;
        const Place whole = Detail::WholePlaceOf(*object);
        type = whole.Type;
        held = std::shared_ptr<void>(std::move(object), whole.Address);
    }

    bool IsNull() const { return !type; }
    /// A bool, number, text or enumerator: these convert into each other.
    bool IsScalar() const { return type && type->GetShape() == Type::Shape::Scalar; }

    /// Null unless it holds a T or a subclass of it.
    template <class T>
    const T* If() const {
        return type ? static_cast<const T*>(type->CastTo(Detail::TypeOf<T>(), held.get())) : nullptr;
    }

    /// A scalar converted (5 gives 5.0f, "12" gives 12, 2.5 gives 2), a copy of any other value, or for a
    /// std::shared_ptr the object itself. Throws `SerialError` when that cannot be done.
    template <class T>
    T As() const {
        if constexpr (Detail::Scalar<T>) {
            T converted{};
            Detail::Convert(Content(), Detail::PlaceOf(converted));
            return converted;
        } else if constexpr (Detail::kIsShared<T>) {
            T pointer;
            Detail::TypeOf<T>().Point(&pointer, type, held);
            return pointer;
        } else {
            return *static_cast<const T*>(Detail::Cast(Content(), Detail::TypeOf<T>()));
        }
    }

private:
    friend class Detail::TypeFor<Any>;

    Place Content() const { return {type, held.get()}; }
    /// Whether this is the last holder of an untyped list or map.
    bool OwnsNested() const;
    /// Moves out those of its elements that are the last holders of lists or maps in turn.
    void MoveNestedTo(std::vector<Any>& pile);

    const Type* type = nullptr;
    std::shared_ptr<void> held;
};

/// JSON arrays and objects without a "$type" are read as these, plain numbers as std::int64_t or double.
using AnyList = std::vector<Any>;
using AnyMap = OrderedMap<std::string, Any>;

}  // namespace Engine::Serial
