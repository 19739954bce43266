/*
 * Assembles the cash machine from boxes and beams, with its base at y = 0 and its front towards
 * +z. Fittings on the front are placed from `kDepth / 2`, so they follow the cabinet if its depth
 * changes. The screen is a separate shape in the same space and needs the same transform as the
 * machine. The bundles of notes have their own origin and can be placed freely.
 */
#include "content/art/pickups/cash_machine_models.h"

#include "content/art/kit/lettering.h"
#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kBody = Navy.Shaded(1.1f), kTrim = Amber, kFace = Slate, kDark = Charcoal;
// `kHeight` is the cabinet alone; the full height with the sign is `kCashMachineHeight`.
constexpr float kWidth = 0.78f, kDepth = 0.56f, kHeight = 1.5f;
constexpr float kSignHeight = 0.22f;

/// Raised capitals across the front of the sign.
Shape Sign(std::string_view word) {
    constexpr float kLetterHeight = 0.13f, kStroke = 0.026f;
    const Lettering text = Letter(word);
    Shape sign = BevelledBox({kWidth, kSignHeight, 0.1f}, 0.02f, kTrim);
    // Strokes come in units of the letter height, and this offset centres the word on the board.
    // The board keeps its width whatever the word, so a text wider than 6 units (6 * 0.13 = 0.78)
    // would overrun it.
    const Vec2 origin{-text.Width * kLetterHeight / 2, -kLetterHeight / 2};
    for (const auto& [from, to] : text.Strokes) {
        if (from == to) continue;
        // The board's front is at 0.05 and a stroke reaches from 0.042 to 0.068, so its back is
        // buried and 0.018 stands out.
        const Vec2 a = origin + from * kLetterHeight, b = origin + to * kLetterHeight;
        // Mirrored, so that it reads from in front, which is +z.
        sign.Add(Beam({-a.x, a.y, 0.055f}, {-b.x, b.y, 0.055f}, {kStroke, kStroke}, kDark));
    }
    return sign;
}

}  // namespace

Shape CashMachineShape() {
    Shape machine = BevelledBox({kWidth, kHeight, kDepth}, 0.04f, kBody).Move({0, kHeight / 2, 0});
    // A plinth, and a band of the bank's colour round the waist.
    machine.Add(BevelledBox({kWidth + 0.06f, 0.08f, kDepth + 0.06f}, 0.02f, kDark).Move({0, 0.04f, 0}));
    // Larger than the cabinet by 0.01, so it stands 0.005 proud on each side and is not lost in
    // the wall.
    machine.Add(BevelledBox({kWidth + 0.01f, 0.05f, kDepth + 0.01f}, 0.01f, kTrim).Move({0, 0.62f, 0}));
    // The face, set back under a hood.
    machine.Add(BevelledBox({kWidth - 0.12f, 0.62f, 0.04f}, 0.01f, kFace).Move({0, 1.06f, kDepth / 2}));
    machine.Add(
        BevelledBox({kWidth - 0.06f, 0.05f, 0.16f}, 0.015f, kBody.Shaded(0.85f)).Move({0, 1.4f, kDepth / 2 + 0.06f}));
    // The cheeks' outer edges at 0.36 are flush with the hood's, and their tops at 1.4 end inside
    // it.
    for (const float side : {-1.0f, 1.0f}) {
        machine.Add(BevelledBox({0.03f, 0.36f, 0.16f}, 0.01f, kBody.Shaded(0.85f))
                        .Move({side * (kWidth / 2 - 0.045f), 1.22f, kDepth / 2 + 0.06f}));
    }
    // A keypad of twelve keys, the card slot beside it and the tray below.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Only the last key, in the bottom row, is green. Rows step down from 0.98 to 0.86.
            const Color key = row == 3 && column == 2 ? Green : Chrome;
            machine.Add(BevelledBox({0.04f, 0.03f, 0.02f}, 0.006f, key)
                            .Move({-0.14f + column * 0.05f, 0.98f - row * 0.04f, kDepth / 2 + 0.025f}));
        }
    }
    machine.Add(BevelledBox({0.14f, 0.05f, 0.05f}, 0.01f, kDark).Move({0.16f, 0.94f, kDepth / 2 + 0.03f}));
    machine.Add(Box({0.09f, 0.008f, 0.01f}, Palette::Charcoal.Shaded(0.5f)).Move({0.16f, 0.94f, kDepth / 2 + 0.056f}));
    machine.Add(BevelledBox({0.4f, 0.07f, 0.06f}, 0.01f, kDark).Move({0, kCashTray.y - 0.02f, kDepth / 2 + 0.02f}));
    // The sign's centre is half its height below the top, 1.75 - 0.11 = 1.64, so its upper edge
    // meets `kCashMachineHeight`.
    machine.Add(Sign("CASH").Move({0, kCashMachineHeight - kSignHeight / 2, 0.1f}));
    return machine;
}

Shape CashMachineScreenShape() {
    // The back of the panel rests on the front of the face, at 0.02 beyond `kDepth / 2`, so the
    // glow lies in front of it.
    return BevelledBox({kWidth - 0.26f, 0.22f, 0.01f}, 0.004f, TealGlass.Shaded(1.3f))
        .Move({0, 1.2f, kDepth / 2 + 0.025f});
}

Shape CashBundleShape() {
    Shape bundle;
    for (int i = 0; i < 3; ++i) {
        // Gives -0.075, 0 and 0.075. With bundles 0.07 wide that leaves gaps of 0.005 and a total
        // width of 0.22.
        const float x = (i - 1) * 0.075f;
        bundle.Add(BevelledBox({0.07f, 0.035f, 0.15f}, 0.006f, Green.Shaded(0.9f)).Move({x, 0.0175f, 0}));
        bundle.Add(Box({0.072f, 0.037f, 0.03f}, Cream).Move({x, 0.0175f, 0}));
    }
    return bundle;
}

}  // namespace Content
