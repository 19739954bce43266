/*
 * Shows training hints one at a time and remembers which ones the player has finished. A tracker
 * on a watched object reports when the object is enabled, and the manager queues the hint tied to
 * it. Each frame the manager starts the front hint if hints are on, none is showing, the gap since
 * the last one has passed and no blocking UI is active. A hint finishes through EndTraining, which
 * calls back into TrainingEnd to record the name and clear the panel. Finished names live both in
 * the profile and in a list shared by the managers of one run. ClickableReverse passes pointer
 * events on to the UI beneath the panel.
 */
#include "game/missions/tutorial/training_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/camera/input/controls.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/gameplay_utils.h"
#include "game/ui/menus/back_button.h"

namespace Game {
namespace {

/// Read hints, shared by every manager of the run.
PerRun<std::vector<std::string>> completedTrainings;

constexpr float kOffSceneDelay = 0.5f;  ///< Real seconds.

}  // namespace

void TrainingBase::StartTraining() {
    // If something else has already paused the game, timeWasFreezed stays false, and EndTraining
    // will not lift a pause that this hint did not set.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void TrainingBase::EndTraining() {
    // The exchange makes a second call harmless: the game is resumed once for each pause taken
    // here.
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    if (const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny()) manager->TrainingEnd();
}

void TrainingInput::LetThrough(bool through) {
    // A blocker over the middle of the screen would unbind the keys, with nothing left to read the hint by.
    const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny();
    if (!manager || !manager->TrainingPanel) return;
    Ref<Ui::Group> group = manager->TrainingPanel->Get<Ui::Group>();
    if (!group) group = manager->TrainingPanel->Add<Ui::Group>();
    // The group stays on the panel, which all hints share, so whoever lets pointers through must
    // set this back before the next hint.
    group->CatchesPointers = !through;
}

// The base version is not called, so the game runs on while the player tries the controls, and the
// base EndTraining has no pause to lift.
void TrainingInput::StartTraining() { LetThrough(true); }

void TrainingInput::EndTraining() {
    LetThrough(false);
    TrainingBase::EndTraining();
}

void TrainingInput::OnFrame() {
    const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny();
    // Only the hint that is showing may count input. Others would otherwise finish unseen and end
    // the wrong training.
    if (!manager || manager->Current().Get() != this) return;
    bool allDone = true;
    for (TestAxis& test : TestableAxis) {
        // A finished test stays finished, so the controls can be tried one after another instead
        // of all at once.
        if (test.TestComplete) continue;
        float value =
            test.IsButton ? (Controls::GetButton(test.AxisName) ? 1.0f : 0.0f) : Controls::GetAxis(test.AxisName);
        // Without this, a stick pushed to -0.5 would not count, as only values above zero add
        // time.
        if (test.CanBeNegative) value = std::abs(value);
        // The time adds up over separate presses: with a HoldTime of 1, holding for 0.6 seconds
        // and later for 0.4 completes the test. Letting go does not reset it.
        if (value > 0) test.CurrentHoldTime += Time::Delta();
        test.TestComplete = test.CurrentHoldTime >= test.HoldTime;
        allDone = allDone && test.TestComplete;
    }
    if (!allDone) return;
    // The counters start afresh in case the hint is shown again after the completed list has been
    // cleared.
    for (TestAxis& test : TestableAxis) test.CurrentHoldTime = 0, test.TestComplete = false;
    EndTraining();
}

void TrainingObjectTracker::OnEnable() {
    if (const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny()) manager->TrackedObjectActivated(*this);
}

void TrainingObjectTracker::OnDestroy() {
    if (const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny()) manager->TrackedObjectDestroyed(*this);
}

void TrainingOffSceneObject::OnStart() {
    // Registers the hint from its own side, for an object that the manager's lists do not mention.
    // The tracker may have been enabled before the manager could act on it, so ReportLater repeats
    // the report.
    if (const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny(); manager && ObjectForActive)
        manager->InitOffSceneTraining(*this);
    StartRoutine(ReportLater());
}

Routine TrainingOffSceneObject::ReportLater() {
    // Real time passes even while another hint has the game paused. The references are looked up
    // again afterwards, since the object may have gone or been hidden meanwhile.
    co_await RealSeconds{kOffSceneDelay};
    const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny();
    if (!manager || !ObjectForActive || !ObjectForActive->Host().IsActive()) co_return;
    if (const Ref<TrainingObjectTracker> tracker = ObjectForActive->Get<TrainingObjectTracker>())
        manager->TrackedObjectActivated(*tracker);
}

void TrainingToggle::OnCreate() {
    if (toggle) toggle->Changed.Add(this, &TrainingToggle::OnToggled);
}

void TrainingToggle::OnEnable() {
    // The toggle shows whether hints are on, while the profile stores whether they are skipped,
    // hence the negation here and in OnToggled.
    if (toggle) toggle->SetOn(!BaseProfile::SkipTraining());
}

void TrainingToggle::OnToggled(bool on) {
    BaseProfile::SetSkipTraining(!on);
    // Switching hints on has to empty both copies: IsCompleted reads the list in memory, and
    // OnCreate refills that list from the profile.
    if (on) TrainingManager::ClearCompletedTrainingsInfo();
    if (const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny()) {
        manager->SetTrainingStatus(on);
        manager->ClearLocalCompletedTrainingsInfo();
    }
}

std::vector<Ref<Object>> ClickableReverse::Below(Vec2 pixel) const {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& object : Ui::ObjectsAt(pixel)) {
        // Leaving out this object and its children keeps it from passing an event to itself
        // without end.
        if (object.Get() == &Host() || object->IsWithin(Host())) continue;
        found.push_back(object);
    }
    return found;
}

