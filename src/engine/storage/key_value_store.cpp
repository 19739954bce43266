/*
 * Keeps the saved values in a map and carries the changed keys to an SQLite file on commit.
 * Construction takes the folder's lock before it opens the file, then loads for writing or falls
 * back to a read-only load. Later edits touch only `values` and `changed`, and `changed` is
 * cleared only after a successful write. A file found damaged, on loading or on writing, is moved
 * aside and replaced.
 */
#include "engine/storage/key_value_store.h"

#include "engine/base/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Takes the database's log along, which would otherwise be replayed into the next file of that name.
fs::path MoveAside(const fs::path& path) {
    std::string aside;
    // The empty name forces the first pass. If `.damaged-1` exists, the loop goes on to
    // `.damaged-2`, so earlier copies are kept.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

KeyValueStore::KeyValueStore(const fs::path& folder) : path(folder / kFileName) {
    if (folder.empty()) return;
    std::error_code noFolder;
    fs::create_directories(folder, noFolder);
    // Outside the `try`, so that a held lock ends construction instead of leading to a store that
    // does not save.
    lock.emplace(folder);
    try {
        Load();
        saves = true;
    } catch (const std::runtime_error& failure) {
        LoadWithoutSaving(noFolder ? noFolder.message() : failure.what());
    }
}

void KeyValueStore::Load() {
    try {
        values = file.emplace(path, SaveFile::Access::ReadWrite).ReadAll();
    } catch (const SaveFileError& failure) {
        if (!failure.IsDamage) throw;
        ReplaceDamagedFile(failure.what());
    }
}

void KeyValueStore::LoadWithoutSaving(std::string_view reason) {
    Log::Warning("Progress will not be saved: cannot write to {} ({})", path.parent_path().string(), reason);
    // Reading may have failed with the file already open. `saves` is still false, so `Commit` will
    // not open it again.
    file.reset();
    try {
        if (fs::exists(path)) values = SaveFile(path, SaveFile::Access::ReadOnly).ReadAll();
    } catch (const std::runtime_error& failure) {
        Log::Warning("Starting without saved progress: cannot read {} ({})", path.string(), failure.what());
    }
}

void KeyValueStore::ReplaceDamagedFile(std::string_view damage) {
    // SQLite must have let go of the file before it is renamed.
    file.reset();
    Log::Warning("The saved progress is damaged ({}) and was moved to {}", damage, MoveAside(path).string());
    // The new file is empty, so it needs every value in memory, not only the recent changes. While
    // loading, the map is still empty and this adds nothing.
    for (const auto& [key, value] : values) changed.insert(key);
    file.emplace(path, SaveFile::Access::ReadWrite);
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    // The comparison includes the kind: an int 1 replaced by a float 1 is a change. A NaN equals
    // nothing, so setting it again counts as one too.
    if (const StoredValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void KeyValueStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

bool KeyValueStore::Commit() {
    // A store that only lives in memory reports success, so callers do not go on retrying.
    if (!saves || changed.empty()) return true;
    try {
        WriteChanges();
        changed.clear();
        lastCommitFailed = false;
    } catch (const std::runtime_error& failure) {
        // One line for a run of failures; the next success arms it again.
        if (!lastCommitFailed)
            Log::Error("Could not save progress to {} ({}); will try again", path.string(), failure.what());
        lastCommitFailed = true;
    }
    return !lastCommitFailed;
}

void KeyValueStore::WriteChanges() {
    try {
        // Empty when an earlier replacement closed the old file but could not open the new one.
        if (!file) file.emplace(path, SaveFile::Access::ReadWrite);
        file->Write(changed, values);
    } catch (const SaveFileError& failure) {
        if (!failure.IsDamage) throw;
        ReplaceDamagedFile(failure.what());
        // `changed` now names the whole map, so this fills the new file. A second failure goes up
        // to `Commit`.
        file->Write(changed, values);
    }
}

}  // namespace Engine
