#pragma once

#include <deque>
#include <map>
#include <span>
#include <typeindex>

#include "game/core/pool/initable.h"
#include "game/core/pool/pool_event_processor.h"
#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"

namespace Game {

/// Lends out everything that is spawned in play, from one pool per template. Take an object, register its clean-up,
/// give it back:
///
///     const Ref<PoolManager> pools = PoolManager::Instance();
///     Object& flare = pools->GetFromPool(FlarePrefab, Position());
///     pools->AddBeforeReturnEvent(flare, {this, &Lighthouse::OnFlareGone});
///     pools->ReturnToPoolWithDelay(flare, kFlareTime);
class PoolManager : public Component, public Singleton<PoolManager, Lookup::Search> {
public:
    static constexpr auto kMissing = "PoolManager is not initialized";
    static constexpr int kDefaultInitialCount = 2;

    using PoolEvent = PoolEventProcessor::PoolEvent;

    struct PoolConfig {
        Template Prefab;                          ///< Its name is the pool's.
        int InitialCount = kDefaultInitialCount;  ///< Objects made with the pool.
        int MaximumCount = 100;                   ///< Limit on vacant and used objects together.
        std::vector<std::type_index> InitableComponents;
        Ref<Object> Wrapper;  ///< Parent of the vacant objects.
        int ItemsInUse = 0;
    };

    /// An object, or any component standing for its object.
    struct Item : Ref<Object> {
        Item(Ref<Object> object) : Ref(object) {}
        Item(Object& object) : Ref(object) {}
        Item(const Component* component) : Ref(component ? &component->Host() : nullptr) {}
        Item(const Component& component) : Item(&component) {}
        template <std::derived_from<Component> T>
        Item(const Ref<T>& component) : Item(component.Get()) {}
    };

    bool IsDebug = false;                 ///< Lists the objects in use every ten seconds.
    std::vector<Ref<Object>> DebugArray;  ///< The objects of the last such list.
    int TotalItemsCount = 0;              ///< Objects ever made by all pools.

    /// Creates the template's pool ahead of its first use, unless it exists.
    void InitPoolingPrefab(Template prefab, int initialCount = kDefaultInitialCount);
    void InitPoolingPrefab(Item prototype, int initialCount = kDefaultInitialCount);
    void InitCustomConfig(PoolConfig config);

    /// An active top-level object whose `IInitable` components are initialised. Throws when the pool is exhausted.
    Object& GetFromPool(Template prefab, Vec3 position = kZero, Quat rotation = kNoRotation);
    template <class T>
    Ref<T> GetFromPool(Template prefab, Vec3 position = kZero, Quat rotation = kNoRotation) {
        return GetFromPool(prefab, position, rotation).Get<T>();
    }
    /// By a component of the template's prototype.
    template <std::derived_from<Component> T>
    Ref<T> GetFromPool(Ref<T> prototype, Vec3 position = kZero, Quat rotation = kNoRotation) {
        return GetFromPool<T>(TemplateOf(prototype->Host()), position, rotation);
    }

    /// Like `GetFromPool`, `Init` included, but only from a pool that exists.
    Object& GetFromPoolNotInitable(std::string_view poolName, Vec3 position, Quat rotation);
    template <class T>
    Ref<T> GetFromPoolNotInitable(std::string_view poolName, Vec3 position, Quat rotation) {
        return GetFromPoolNotInitable(poolName, position, rotation).Get<T>();
    }

    /// True when the object is in its pool afterwards; false for one that no pool owns.
    bool ReturnToPool(Item object);
    /// After scaled `seconds`, unless this use of the object has ended by then. False when it is not in use.
    bool ReturnToPoolWithDelay(Item object, float seconds);
    /// Runs once, while the object is still active, when this use of it ends. False when it is not in use.
    bool AddBeforeReturnEvent(Item object, PoolEvent event);

    /// Empty unless the object is in use.
    Template PrefabOf(Item object) const;
    /// Null when there is no such pool.
    PoolConfig* GetConfig(std::string_view poolName);
    PoolConfig* GetConfig(Template prefab) { return GetConfig(prefab.Name()); }
    int ItemInUseCount() const { return static_cast<int>(activeItems.size()); }

    /// Fills `found` with the T of the objects in use, oldest first, and says how many it wrote.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> found) const {
        std::size_t count = 0;
        for (const Ref<Object>& item : activeItems) {
            if (count == found.size()) break;
            if (const Ref<T> component = item ? item->Get<T>() : nullptr) found[count++] = component;
        }
        return static_cast<int>(count);
    }

private:
    static constexpr float kDebugPeriod = 10;
    static constexpr float kRefillPeriod = 0.6f;

    struct Pool {
        PoolConfig Config;
        std::vector<Ref<Object>> VacantObjects;
    };
    struct PoolFillRequest {
        Pool* Target;
        int ToFillCount;
    };
    /// One use of an object, from its taking to its return.
    struct Loan {
        Pool* Lender;
        std::uint64_t Number;
        float TakenAt;  ///< Seconds since the scene loaded.
        bool IsEnding = false;
    };

    void OnPhysicsStep() override;

    static Template TemplateOf(const Object& prototype);
    Object& InitObject(const PoolConfig& config);
    Object& TakeVacant(std::string_view poolName);
    int CompleteRequest(Pool& pool);
    void EndLoan(Object& object, Pool& pool);
    Routine ReturnLater(Ref<Object> object, std::uint64_t loanNumber, float seconds);
    void ForgetDestroyedItems();
    void AutoFillSlowUpdate();
    void DebugSlowUpdate();

    std::map<std::string, Pool, std::less<>> storage;
    std::unordered_map<Ref<Object>, Loan> itemsInUse;
    std::vector<Ref<Object>> activeItems;  ///< In order of taking.
    std::deque<PoolFillRequest> fillRequests;
    std::uint64_t loanCount = 0;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc{this, &PoolManager::DebugSlowUpdate, kDebugPeriod};
    SlowUpdateProc autoFillUpdateProc{this, &PoolManager::AutoFillSlowUpdate, kRefillPeriod};
};

}  // namespace Game
