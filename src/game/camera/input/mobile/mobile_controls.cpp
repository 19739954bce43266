/*
 * Keeps the set of touch controls on one object, drives them and answers for them by name. Each
 * frame the touches are scanned once, and then every enabled control updates from that same
 * picture; the getters read what the controls worked out. Layouts rebuild the whole set from JSON,
 * while the create and remove methods change parts of it.
 */
#include "game/camera/input/mobile/mobile_controls.h"

#include "game/camera/camera_instance.h"

namespace Game::Mobile {
namespace {

/// Calls `use` with a blank control of the kind that the entry names, if it names one.
void WithBlankControl(const Json& entry, const auto& use) {
    // The cast is unchecked, so a number outside the enum ends in `default` and its entry is
    // skipped.
    switch (static_cast<ControlType>(entry.At("Type").AsInteger())) {
        case ControlType::Stick: return use(Stick{});
        case ControlType::CameraPanel: return use(CameraPanel{});
        case ControlType::Button: return use(Button{});
        case ControlType::Zoom: return use(Zoom{});
        case ControlType::Rotate: return use(Rotate{});
        case ControlType::Pan: return use(Pan{});
        default: return;
    }
}

}  // namespace

Ref<MobileControls> MobileControls::Instance() {
    if (const Ref<MobileControls> known = InstanceIfAny()) return known;
    return CameraInstance::CreateInstance<MobileControls>("MobileControls");
}

std::string MobileControls::ResourceName(Layout layout) {
    // The names must stand in the order of `Layout`: `Orbit` is 2 and gives
    // "Config/MobileLayouts/OrbitLayout".
    constexpr const char* kNames[] = {"Empty", "FPS", "Orbit", "RPG", "RTS", "ThirdPerson"};
    return fmt::format("Config/MobileLayouts/{}Layout", kNames[static_cast<int>(layout)]);
}

void MobileControls::OnCreate() {
    RegisterInstance();
    // Controls already on the object get their processor here, later ones in `Create`; their
    // updates use it unchecked.
    for (const Ref<BaseControl>& control : Host().GetAll<BaseControl>()) control->Init(touchProcessor);
}

void MobileControls::OnFrame() {
    touchProcessor.ScanInput();
    for (const Ref<BaseControl>& control : GetControls()) control->GameUpdate();
}

void MobileControls::OnImmediateInterface() {
    for (const Ref<BaseControl>& control : GetControls()) control->Draw();
}

std::vector<Ref<BaseControl>> MobileControls::GetControls() const {
    // The list is the caller's own, so controls can be removed while it is being walked.
    std::vector<Ref<BaseControl>> controls = Host().GetAll<BaseControl>();
    std::erase_if(controls, [](const Ref<BaseControl>& control) { return !control->IsEnabled(); });
    return controls;
}

Ref<BaseControl> MobileControls::TryGetControl(std::string_view name) const {
    for (const Ref<BaseControl>& control : GetControls()) {
        // The first match wins even if it is of another kind, and the typed getters then read it
        // as false or zero.
        if (control->InputKey0 == name || control->InputKey1 == name) return control;
    }
    return {};
}

bool MobileControls::GetButton(std::string_view name) const {
    const Ref<Button> button = TryGetControl(name).As<Button>();
    // A toggle stays pressed after the finger has gone, whereas `State` then falls back to `None`.
    return button && button->IsPressed();
}

bool MobileControls::IsInState(std::string_view name, Button::ButtonState state) const {
    const Ref<Button> button = TryGetControl(name).As<Button>();
    return button && button->State == state;
}

float MobileControls::GetAxis(std::string_view name) const {
    const Ref<BaseControl> control = TryGetControl(name);
    // `InputKey0` stands for x and the other key for y; a control without axes gives zero for
    // both.
    return control ? control->GetInputAxis()[name == control->InputKey0 ? 0 : 1] : 0;
}

float MobileControls::GetZoom(std::string_view name) const {
    const Ref<Zoom> zoom = TryGetControl(name).As<Zoom>();
    return !isPanning && zoom && zoom->Active ? zoom->ZoomDelta : 0;
}

float MobileControls::GetRotation(std::string_view name) const {
    const Ref<Rotate> rotate = TryGetControl(name).As<Rotate>();
    return !isPanning && rotate && rotate->Active ? rotate->RotateAngle : 0;
}

Vec2 MobileControls::GetPan(std::string_view name) {
    const Ref<Pan> pan = TryGetControl(name).As<Pan>();
    // The flag lasts until the next call, so zoom and rotation stay silent if a caller stops
    // asking while a pan is on. A name that no pan carries clears it.
    isPanning = pan && pan->IsPanning();
    return isPanning ? pan->PanPosition : Vec2{};
}

void MobileControls::LoadLayout(Layout layout) {
    const auto text = resources->Texts.find(ResourceName(layout));
    if (text != resources->Texts.end() && !text->second.empty()) Deserialize(Json::Parse(text->second));
}

Json MobileControls::Serialize() const {
    Json::Members layout;
    for (int index = 0; const Ref<BaseControl>& control : GetControls())
        layout[std::to_string(index++)] = control->SerializeJSON();
    return layout;
}

void MobileControls::Deserialize(const Json& layout) {
    // A trial run finds any fault while the old controls are still there.
    for (const auto& [index, entry] : layout.AsObject()) {
        WithBlankControl(entry, [&](BaseControl&& trial) { trial.DeserializeJSON(entry); });
    }

    for (const Ref<BaseControl>& control : Host().GetAll<BaseControl>()) RemoveControl(*control);
    for (const auto& [index, entry] : layout.AsObject()) {
        // The blank control only lends its type. `Create` runs `Init` first, so the layout's
        // values have the last word over those that `Init` sets.
        WithBlankControl(entry, [&]<class Control>(Control&&) { Create<Control>().DeserializeJSON(entry); });
    }
}

Ref<BaseControl> MobileControls::CreateMasterControl(std::string axis0, std::string axis1, ControlType type,
                                                     ControlSide side) {
    RemoveMasterControl(side);
    Ref<BaseControl> control;
    if (type == ControlType::Stick) control = Create<Stick>();
    if (type == ControlType::CameraPanel) control = Create<CameraPanel>();
    if (!control) return {};

    control->Side = side;
    control->InputKey0 = std::move(axis0);
    control->InputKey1 = std::move(axis1);
    return control;
}

void MobileControls::RemoveMasterControl(ControlSide side) {
    for (const Ref<BaseControl>& control : GetControls()) {
        // `Init` makes buttons and gestures `Arbitrary`, so clearing the left or right leaves them
        // alone unless they were given that side later.
        if (control->Side == side) RemoveControl(*control);
    }
}

void MobileControls::RemoveControl(BaseControl& control) {
    // It must stop answering now, not at the end of the frame.
    control.SetEnabled(false);
    control.DestroyComponent();
}

void MobileControls::DuplicateBasicValues(BaseControl& target, const BaseControl& source) {
    target.Position = source.Position;
    target.Size = source.Size;
}

void MobileControls::DuplicateButtonValues(Button& target, const Button& source) {
    DuplicateBasicValues(target, source);
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Toggle = source.Toggle;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
}

}  // namespace Game::Mobile