void ClickableReverse::OnPointerDown(Ui::Pointer& pointer) {
    lastPress = pointer;
    for (const Ref<Object>& object : Below(pointer.Position)) {
        const Ref<Object> handler = Ui::HandlerOf<Ui::PressHandler>(object);
        // Several objects under the pointer can lead to the same handler, and the check gives it a
        // single press. Every distinct handler beneath is pressed, not just the topmost.
        if (!handler || std::ranges::find(pressed, handler) != pressed.end()) continue;
        pressed.push_back(handler);
        for (const Ref<Ui::PressHandler>& press : handler->GetAll<Ui::PressHandler>()) press->OnPointerDown(pointer);
    }
}

void ClickableReverse::OnPointerUp(Ui::Pointer& pointer) {
    // The release goes to those that received the press, wherever the pointer is now. Emptying the
    // list first means that a handler which closes the panel, and so triggers ReleaseAll, does not
    // cause a second release.
    for (const Ref<Object>& handler : std::exchange(pressed, {})) {
        if (!handler) continue;
        for (const Ref<Ui::PressHandler>& press : handler->GetAll<Ui::PressHandler>()) press->OnPointerUp(pointer);
    }
}

void ClickableReverse::OnPointerClick(Ui::Pointer& pointer) {
    for (const Ref<Object>& object : Below(pointer.Position)) {
        const Ref<Object> handler = Ui::HandlerOf<Ui::PressHandler>(object);
        if (!handler) continue;
        for (const Ref<Ui::PressHandler>& press : handler->GetAll<Ui::PressHandler>()) press->OnPointerClick(pointer);
        // Unlike a press, a click goes to the first handler found and no further.
        break;
    }
    // The hint hears of the click after the element beneath has acted on it, and also when there
    // was nothing beneath.
    if (const Ref<TrainingManager> manager = TrainingManager::InstanceIfAny()) manager->ClickOnBlockerPanel();
}

void ClickableReverse::OnBeginDrag(Ui::Pointer& pointer) {
    lastDrag = pointer;
    for (const Ref<Object>& object : Below(pointer.Position)) {
        const Ref<Object> handler = Ui::HandlerOf<Ui::DragHandler>(object);
        if (!handler || std::ranges::find(dragged, handler) != dragged.end()) continue;
        dragged.push_back(handler);
        for (const Ref<Ui::DragHandler>& drag : handler->GetAll<Ui::DragHandler>()) drag->OnBeginDrag(pointer);
    }
}

void ClickableReverse::OnDrag(Ui::Pointer& pointer) {
    for (const Ref<Object>& handler : dragged) {
        if (!handler) continue;
        for (const Ref<Ui::DragHandler>& drag : handler->GetAll<Ui::DragHandler>()) drag->OnDrag(pointer);
    }
}

