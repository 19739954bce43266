#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class LocalSoundManager;
class MenuPanelManager;
}  // namespace Game

// What more than one screen is made of.

namespace Content {

/// The yes/no dialog, on a canvas of its own.
void AddYesNoDialog(Object& root);

/// A panel manager with the sound of a panel opening.
MenuPanelManager& AddPanelManager(Widget screen);
/// Makes the button open a panel.
Widget Opening(Widget button, MenuPanelManager& panels, Widget panel);
/// A card with a heading and a button, also worked by the back key, that leads to another panel.
Widget AddTitledCard(Widget panel, float width, std::string title, MenuPanelManager& panels, Widget previous);

/// Quality and volumes. With `applyNow` the scene needs a quality manager.
void AddSettings(Widget card, LocalSoundManager& sounds, bool applyNow);

/// A row of the settings: a caption, with room beside it for the control.
Widget AddCaptionedRow(Widget card, std::string name, std::string caption);

/// One of several choices, as a button with the children "On" and "Off" for its two looks.
Widget AddChoice(Widget row, const std::string& name, const std::string& caption, Ui::Sprite icon = {});

/// The lighthouse emblem, `size` units across.
Widget AddEmblem(Widget parent, float size);
/// The lighthouse badge, as RGBA rows from the bottom up, `kEmblemSide` pixels square.
std::vector<std::uint8_t> PaintEmblem();
inline constexpr int kEmblemSide = 512;
/// The game's name, with letters `size` units to the em.
Widget AddWordmark(Widget parent, float size);
/// Covers the screen with the deep blue of splash and loading.
Widget AddNightBlue(Widget parent);
/// A ring that turns, whatever the time scale.
Widget AddSpinner(Widget parent, float size);

}  // namespace Content
