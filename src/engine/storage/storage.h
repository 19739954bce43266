#pragma once

#include <string>
#include <string_view>

/// The player's saved keys and values. Reads and writes are as cheap as a map's; whatever a frame changed reaches the
/// disk at its end as one transaction, so a kill at any moment leaves a whole save.
namespace Engine::Storage {

/// Opens the store in the device's data folder now, instead of at first use. Throws when another running copy has it.
void Open();

/// A key that is missing gives the fallback; one that holds another kind of value gives it too, after a warning.
std::string GetText(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetText(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Logs `warning` about the value saved under `key`, which cannot be used, unless that key has been reported since it
/// was last written: one damaged value makes one line however often it is read.
void ReportDamage(std::string_view key, const std::string& warning);
/// A value as a warning may quote it: a damaged one may be long, or no text at all.
std::string Quote(std::string_view text);

/// Makes sure that a write is tried at the end of this frame, even if the last one failed only a moment ago.
void Flush();

}  // namespace Engine::Storage
