#pragma once

#include <functional>
#include <memory>

#include "game/core/singleton.h"
#include "game/missions/quests/qwest.h"

namespace Game {

class Achievement;
class MarkForMiniMap;

/// The one hub that all gameplay facts pass through on their way to the quests and the achievements. It also owns
/// the quests: it reads them, places those that are due, starts, resolves and fails them.
class GameEventManager : public Component, public Singleton<GameEventManager, Lookup::Search> {
public:
    /// The only `IEvent` of the game: it passes each event on to whichever of the two groups hears it.
    class GameEvent : public IEvent {
    public:
        explicit GameEvent(GameEventManager& hub) : hub(hub) {}

        void PlayerDeadEvent(DethType kind) override;
        void NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
        void PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) override;
        void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;
        void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
        void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
        void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;
        void PickUpCollectionEvent(std::string collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override;
        void BuyItemEvent(Ref<GameItem> item) override;

    private:
        /// To the quests' current tasks and to the achievements alike.
        template <class Deliver>
        void ToBoth(const Deliver& deliver);

        GameEventManager& hub;
    };

    /// One event on its way to one receiver.
    using QwestAction = std::function<void(Qwest&)>;
    using AchievementAction = std::function<void(Achievement&)>;

    std::unique_ptr<IEvent> Event = std::make_unique<GameEvent>(*this);

    std::string QwestData;              ///< Every quest, as the game's JSON.
    Ref<MarkForMiniMap> MMMark;         ///< Follows the marked quest's target on the mini map.
    Ref<Object> MapMarksListTransform;  ///< The quests' start marks, by child index.
    std::vector<Template> questPickUps;
    Template QwestStartPrefab, QwestPointPrefab, QwestVehiclePointPrefab;
    Ref<Object> QwestStartPointObjectsParent, CallerStartPointObjectsParent;

    Ref<Qwest> MarkedQwest;  ///< The one whose target the marks show.
    /// A place that the player is sent to outside the quests, as the lesson sends him: while no quest is marked, the
    /// marks, the map and the arrow show it as they would a quest's target.
    Ref<Object> GuideTarget;
    Ref<Qwest> CurrentTimeQwest;
    bool MassacreTaskActive = false;
    bool AchievmentsReset = false;  ///< The achievements start afresh, whatever was saved.
    int index = 0;                  ///< The caller index of the last accepted call.

    QwestList allQwests;  ///< Owns every quest read from the data.
    std::vector<Ref<Qwest>> ActiveQwests, availableQwests, nextQuests;
    std::vector<Ref<Achievement>> allAchievements, activeAchievements;

    /// Told once a quest is over, after its payment and its follow-ups.
    Engine::Event<Ref<Qwest>> OnQwestResolved, OnQwestFailed;

    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return static_cast<bool>(CurrentTimeQwest); }

    void StartQwest(Ref<Qwest> qwest);
    void QwestResolved(Ref<Qwest> qwest);
    void QwestFailed(Ref<Qwest> qwest);

    /// Accepts the phone's call: places the next caller quest and closes the ordinary start points meanwhile.
    void RecieveCall();

    void PlaceQuestOnMap(Ref<Qwest> qwest);
    void GenerateQwestStartPoint(Ref<Qwest> qwest);
    void ToggleQwestMark(Qwest& qwest, bool show);
    void RefreshQwestArrow();
    /// The marked quest's target, else the guide target; null when there is neither.
    Ref<Object> CurrentTarget() const;
    /// Null takes it away.
    void SetGuideTarget(Ref<Object> target);

    void SaveAchievements();
    void LoadAchievements();

    /// The development export: writes the loaded quests out as the statements of the storyline's builder.
    void GenerateLevels();
    std::string GetQwest(const Qwest& qwest, int number) const;
    std::string GetBaseTask(const BaseTask& task, int number) const;
    /// Into "Assets/test.txt" in the data folder.
    static void WriteString(const std::string& text);

    /// A quest by its name; null when there is none.
    Ref<Qwest> FindQwest(std::string_view name) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveAchievements(); }

    /// To the current task of every active quest; while a timed quest runs, to that one only.
    void ByPass(const QwestAction& action);
    /// To every active achievement.
    void ByByPass(const AchievementAction& action);

    void LoadQwests();
    static std::string QwestProblem(const Qwest& qwest);
    void HideStartMarks();
    void CollectAchievements();
    void MarkFirstActive();
    void OnStartPointReturned(Object& returned);
};

}  // namespace Game
