#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/serial/json.h"
#include "game/game.h"

namespace Game::Mobile {

/// The layouts' texts ("Config/MobileLayouts/OrbitLayout") and textures ("MobileResources/Ring"), by name.
struct Resources {
    std::map<std::string, std::string> Texts;
    std::map<std::string, std::shared_ptr<Texture>> Textures;
};
inline PerRun<Resources> resources;

/// Null when there is none.
std::shared_ptr<Texture> FindTexture(const std::string& name);

/// Carries a control's fields into its entry of a layout or out of it, so that each is listed once.
class LayoutFields {
public:
    /// Writes.
    LayoutFields() = default;
    /// Reads; a key that is missing or of the wrong kind throws `SerialError`.
    explicit LayoutFields(const Json& entry) : source(&entry) {}

    void Field(const char* key, float& value);
    void Field(const char* key, int& value);
    void Field(const char* key, bool& value);
    void Field(const char* key, std::string& value);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Field(const char* key, Enum& value) {
        int number = static_cast<int>(value);
        Field(key, number);
        value = static_cast<Enum>(number);
    }
    void Optional(const char* key, bool& value);
    void Optional(const char* key, std::shared_ptr<Texture>& texture);
    void WriteOnly(const char* key, int value) { Written[key] = value; }

    Json::Members Written;

private:
    const Json* source = nullptr;
};

}  // namespace Game::Mobile
