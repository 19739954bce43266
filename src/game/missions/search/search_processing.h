#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/slow_update_proc.h"
#include "game/ui/marks/ui_mark_manager.h"

namespace Game {

/// A search that a task runs while it lasts: it owns some marks and keeps them on the nearest fitting things.
class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// Nearest to the player first.
template <class T>
struct DistanceComparer {
    Vec3 playerPosition;

    bool Compare(const Ref<T>& a, const Ref<T>& b) const { return SquaredDistance(a) < SquaredDistance(b); }

private:
    float SquaredDistance(const Ref<T>& candidate) const {
        const Vec3 apart = candidate->Position() - playerPosition;
        return Dot(apart, apart);
    }
};

/// Marks the `countMarks` pooled things of kind T in use nearest to the player that meet `Condition`.
template <class T>
class SearchProcess : public ISeachProcess {
public:
    static constexpr int kFoundCapacity = 200;  ///< Candidates looked at, in the pools' order.

    using ConditionType = std::function<bool(T&)>;

    ConditionType Condition = DefaultCondition;
    int countMarks = 10;
    std::string markType = "Kill";

    SearchProcess() = default;
    explicit SearchProcess(ConditionType condition) : Condition(std::move(condition)) {}

    static bool DefaultCondition(T&) { return true; }

    void Initialize() override {
        comparer = {};
        m_Founded.assign(kFoundCapacity, nullptr);
        containersMarks.clear();
        const Ref<UIMarkManager> marks = UIMarkManager::InstanceIfAny();
        if (!marks) return;
        for (int i = 0; i < countMarks; ++i) containersMarks.push_back(marks->AddDinamicMark(nullptr, markType));
    }

    void Processing() override {
        const Ref<UIMarkManager> marks = UIMarkManager::InstanceIfAny();
        if (!marks) return;
        const int found = PoolManager::Instance()->GetItemInUse<T>(std::span(m_Founded));
        std::size_t given = 0;
        if (found > 0) {
            const Ref<PlayerInteractionsManager> player = PlayerInteractionsManager::InstanceIfAny();
            comparer.playerPosition = player ? player->GetPlayerPosition() : kZero;
            const auto candidates = std::span(m_Founded).first(found);
            std::ranges::sort(candidates, [this](const Ref<T>& a, const Ref<T>& b) { return comparer.Compare(a, b); });
            for (const Ref<T>& candidate : candidates) {
                if (given == containersMarks.size()) break;
                if (!candidate || !Condition(*candidate)) continue;
                marks->SetDinamicMarkTarget(containersMarks[given++], candidate->Host());
            }
        }
        for (; given < containersMarks.size(); ++given) marks->SetDinamicMarkTarget(containersMarks[given], nullptr);
        std::ranges::fill(m_Founded, nullptr);
    }

    void Release() override {
        if (const Ref<UIMarkManager> marks = UIMarkManager::InstanceIfAny()) {
            for (const MarkContainer& container : containersMarks) marks->RemoveDinamicMarks(container);
        }
        containersMarks.clear();
    }

    const std::vector<MarkContainer>& Marks() const { return containersMarks; }

private:
    DistanceComparer<T> comparer;
    std::vector<Ref<T>> m_Founded;
    std::vector<MarkContainer> containersMarks;
};

/// Runs one search every 0.3 s while it lives, and takes its marks away with it.
class SearchProcessing : public Component {
public:
    static constexpr float kUpdatePeriod = 0.3f;  ///< Seconds between evaluations.

    std::unique_ptr<ISeachProcess> process;

    /// Once `process` is set.
    void Init();

    /// A search of kind T on a new component of `host`; the task sets its marks before `Init`.
    template <class T>
    static SearchProcess<T>& Start(Object& host, typename SearchProcess<T>::ConditionType condition, int marks,
                                   std::string markType) {
        SearchProcessing& processing = host.Add<SearchProcessing>();
        auto search = std::make_unique<SearchProcess<T>>(std::move(condition));
        search->countMarks = marks;
        search->markType = std::move(markType);
        SearchProcess<T>& started = *search;
        processing.process = std::move(search);
        processing.Init();
        return started;
    }

private:
    void OnPhysicsStep() override;
    void OnDestroy() override;

    std::optional<SlowUpdateProc> updateProcess;
    bool isInit = false;
};

}  // namespace Game
