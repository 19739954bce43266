/*
 * Moves values between a control and JSON. With a source, a field is first read from it; either
 * way the value then goes into `Written`, so one list of fields serves both directions.
 */
#include "game/camera/input/mobile/layout_fields.h"

namespace Game::Mobile {

std::shared_ptr<Texture> FindTexture(const std::string& name) {
    const auto found = resources->Textures.find("MobileResources/" + name);
    return found != resources->Textures.end() ? found->second : nullptr;
}

void LayoutFields::Field(const char* key, float& value) {
    if (source) value = static_cast<float>(source->At(key).AsNumber());
    Written[key] = value;
}

void LayoutFields::Field(const char* key, int& value) {
    if (source) value = static_cast<int>(source->At(key).AsInteger());
    Written[key] = value;
}

void LayoutFields::Field(const char* key, bool& value) {
    if (source) value = source->At(key).AsBool();
    Written[key] = value;
}

void LayoutFields::Field(const char* key, std::string& value) {
    if (source) value = source->At(key).AsText();
    Written[key] = value;
}

void LayoutFields::Optional(const char* key, bool& value) {
    // When reading, an absent key keeps the value that the control already has.
    if (!source || source->Find(key)) Field(key, value);
}

void LayoutFields::Optional(const char* key, std::shared_ptr<Texture>& texture) {
    // A name without a resource sets the texture to null, and a null texture is not written.
    if (source && source->Find(key)) texture = FindTexture(source->At(key).AsText());
    if (texture) Written[key] = texture->Name();
}

}  // namespace Game::Mobile
