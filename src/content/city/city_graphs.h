#pragma once

#include <string>

#include "content/city/layout/ways.h"

namespace Content {

/// Bakes a network into the text of a traffic graph, with its long links split.
std::string BakeGraph(const Ways& ways);
/// The city's graphs, baked once a run.
const std::string& RoadGraphText();
const std::string& SidewalkGraphText();

}  // namespace Content
