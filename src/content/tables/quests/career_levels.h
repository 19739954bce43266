#pragma once

#include <string>

namespace Content {

inline constexpr int kCareerLevelCount = 10;

/// The career level's one quest as the event hub reads it: the game's JSON of a list of one. Nothing for a level
/// that the career does not have.
std::string CareerQwestData(int level);

}  // namespace Content
