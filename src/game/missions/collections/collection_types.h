#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// The three sets of collectibles. A value's name is also the name that the event hub hears when a set is complete.
BOOST_DEFINE_ENUM_CLASS(CollectionTypes, Quorab, Zantavio, Ovalith)

}  // namespace Game
