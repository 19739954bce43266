#pragma once

#include "engine/serial/type_for.h"

/// Turns values into JSON text that records their types, and back. It stores:
///
/// - bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Quat, Color and `Any`;
/// - enumerations (BOOST_DESCRIBE_ENUM), by name;
/// - records (BOOST_DESCRIBE_STRUCT or _CLASS; list only those bases that are described too). Fields that the text
///   lacks keep their defaults, and members that the record lacks are skipped;
/// - std::vector, std::optional, std::set of scalars, and OrderedMap or std::map with scalar keys;
/// - graphs of any depth, with cycles and subclasses. Every object in one is owned by a std::shared_ptr somewhere in
///   the value (typically a top-level list); all other links to it are `Ref<T>` or `T*`.
///
/// A file that only declares stored types needs no more than <boost/describe.hpp>.
namespace Engine::Serial {

namespace Detail {
std::string WriteText(Place value);
void ReadText(std::string_view text, Place value);
}  // namespace Detail

/// Declared in the type's source file, gives a record or enumeration its "$type". Without one that is its C++ name with
/// dots, and a subclass that is only reached through its base cannot be stored at all.
///
///     const Serial::Stored<Dialog> kStoredDialog("Game.DialogSystem.Dialog");
template <class T>
struct Stored {
    explicit Stored(const char* fullName) { Detail::TypeOf<T>().SetName(fullName); }
};

/// 7 gives {"$content":7,"$type":"System.Int32"}; a record gets "$type" after its fields.
template <class T>
std::string Write(const T& value) {
    return Detail::WriteText(Detail::WholePlaceOf(value));
}
inline std::string Write(const char* text) { return Write(std::string(text)); }

/// Throws `JsonParseError` for text that is not JSON or whose values without a type nest more than 512 levels deep,
/// and `SerialError` for JSON that does not hold a T. `Read<Any>` rebuilds whatever type the text records.
template <class T>
T Read(std::string_view text) {
    T value{};
    Detail::ReadText(text, Detail::PlaceOf(value));
    return value;
}

}  // namespace Engine::Serial
