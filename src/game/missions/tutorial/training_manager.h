#pragma once

#include <map>

#include "engine/ui/pointer.h"
#include "game/core/singleton.h"

namespace Engine::Ui {
class Image;
class Rectangle;
class Text;
class Toggle;
}  // namespace Engine::Ui

namespace Game {

class TrainingManager;

/// One hint: it points at an element of the interface, says what it does, and is remembered by name once read.
class TrainingBase : public Component {
public:
    std::string TrainingName;  ///< Remembered when done: unique.
    Ref<Ui::Rectangle> ObjectForActive;
    std::string ObjectDescription;
    float AdditionalPointerScalling = 0;  ///< Extra pointer size; 0 is the element's size.
    bool timeWasFreezed = false;

    virtual std::string GetContinueMessage() const { return "Tap anywhere to continue."; }
    /// Holds the game while it shows, unless something else already does.
    virtual void StartTraining();
    virtual void EndTraining();
    virtual void ClickOnPanel() { EndTraining(); }
};

/// A hint that is read by using its control: each test is passed by holding its button or axis long enough.
class TrainingInput : public TrainingBase {
public:
    struct TestAxis {
        std::string AxisName;
        float HoldTime = 0.5f;  ///< Seconds.
        bool CanBeNegative = false;
        bool IsButton = false;
        float CurrentHoldTime = 0;
        bool TestComplete = false;
    };

    std::vector<TestAxis> TestableAxis;

    std::string GetContinueMessage() const override { return "Try it yourself to continue"; }
    /// The game runs on, and the blocker lets everything through: the stick below it and the keys alike.
    void StartTraining() override;
    void EndTraining() override;
    void ClickOnPanel() override {}

private:
    void OnFrame() override;
    static void LetThrough(bool through);
};

/// Tells the manager when the element it sits on is shown or goes away.
class TrainingObjectTracker : public Component {
private:
    void OnEnable() override;
    void OnDestroy() override;
};

/// A hint on an element of another scene: it asks to be watched, and half a second later reports the element shown.
class TrainingOffSceneObject : public TrainingBase {
private:
    void OnStart() override;
    Routine ReportLater();
};

/// The settings' switch: on shows the hints again, all of them.
class TrainingToggle : public Component {
public:
    Ref<Ui::Toggle> toggle;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnToggled(bool on);
};

/// On the blocker: presses, releases, clicks and drags go through to whatever lies under it, so the element pointed
/// at works while the rest of the screen is held off. A plain tap also tells the manager.
class ClickableReverse : public Component, public Ui::PressHandler, public Ui::DragHandler {
public:
    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override;
    void OnPointerClick(Ui::Pointer& pointer) override;
    void OnBeginDrag(Ui::Pointer& pointer) override;
    void OnDrag(Ui::Pointer& pointer) override;
    void OnEndDrag(Ui::Pointer& pointer) override;

private:
    void OnDisable() override;
    std::vector<Ref<Object>> Below(Vec2 pixel) const;
    void ReleaseAll();

    std::vector<Ref<Object>> pressed, dragged;
    Ref<Ui::Pointer> lastPress, lastDrag;
};

/// Shows one-time hints one after another, each pointing at an element with the rest of the screen blocked. The
/// hints are off until the settings switch them on; read ones are remembered between runs.
class TrainingManager : public Component, public Singleton<TrainingManager> {
public:
    static constexpr auto CompletedTrainingsArrayName = "CompletedTrainingsArray";

    std::vector<Ref<TrainingBase>> StartTrainings, OnActiveTrainings;
    float TimeToStartTrainings = 2;  ///< Seconds before the first.
    float TimeBetweenTrainings = 3;  ///< Seconds from one to the next.
    Ref<Object> TrainingPanel;       ///< The blocker.
    Ref<Ui::Text> MessageText, ToContinueMessageText;
    std::vector<Ref<Ui::Rectangle>> Pointers;
    Ref<Ui::Rectangle> EmptyHelper;
    std::vector<Ref<Object>> m_BlockingUIObjects;  ///< While one shows, hints wait.

    static int CompleteTrainingsCount();
    static void ClearCompletedTrainingsInfo();
    void ClearLocalCompletedTrainingsInfo();
    bool IsSkipped() const { return trainingSkipped; }
    void SkipTraining();
    void SetTrainingStatus(bool activate) { trainingSkipped = !activate; }
    void CompleteThisTraining();
    void ClickOnBlockerPanel();
    void InitOffSceneTraining(TrainingBase& training);
    void WatchedAtObject(Object& watched, TrainingBase& training);
    void TrackedObjectActivated(const TrainingObjectTracker& tracker);
    void TrackedObjectDestroyed(const TrainingObjectTracker& tracker);
    void AddTrainingInQueue(TrainingBase& training);
    void StartTraining(TrainingBase& training);
    void TrainingEnd();

    Ref<TrainingBase> Current() const { return currentTraining; }
    const std::vector<Ref<TrainingBase>>& Queue() const { return trainingsQueue; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Routine StartLater();
    void DropFromQueue(const TrainingBase& training);
    void PlacePointers(const Ui::Rectangle& element);
    static bool IsCompleted(const std::string& name);

    std::vector<Ref<TrainingBase>> trainingsQueue;
    std::map<const Object*, Ref<TrainingBase>> trackedObjects;
    Ref<TrainingBase> currentTraining;
    Ref<Ui::Image> pointerImage;
    float lastTrainingEndTime = 0;
    bool trainingSkipped = true;
};

}  // namespace Game
