/*
 * Keeps one pool per template name and moves objects between its vacant list and the records of
 * those in use. Taking an object opens a numbered loan, places and activates the object, then
 * calls `Init`; returning it runs the clean-up callbacks, deactivates it, calls `DeInit` and
 * closes the loan. A pool that runs dry grows by one object on the spot and is topped up later
 * from the physics step. `itemsInUse`, `activeItems` and the pool's `ItemsInUse` describe the same
 * loans and must change together.
 */
#include "game/core/pool/pool_manager.h"

#include <algorithm>

#include "game/core/session/game_manager.h"

namespace Game {
namespace {

/// Objects that a pool gains in the background after running dry.
constexpr int kRefillCount = 3;

void RefuseCopies(const std::string& name) {
    if (name.find("(Clone)") != std::string::npos) throw std::invalid_argument("Prefab based objects are only allowed");
}

std::runtime_error NoSuchPool(std::string_view name) {
    return std::runtime_error(fmt::format("No such pool named {}", name));
}

// Each type is listed once because `CallInitables` visits every component of a listed type; a
// second entry would initialise them twice.
std::vector<std::type_index> InitableTypes(const Object& prototype) {
    std::vector<std::type_index> types;
    for (const Ref<IInitable>& component : prototype.GetAll<IInitable>()) {
        const std::type_index type = typeid(*component.Get());
        if (std::ranges::find(types, type) == types.end()) types.push_back(type);
    }
    return types;
}

// Compares exact types, so a derived class needs its own entry. The count is read anew on each
// pass because the operation may change the components.
void CallInitables(Object& object, const PoolManager::PoolConfig& config, void (IInitable::*operation)()) {
    for (const std::type_index type : config.InitableComponents) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (type == typeid(component)) (dynamic_cast<IInitable&>(component).*operation)();
        }
    }
}

void Park(Object& object, const PoolManager::PoolConfig& config) {
    object.SetParent(config.Wrapper);
    object.SetPosition(kZero);
}

}  // namespace

void PoolManager::InitPoolingPrefab(Template prefab, int initialCount) {
    // Comes first because `GetFromPool` passes here on every call, and the prototype should be
    // scanned only for a new pool.
    if (storage.contains(prefab.Name())) return;
    RefuseCopies(prefab.Name());
    InitCustomConfig(
        {.Prefab = prefab, .InitialCount = initialCount, .InitableComponents = InitableTypes(prefab.Prototype())});
}

void PoolManager::InitPoolingPrefab(Item prototype, int initialCount) {
    InitPoolingPrefab(TemplateOf(*prototype), initialCount);
}

void PoolManager::InitCustomConfig(PoolConfig config) {
    // Loans and fill requests keep pointers to the `Pool`. They stay valid because a map does not
    // move its elements and no pool is ever removed.
    const auto [entry, isNew] = storage.try_emplace(config.Prefab.Name(), Pool{.Config = config});
    if (!isNew) return;
    auto& [name, pool] = *entry;
    pool.Config.Wrapper = Host().AddChild(name + "_Pool");
    pool.Config.Wrapper->SetPosition(kZero);
    for (int i = 0; i < config.InitialCount; ++i) pool.VacantObjects.push_back(InitObject(pool.Config));
}

Object& PoolManager::GetFromPool(Template prefab, Vec3 position, Quat rotation) {
    InitPoolingPrefab(prefab);
    return GetFromPoolNotInitable(prefab.Name(), position, rotation);
}

Object& PoolManager::GetFromPoolNotInitable(std::string_view poolName, Vec3 position, Quat rotation) {
    Object& object = TakeVacant(poolName);
    const PoolConfig& config = itemsInUse.at(object).Lender->Config;
    object.SetParent(nullptr);
    // Placed before activation, and initialised last, so `Init` finds the object active and in
    // position.
    object.SetPose(position, rotation);
    object.SetActive(true);
    CallInitables(object, config, &IInitable::Init);
    return object;
}

