/*
 * Reads and writes the saved quest state through the base profile, with a fallback for values not
 * stored yet.
 */
#include "game/missions/qwest_profile.h"

#include "game/core/profile/base_profile.h"
#include "game/missions/qwest_profile_list.h"

namespace Game::QwestProfile {
namespace {

using Engine::EnumName;
using Engine::OrderedMap;

// The key is the enumerator's own name, so renaming an enumerator cuts off what players saved
// under the old one.
template <class T>
T Resolve(QwestProfileList key, T fallback) {
    return BaseProfile::ResolveValue(EnumName(key), fallback);
}

}  // namespace

OrderedMap<std::string, bool> QwestStatus() {
    return Resolve(QwestProfileList::QwestStatus, OrderedMap<std::string, bool>{});
}

void SetQwestStatus(const OrderedMap<std::string, bool>& status) {
    BaseProfile::StoreValue(status, EnumName(QwestProfileList::QwestStatus));
}

bool QwestArrow() { return Resolve(QwestProfileList::QwestArrow, true); }

void SetQwestArrow(bool shown) { BaseProfile::StoreValue(shown, EnumName(QwestProfileList::QwestArrow)); }

}  // namespace Game::QwestProfile