void ClickableReverse::OnEndDrag(Ui::Pointer& pointer) {
    for (const Ref<Object>& handler : std::exchange(dragged, {})) {
        if (!handler) continue;
        for (const Ref<Ui::DragHandler>& drag : handler->GetAll<Ui::DragHandler>()) drag->OnEndDrag(pointer);
    }
}

void ClickableReverse::OnDisable() { ReleaseAll(); }

void ClickableReverse::ReleaseAll() {
    // If the panel is hidden in the middle of a press or drag, the elements beneath would never
    // hear of its end, so the last known pointer is replayed. When nothing is held, the lists are
    // empty and the replay reaches nobody.
    if (lastPress) OnPointerUp(*lastPress);
    if (lastDrag) OnEndDrag(*lastDrag);
    pressed.clear();
    dragged.clear();
}

int TrainingManager::CompleteTrainingsCount() { return static_cast<int>(completedTrainings->size()); }

void TrainingManager::ClearCompletedTrainingsInfo() { BaseProfile::ClearArray(CompletedTrainingsArrayName); }

void TrainingManager::ClearLocalCompletedTrainingsInfo() { completedTrainings->clear(); }

bool TrainingManager::IsCompleted(const std::string& name) {
    return std::ranges::find(*completedTrainings, name) != completedTrainings->end();
}

void TrainingManager::OnCreate() {
    ReplaceInstance();
    if (!Pointers.empty() && Pointers.front()) pointerImage = Pointers.front()->Get<Ui::Image>();
    trainingSkipped = BaseProfile::SkipTraining();
    // With no stored list, the names already gathered during this run are kept.
    if (const auto stored = BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName))
        *completedTrainings = *stored;
}

void TrainingManager::OnStart() { StartRoutine(StartLater()); }

Routine TrainingManager::StartLater() {
    // Hints stay off until the settings switch them on.
    SkipTraining();
    co_await Seconds{TimeToStartTrainings};
    for (const Ref<TrainingBase>& training : StartTrainings) {
        if (!training) continue;
        // These hints are queued without waiting for their object to be enabled. The queue may
        // fill while hints are off, as OnFrame leaves it alone until they are on.
        AddTrainingInQueue(*training);
        if (training->ObjectForActive) WatchedAtObject(training->ObjectForActive->Host(), *training);
    }
    for (const Ref<TrainingBase>& training : OnActiveTrainings) {
        if (training && training->ObjectForActive) WatchedAtObject(training->ObjectForActive->Host(), *training);
    }
}

void TrainingManager::InitOffSceneTraining(TrainingBase& training) {
    if (training.ObjectForActive) WatchedAtObject(training.ObjectForActive->Host(), training);
}

// Sets both the flag that this manager checks and the saved setting that TrainingToggle shows.
void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
}

void TrainingManager::WatchedAtObject(Object& watched, TrainingBase& training) {
    // An object carries one hint: the first registered wins, and a later one for the same object
    // is ignored.
    if (trackedObjects.contains(&watched)) return;
    // The entry goes in before the tracker is added, so that a report from the tracker finds it.
    trackedObjects[&watched] = training;
    if (!watched.Get<TrainingObjectTracker>()) watched.Add<TrainingObjectTracker>();
}

void TrainingManager::TrackedObjectActivated(const TrainingObjectTracker& tracker) {
    if (trainingSkipped) return;
    const auto found = trackedObjects.find(&tracker.Host());
    if (found == trackedObjects.end() || !found->second) return;
    // Restarts the gap, so a hint does not pop up the moment its object appears. This delays
    // everything else in the queue as well.
    lastTrainingEndTime = Time::RealNow();
    AddTrainingInQueue(*found->second);
}

void TrainingManager::TrackedObjectDestroyed(const TrainingObjectTracker& tracker) {
    const auto found = trackedObjects.find(&tracker.Host());
    if (found == trackedObjects.end()) return;
    if (found->second) DropFromQueue(*found->second);
    // The map is keyed by address, so the entry must go with the object, or a new object at the
    // same address would inherit its hint.
    trackedObjects.erase(found);
}

void TrainingManager::AddTrainingInQueue(TrainingBase& training) {
    if (std::ranges::find(trainingsQueue, &training, &Ref<TrainingBase>::Get) == trainingsQueue.end())
        trainingsQueue.push_back(training);
}

