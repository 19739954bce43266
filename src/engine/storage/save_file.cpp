/*
 * Wraps one SQLite connection whose single table maps keys to ints, floats and texts. Opening
 * checks the file's integrity first and only then, for writing, sets the journal mode and makes
 * the table. Reads and writes go through `Statement`, which prepares, binds and steps. Each result
 * code they get passes through `Check`, which turns failures into `SaveFileError` and decides
 * whether the file itself is to blame.
 */
#include "engine/storage/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Even reading a write-ahead database needs files beside it, unless it is declared immutable, which takes a URI.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // Every byte is escaped, so a `?`, `#` or `%` in the path cannot be read as URI syntax: `a?`
    // becomes `%61%3F`.
    for (const unsigned char c : path.string()) uri += fmt::format("%{:02X}", c);
    return uri + "?immutable=1";
}

}  // namespace

// Owns one prepared statement. It keeps a reference to its `SaveFile` and must be destroyed before
// it.
class SaveFile::Statement {
public:
    Statement(const SaveFile& file, const char* sql) : file(file) {
        file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    // Binds the arguments in order to parameters 1, 2 and so on, steps once, and resets so that
    // the statement can run again. A reset keeps the old bindings, so each call must pass every
    // parameter.
    void Run(const auto&... arguments) {
        int index = 0;
        (file.Check(Bind(++index, arguments)), ...);
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement);
        file.Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, since fetching the text may convert it. Passing
        // it on keeps zero bytes inside a value.
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "";
    }

    StoredValue Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            // The store writes none beyond an int; one put there otherwise stops at the end instead of wrapping.
            case SQLITE_INTEGER:
                // A stored 3000000000 comes back as 2147483647.
                return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, column),
                                                                  std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max()));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            // That is how SQLite keeps a NaN.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& value) {
        // With SQLITE_STATIC no copy is made, so the string must outlive the step. `Run` steps
        // while its caller's arguments are still alive.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    const SaveFile& file;
    sqlite3_stmt* statement = nullptr;
};

SaveFile::SaveFile(const std::filesystem::path& path, Access access) : database(nullptr, sqlite3_close_v2) {
    const bool writes = access == Access::ReadWrite;
    // An absolute path cannot be mistaken for one of SQLite's special names, such as `:memory:`.
    const std::string name = writes ? std::filesystem::absolute(path).string() : ImmutableUri(path);
    const int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. It must be closed, and it
    // holds the message that `Check` reads.
    database.reset(opened);
    Check(result);
    CheckIntegrity();
    if (!writes) return;

    // With NORMAL a commit never waits for the disk, and a power cut still loses only whole transactions.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so SQLite stores each value as the kind it was bound as.
    Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoredValues SaveFile::ReadAll() {
    StoredValues values;
    for (Statement rows(*this, "SELECT key, value FROM entries"); rows.NextRow();) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void SaveFile::Write(const std::set<std::string>& keys, const StoredValues& values) {
    // Takes the write lock at once, so a busy database fails before anything is changed. It stands
    // outside the `try` because a failed begin leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement put(*this, "INSERT OR REPLACE INTO entries VALUES (?, ?)");
        Statement remove(*this, "DELETE FROM entries WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto entry = values.find(key); entry != values.end()) {
                // The alternative held by the variant picks the `Bind` overload, and so the type
                // in the file.
                std::visit([&](const auto& value) { put.Run(key, value); }, entry->second);
            } else {
                remove.Run(key);
            }
        }
        Execute("COMMIT");
    } catch (const SaveFileError&) {
        // Both statements are already finalized by the unwinding. The result is ignored: the first
        // error, whose message the exception has copied, is the one to report.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

void SaveFile::CheckIntegrity() {
    // Closing would otherwise write the log into a damaged file.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Stops at the first problem; a sound file gives the single row `ok`.
    Statement verdict(*this, "PRAGMA quick_check(1)");
    if (!verdict.NextRow() || verdict.Text(0) != "ok") throw SaveFileError("its pages do not fit together", true);
    // Reached only after a passed check. After a throw the connection closes with the setting
    // still on.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SaveFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Codes such as a full disk or a busy database are not damage, so the store keeps the file and
    // can try again.
    throw SaveFileError(sqlite3_errmsg(database.get()), isDamage);
}

}  // namespace Engine
