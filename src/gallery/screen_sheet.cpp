/*
 * Runs the game on simulated hardware, loads one scene and captures it at several screen sizes.
 * With panels named, each is opened alone in turn and gets its own set of pictures on the same
 * sheet. Everything that changes the view is followed by some frames of `Settle` before the
 * capture.
 */
#include "gallery/screen_sheet.h"

#include "content/scenes/persistent_managers.h"
#include "engine/animation/animator.h"
#include "engine/device/hardware.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "gallery/contact_sheet.h"
#include "game/core/profile/base_profile.h"

namespace Gallery {
namespace {

using namespace Content;

// One height for all, so that a row is even: 720 / 540 is 4:3, 960 / 540 is 16:9 and 1260 / 540 is
// 21:9.
constexpr Int2 kScreens[] = {{720, 540}, {960, 540}, {1260, 540}};
// The three widths and two gaps of 4 take 2948 pixels, so each label gets one row.
constexpr int kPageWidth = 3000;
/// Long enough for a panel to have slid in.
constexpr int kSettlingFrames = 40;
/// Long enough for the menu's opening to have played and shown the menu.
constexpr int kOpeningFrames = 240;

void Settle(int frames = kSettlingFrames) {
    for (int frame = 0; frame < frames; ++frame) Application::Current().Tick();
}

// Opens the first panel of that name among the roots and switches its siblings off. Its ancestors
// are left as they are. Throws if no root has it.
void ShowAlone(const std::string& name) {
    for (const Ref<Object>& root : Scenes::Roots()) {
        const Ref<Object> panel = root->FindDeep(name);
        if (!panel) continue;
        for (const Ref<Object>& sibling : panel->Parent()->Children()) sibling->SetActive(sibling == panel);
        if (const auto animator = panel->Get<Animator>()) animator->SetBool("Open", true);
        return;
    }
    throw std::runtime_error(fmt::format("There is no panel named \"{}\"", name));
}

}  // namespace

void WriteScreenSheet(const std::filesystem::path& file, const std::string& scene,
                      const std::vector<std::string>& panels) {
    // Declared before the application, so it is also destroyed after it.
    SimulatedHardware hardware;
    Application application;
    // Otherwise the menu would leave for the benchmark.
    BaseProfile::StoreValue(true, "PerformanceDetected");
    Scenes::Define("Gallery", AddPersistentManagers);
    Scenes::Load("Gallery");
    application.Tick();
    Scenes::Load(scene);
    Settle(kOpeningFrames);

    ContactSheet sheet(kPageWidth);
    const auto photograph = [&](const std::string& label) {
        for (const Int2& size : kScreens) {
            hardware.ScreenSize = size;
            // Gives the new size, and a panel just opened, time to take effect before the capture.
            Settle();
            sheet.Add(label, Drawing::Capture());
        }
    };
    if (panels.empty()) photograph(scene);
    for (const std::string& panel : panels) {
        ShowAlone(panel);
        photograph(panel);
    }
    sheet.Save(file);
}

}  // namespace Gallery