bool PoolManager::ReturnToPool(Item object) {
    if (!object) return false;
    const auto found = itemsInUse.find(object);
    // Not in use: an object parked under this manager is already back, while any other is not
    // ours.
    if (found == itemsInUse.end()) return object->IsWithin(Host());

    // Clean-up code often gives back the very object that it is cleaning up.
    Loan& loan = found->second;
    // A nested return ends here with true, and the outer call finishes the work. The reference to
    // the loan survives callbacks that take other objects, since rehashing does not move elements.
    if (std::exchange(loan.IsEnding, true)) return true;

    Pool& pool = *loan.Lender;
    eventProcessor.InvokeBeforeReturnToPoolEvents(*object);
    object->SetActive(false);
    try {
        CallInitables(*object, pool.Config, &IInitable::DeInit);
    } catch (...) {
        // The object stays on loan after a failed `DeInit`. Without this reset, later attempts
        // would return true above and do nothing.
        loan.IsEnding = false;
        throw;
    }
    EndLoan(*object, pool);
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(Item object, float seconds) {
    const auto loan = itemsInUse.find(object);
    if (loan == itemsInUse.end()) return false;
    // The number ties the return to this use. If loan 7 ends early and the object goes out again
    // as loan 8, the routine started for 7 finds 8 and leaves it alone.
    StartRoutine(ReturnLater(object, loan->second.Number, seconds));
    return true;
}

bool PoolManager::AddBeforeReturnEvent(Item object, PoolEvent event) {
    if (!object || !itemsInUse.contains(object)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*object, std::move(event));
    return true;
}

Template PoolManager::PrefabOf(Item object) const {
    const auto loan = itemsInUse.find(object);
    return loan == itemsInUse.end() ? Template() : loan->second.Lender->Config.Prefab;
}

PoolManager::PoolConfig* PoolManager::GetConfig(std::string_view poolName) {
    const auto entry = storage.find(poolName);
    return entry == storage.end() ? nullptr : &entry->second.Config;
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

Template PoolManager::TemplateOf(const Object& prototype) {
    RefuseCopies(prototype.Name());
    return Template::Of(prototype);
}

Object& PoolManager::InitObject(const PoolConfig& config) {
    Object& object = config.Prefab.Instantiate();
    Park(object, config);
    object.SetActive(false);
    ++TotalItemsCount;
    return object;
}

Object& PoolManager::TakeVacant(std::string_view poolName) {
    const auto entry = storage.find(poolName);
    if (entry == storage.end()) throw NoSuchPool(poolName);
    Pool& pool = entry->second;
    std::vector<Ref<Object>>& vacant = pool.VacantObjects;

    while (!vacant.empty() && !vacant.back()) vacant.pop_back();
    // A dry pool makes one object at once. If its limit forbids that, the caller gets the same
    // exception as for an unknown name.
    if (vacant.empty() && CompleteRequest(pool) == 0) throw NoSuchPool(poolName);
    Object& object = *vacant.back();
    vacant.pop_back();
    // Asked for as soon as the last vacant object leaves, so that the next taker need not wait for
    // an instantiation. With two initial objects, the second taking queues the request.
    if (vacant.empty()) fillRequests.push_back({&pool, kRefillCount});

    itemsInUse.emplace(object, Loan{.Lender = &pool, .Number = ++loanCount, .TakenAt = Time::SinceSceneLoad()});
    activeItems.push_back(object);
    ++pool.Config.ItemsInUse;
    return object;
}

/// Adds at most one object, so that growth never costs a frame, and says how many it added.
int PoolManager::CompleteRequest(Pool& pool) {
    const PoolConfig& config = pool.Config;
    // With a maximum of 100, a pool with 100 in use warns and adds nothing; one with 60 in use and
    // 40 vacant adds nothing silently; one with 60 and 39 makes its hundredth object.
    if (config.ItemsInUse >= config.MaximumCount) {
        Log::Warning("PoolManager: pool, named {0} exceed maximum object count {1}", config.Prefab.Name(),
                     config.MaximumCount);
        return 0;
    }
    if (config.ItemsInUse + std::ssize(pool.VacantObjects) >= config.MaximumCount) return 0;
    pool.VacantObjects.push_back(InitObject(config));
    return 1;
}

void PoolManager::EndLoan(Object& object, Pool& pool) {
    itemsInUse.erase(object);
    // Keeps the order of the others, on which `GetItemInUse` relies for oldest first.
    std::erase(activeItems, &object);
    --pool.Config.ItemsInUse;
    pool.VacantObjects.push_back(object);
    Park(object, pool.Config);
}

Routine PoolManager::ReturnLater(Ref<Object> object, std::uint64_t loanNumber, float seconds) {
    co_await Seconds{seconds};
    const auto loan = itemsInUse.find(object);
    if (loan != itemsInUse.end() && loan->second.Number == loanNumber) ReturnToPool(object);
}

/// An object that died with a parent it was attached to must not count against its pool for ever.
void PoolManager::ForgetDestroyedItems() {
    std::erase_if(activeItems, [this](const Ref<Object>& item) {
        if (item) return false;
        // The count is lowered before the erase, which destroys the loan that leads to the pool.
        // The dead reference still serves as the key.
        --itemsInUse.at(item).Lender->Config.ItemsInUse;
        itemsInUse.erase(item);
        return true;
    });
}

void PoolManager::AutoFillSlowUpdate() {
    ForgetDestroyedItems();
    if (fillRequests.empty()) return;
    PoolFillRequest& request = fillRequests.front();
    // Only objects really made are counted off, one at most per call, so a request for three takes
    // at least three periods of 0.6 seconds.
    request.ToFillCount -= CompleteRequest(*request.Target);
    if (request.ToFillCount <= 0) fillRequests.pop_front();
}

void PoolManager::DebugSlowUpdate() {
    if (!IsDebug) return;
    // Must run before the listing, which follows each reference in `activeItems` to read its name.
    ForgetDestroyedItems();
    DebugArray = activeItems;
    if (!GameManager::ShowDebugs()) return;
    std::string lines;
    for (const Ref<Object>& item : activeItems) {
        lines += fmt::format("{} {}\n", itemsInUse.at(item).TakenAt, item->Name());
    }
    Log::Info("{}", lines);
}

}  // namespace Game
