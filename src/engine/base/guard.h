#pragma once

#include <exception>
#include <string_view>

#include "engine/base/ref.h"

namespace Engine {

/// Logs the exception being handled as an error of `culprit` in `activity`.
void ReportFailure(const Tracked* culprit, std::string_view activity, const std::exception& failure);

/// Runs `work` so that an exception ends only it.
template <class Work>
void Guarded(Ref<const Tracked> culprit, std::string_view activity, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        ReportFailure(culprit.Get(), activity, failure);
    }
}

}  // namespace Engine
