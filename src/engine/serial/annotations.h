#pragma once

#include <string>

/// The members that the serializer adds to the JSON of a value.
namespace Engine::Serial::Annotations {

inline constexpr const char* kContent = "$content";
inline constexpr const char* kType = "$type";
inline constexpr const char* kId = "$id";
inline constexpr const char* kRef = "$ref";

/// A map's key that begins with '$' gets a second one, so that it is never taken for an annotation.
inline std::string Escaped(const std::string& key) { return key.starts_with('$') ? '$' + key : key; }
inline std::string Unescaped(const std::string& name) { return name.starts_with('$') ? name.substr(1) : name; }
inline bool IsAnnotation(const std::string& name) { return name.starts_with('$') && !name.starts_with("$$"); }

}  // namespace Engine::Serial::Annotations
