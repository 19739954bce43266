/*
 * Looks up how a stat is presented and fills one line with its icon, name and signed value.
 */
#include "game/economy/stats/stat_view.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

StatIcon StatIconList::GetDefinition(StatsList stat) {
    const auto found = std::ranges::find(*this, stat, &StatIcon::StatType);
    return found == end() ? StatIcon{} : *found;
}

void StatView::SetIcon(Ui::Sprite icon) { m_Icon->Sprite = std::move(icon); }

void StatView::SetNameStat(std::string name) {
    // toupper is undefined for negative values, and a plain char can be negative.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    m_NameStat->Value = std::move(name);
}

// 5 gives "+5.00", -2.5 gives "-2.50", and 0 has no sign.
void StatView::SetValue(float value) { m_Value->Value = fmt::format("{}{:.2f}", value > 0 ? "+" : "", value); }

}  // namespace Game
