#pragma once

#include "game/character/props/prop_pick_up_dummy.h"
#include "game/core/singleton.h"

namespace Game {

/// Offers the hero the boards and bicycles that he walks into, and gets him on and off. It sits on his root.
class CharacterPropsController : public Component, public Singleton<CharacterPropsController> {
public:
    /// One kind of ride.
    struct Prop {
        HumanoidBehaiviour behaviour = HumanoidBehaiviour::SkateBoard;
        Ref<Object> propObject;  ///< His own copy, hidden unless he rides it.
        Ref<Object> mainModel;
        float speed = 0;                              ///< While he sprints.
        Vec3 RootPlayerPosition, rootPlayerRotation;  ///< Of `mainModel` while he rides.
        /// Optional, in pairs: where his limbs are drawn to.
        Ref<Object> leftHand, rightHand, leftLeg, rightLeg;
        std::vector<Ref<Object>> BtnOnOff;  ///< Hidden while he rides.
    };

    /// From the end of the mounting.
    static bool IsSkating() { return Instance() && Instance()->isSkating; }
    /// From its start.
    static bool HasProp() { return Instance() && Instance()->ridden; }
    /// Harmless on foot.
    static void GetOff();

    std::vector<Prop> props;
    Ref<Object> GetInPropsButton, GetOffBtn;
    Ref<Object> flyBtn;  ///< Holds the take-off button, and shows it again after a ride refused offline.
    float speed = 0;     ///< The ridden prop's.

    /// The ride button's action.
    void WatchVideoProps();
    void ActivateFlyBtn();
    /// Gets on the prop that is on offer, or off the ridden one.
    void PropHandles(bool value) { GetProp(behaviour, value); }
    void GetProp(HumanoidBehaiviour type, bool value);

private:
    void OnCreate() override { RegisterInstance(); }
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnInverseKinematics() override;

    void Offer(Ref<Object> lying);
    void Mount(const Prop& prop);
    Routine StepOn();
    void Dismount();
    void LeaveProp();
    void ShowRiding(bool riding);

    HumanoidBehaiviour behaviour = HumanoidBehaiviour::Walk;
    Ref<Object> dummyProp;    ///< On offer.
    Ref<Object> currentProp;  ///< Taken up, and carried along unseen.
    std::optional<Prop> ridden;
    RoutineHandle mounting;
    bool isSkating = false;
    Vec3 TempPos, tempRot;  ///< Of the model on foot.
    float TempWeight = 0;   ///< Of the limbs' pull to the prop.
};

}  // namespace Game
