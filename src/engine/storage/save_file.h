#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::string& message, bool isDamage) : std::runtime_error(message), IsDamage(isDamage) {}

    bool IsDamage;  ///< The file is at fault, not the disk or the permissions.
};

/// The SQLite database behind the store. Everything here throws `SaveFileError`.
class SaveFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// For writing, makes the file when it is missing.
    SaveFile(const std::filesystem::path& path, Access access);

    StoredValues ReadAll();
    /// Brings these keys in line with `values`, wholly or not at all.
    void Write(const std::set<std::string>& keys, const StoredValues& values);

private:
    class Statement;

    void Execute(const char* sql);
    void CheckIntegrity();
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Engine
