#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Constants {

/// A scene is loaded by its enumerator's name.
BOOST_DEFINE_ENUM_CLASS(Scenes, Menu, Career, PerformanceDetecting, OpenWorld, Environment, Tutorial)

/// The panel that the main menu opens with.
enum class MenuState { None, Levels };

}  // namespace Game::Constants
