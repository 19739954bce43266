#include "game/missions/qwest_profile.h"

#include "game/core/profile/base_profile.h"
#include "game/missions/qwest_profile_list.h"

namespace Game::QwestProfile {

using Engine::EnumName;
using Engine::OrderedMap;

OrderedMap<std::string, bool> QwestStatus() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestStatus), OrderedMap<std::string, bool>{});
}

void SetQwestStatus(const OrderedMap<std::string, bool>& status) {
    BaseProfile::StoreValue(status, EnumName(QwestProfileList::QwestStatus));
}

bool QwestArrow() { return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestArrow), true); }

void SetQwestArrow(bool shown) { BaseProfile::StoreValue(shown, EnumName(QwestProfileList::QwestArrow)); }

}  // namespace Game::QwestProfile
