/*
 * Builds the phone quests, each with its tasks, rewards and opening and closing talk. A builder
 * makes its tasks first and hands them to Caller, which has the shared quest kit link them into a
 * chain and then marks the result as a caller level. CallerQwests gathers the finished quests in
 * the order of their index.
 */
#include "content/tables/quests/callers.h"

#include "content/tables/quests/quest_kit.h"

// The quests that Jakson offers by phone, in the order of the calls.

namespace Content {
namespace {

using namespace Quests;

// Shared by all the quests here, whatever their index.
constexpr int kCallerMark = 3;

// The index ends up both in the quest's name and in its own field, so 2 gives "CallerLevel (2)".
// Saved status goes by the name, so renumbering a quest would cut it off from its saved progress.
std::shared_ptr<Qwest> Caller(int index, std::string title, Vec3 start, UniversalReward rewards,
                              std::vector<TaskPtr> tasks, std::string startDialog, std::string endDialog) {
    auto quest = Quest({.Name = "CallerLevel (" + std::to_string(index) + ")",
                        .Title = std::move(title),
                        .Start = start,
                        .Mark = kCallerMark,
                        .Rewards = rewards,
                        .StartDialog = std::move(startDialog),
                        .EndDialog = std::move(endDialog)},
                       std::move(tasks));
    // The shared builder sets neither this nor the index, so both are filled in afterwards.
    quest->isCallerLevel = true;
    quest->index = index;
    return quest;
}

/// Parcels from the pier to the kiosk, twice over; the counter sends him back for the second.
std::shared_ptr<Qwest> Parcels() {
    auto teleport = std::make_shared<TeleportPlayerToPositionTask>();
    teleport->TaskText = "Meet Jakson at the pier";
    teleport->targetPosition = Beside("Pleasure Pier", {0, 0, 4});
    teleport->targetRotarion = PlaceNamed("Pleasure Pier").Rotation();
    // Held in a variable because the counter must point back at the very task that stands in the
    // list. Another Reach with the same text would be a separate task outside the chain.
    auto pickUp = Reach("Pick up a parcel", Beside("Pleasure Pier", {-3, 0, 10}));
    auto counter = std::make_shared<CounterTask>();
    counter->TaskText = "Parcels delivered";
    counter->TaskChecksCount = 2;
    counter->ReturnTask = *pickUp;
    counter->DialogData = Talk("CallerLevel (1): more", {{"Jakson", "One more. Same pier, same kiosk."}});
    // The order here is the order of play: pier, pick up, kiosk, counter, then pick up and kiosk
    // again, and on the counter's second check the talk with Jakson. The counter has to come
    // straight after the drop, or a round would be counted at the wrong moment.
    std::vector<TaskPtr> tasks{teleport, pickUp, Reach("Drop it at the kiosk", Beside("Beach", {4, 0, 6})), counter,
                               Reach("Tell Jakson", Beside("Pleasure Pier", {3, 0, 2}))};
    return Caller(1, "Beach Drops", Beside("Beach Parking", {4, 0, 3}), {.ExperienceReward = 800, .MoneyReward = 1500},
                  std::move(tasks),
                  Talk("CallerLevel (1): hello", {{"Jakson", "Jakson here. Winslow gave me your number."},
                                                  {"Jakson", "Easy money: parcels from the pier to the kiosk."}}),
                  Talk("CallerLevel (1): thanks", {{"Jakson", "Quick hands. I'll call again."}}));
}

/// The gang at the ball court took his cases: each tough drops one.
std::shared_ptr<Qwest> Cases() {
    auto collect = std::make_shared<CollectItemsTask>();
    collect->TaskText = "Take back the cases";
    // The talks before and after the quest both speak of three cases, so change them along with
    // this number.
    collect->InitialCountToCollect = 3;
    collect->PickupType = QwestPickupType::Case;
    collect->TargetFaction = Faction::Gang;
    return Caller(2, "Stolen Cases", Beside("Ball Court", {-8, 0, -6}), {.ExperienceReward = 1500, .MoneyReward = 3000},
                  {collect, Reach("Bring them to the kiln", Beside("Kiln"))},
                  Talk("CallerLevel (2): cases", {{"Jakson", "The toughs at the ball court took my cases."},
                                                  {"Jakson", "Three of them. Get them back, any way you like."}}),
                  Talk("CallerLevel (2): back", {{"Jakson", "All three! You're a friend, courier."}}));
}

/// A fight at the scrapyard with the pistol, and a streak to finish it.
std::shared_ptr<Qwest> Showdown() {
    auto massacre = std::make_shared<MassacreTask>();
    massacre->TaskText = "Clear the scrapyard";
    massacre->WeaponItemID = 108;  // The docks' pistol.
    massacre->RequiredVictimsCount = 6;
    massacre->MarksCount = 3;
    auto combo = std::make_shared<ComboTask>();
    combo->TaskText = "Keep the streak going";
    combo->WeaponDependent = false;
    combo->RequiredComboCount = 4;
    // The reward is 50 gems, not 50 of the money that the other calls pay.
    return Caller(3, "Scrapyard Showdown", Beside("Scrapyard", {-8, 0, 8}),
                  {.ExperienceReward = 2500, .MoneyReward = 50, .RewardInGems = true}, {massacre, combo},
                  Talk("CallerLevel (3): showdown", {{"Jakson", "Last favour. The scrapyard crew is after me."},
                                                     {"Jakson", "Here's a pistol. Make them go away."}}),
                  Talk("CallerLevel (3): quiet",
                       {{"--", "The scrapyard falls silent."}, {"Jakson", "I owe you one. A big one."}}));
}

}  // namespace

// Each call builds new quests, so changes to one returned list don't show in the next.
Game::QwestList CallerQwests() { return {Parcels(), Cases(), Showdown()}; }

}  // namespace Content