void TrainingManager::DropFromQueue(const TrainingBase& training) {
    // Also sweeps out queued hints that no longer exist.
    std::erase_if(trainingsQueue,
                  [&](const Ref<TrainingBase>& queued) { return !queued || queued.Get() == &training; });
}

void TrainingManager::OnFrame() {
    if (trainingSkipped || trainingsQueue.empty() || currentTraining) return;
    if (std::abs(Time::RealNow() - lastTrainingEndTime) < TimeBetweenTrainings) return;
    for (const Ref<Object>& blocking : m_BlockingUIObjects) {
        if (blocking && blocking->IsActive()) return;
    }
    // A started hint stays at the front until TrainingEnd drops it. An empty reference is removed
    // here, and the next entry gets its turn in a later frame.
    if (const Ref<TrainingBase> next = trainingsQueue.front())
        StartTraining(*next);
    else
        trainingsQueue.erase(trainingsQueue.begin());
}

void TrainingManager::StartTraining(TrainingBase& training) {
    if (trainingSkipped) return;
    if (!training.ObjectForActive || !training.ObjectForActive->Host().IsActive() ||
        IsCompleted(training.TrainingName)) {
        // A hint whose object is hidden when its turn comes loses its place, but the object is
        // still watched and queues it again when next enabled.
        DropFromQueue(training);
        return;
    }
    // Must be set before PlacePointers, which reads the scaling from it, and before the hint
    // starts, as an ending hint is looked up through it.
    currentTraining = training;
    if (TrainingPanel) TrainingPanel->SetActive(true);
    training.Host().SetActive(true);
    if (MessageText) MessageText->Value = training.ObjectDescription;
    if (ToContinueMessageText) ToContinueMessageText->Value = training.GetContinueMessage();
    PlacePointers(*training.ObjectForActive);
    if (pointerImage) {
        const Ref<Ui::Image> look = training.ObjectForActive->Get<Ui::Image>();
        // The pointer borrows the element's sprite and so takes its shape. An element without an
        // image gets an empty sprite.
        pointerImage->Sprite = look ? look->Sprite : Ui::Sprite{};
        pointerImage->PreserveAspect = look ? look->PreserveAspect : true;
    }
    training.StartTraining();
    BackButton::ChangeBackButtonsStatus(false);
}

void TrainingManager::PlacePointers(const Ui::Rectangle& element) {
    // The pointer covers the element where it stands on the screen, a little larger when the hint asks for it.
    const Vec3 centre = element.Host().Position();
    // The scaling is a fraction added to the full size: 0.2 turns 100 by 40 into 120 by 48.
    const Vec2 size = element.Size() * (1 + currentTraining->AdditionalPointerScalling);
    for (const Ref<Ui::Rectangle>& pointer : Pointers) {
        if (!pointer) continue;
        // Both anchors are set to the centre before the size, so that the pointer does not stretch
        // with its parent.
        pointer->SetAnchors(Ui::Anchor::Center, Ui::Anchor::Center);
        pointer->SetSize(size);
        pointer->Host().SetPosition(centre);
    }
}

void TrainingManager::ClickOnBlockerPanel() {
    if (currentTraining) currentTraining->ClickOnPanel();
}

void TrainingManager::CompleteThisTraining() {
    if (currentTraining) currentTraining->EndTraining();
}

void TrainingManager::TrainingEnd() {
    // Clearing the current hint first lets OnFrame pick another and makes a repeated call record
    // nothing. The local reference keeps the finished hint at hand for the steps below.
    const Ref<TrainingBase> done = std::exchange(currentTraining, nullptr);
    if (done) {
        BaseProfile::StoreLastElementOfArray(done->TrainingName, CompletedTrainingsArrayName);
        // The list in memory is extended along with the profile, because IsCompleted does not look
        // at the profile.
        completedTrainings->push_back(done->TrainingName);
        DropFromQueue(*done);
        done->Host().SetActive(false);
    }
    if (TrainingPanel) TrainingPanel->SetActive(false);
    // The gap before the next hint counts from here, in real time.
    lastTrainingEndTime = Time::RealNow();
    BackButton::ChangeBackButtonsStatus(true);
}

}  // namespace Game
