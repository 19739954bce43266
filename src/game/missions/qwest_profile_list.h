#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// The profile keys of the saved quest state.
BOOST_DEFINE_ENUM_CLASS(QwestProfileList, QwestStatus, QwestArrow)

}  // namespace Game
