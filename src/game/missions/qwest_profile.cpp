#include "game/missions/qwest_profile.h"

#include "engine/base/log.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/qwest_profile_list.h"

namespace Game::QwestProfile {
namespace {

using Engine::EnumName;
using Engine::OrderedMap;

/// A saved value of the wrong shape starts afresh instead of taking the quests down with it.
template <class T>
T Resolve(QwestProfileList key, T fallback) {
    const std::string name = EnumName(key);
    try {
        return BaseProfile::ResolveValue(name, fallback);
    } catch (const Engine::SerialError& error) {
        Engine::Log::Warning("QwestProfile: the saved {} cannot be read ({}); it starts afresh", name, error.what());
        BaseProfile::StoreValue(fallback, name);
        return fallback;
    }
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
