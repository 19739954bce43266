/*
 * Builds the log line for a caught exception, naming the culprit unless it is null.
 */
#include "engine/base/guard.h"

#include "engine/base/log.h"

namespace Engine {

void ReportFailure(const Tracked* culprit, std::string_view activity, const std::exception& failure) {
    Log::Error("{} (in {}{})", failure.what(), activity, culprit ? " of " + culprit->Describe() : "");
}

}  // namespace Engine
