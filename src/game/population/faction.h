/*
 * Declares factions and relations as reflectable enums; saved profiles store faction numbers, so
 * order matters.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

BOOST_DEFINE_ENUM_CLASS(Faction, NoneFaction, Player, Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza,
                        Transformer, BossMafia)
BOOST_DEFINE_ENUM_CLASS(Relations, Friendly, Neutral, Hostile)

}  // namespace Game
