/*
 * Holds the run's shared assets by name in a per-run map that owns them. `DisableAll` only calls
 * the hooks and removes nothing.
 */
#include "engine/scene/data_asset.h"

#include <map>

#include "engine/base/guard.h"
#include "engine/base/per_run.h"

namespace Engine {
namespace {

PerRun<std::map<std::string, std::unique_ptr<DataAsset>>> assets;

}  // namespace

DataAsset* DataAsset::Find(const std::string& name) {
    const auto found = assets->find(name);
    return found == assets->end() ? nullptr : found->second.get();
}

void DataAsset::Keep(const std::string& name, std::unique_ptr<DataAsset> asset) {
    // Stored and named before `OnEnable`, so that the hook can already find the asset by its name.
    DataAsset& kept = *((*assets)[name] = std::move(asset));
    kept.name = name;
    Guarded(kept, "OnEnable", [&] { kept.OnEnable(); });
}

void DataAsset::DisableAll() {
    for (const auto& entry : *assets) Guarded(*entry.second, "OnDisable", [&] { entry.second->OnDisable(); });
}

}  // namespace Engine
