#include <fmt/format.h>

#include "bench/bench.h"
#include "engine/serial/json.h"

namespace Bench {
namespace {

/// An object as wide as a large settings file: every key is new, so each insertion has to look for it first.
void MeasureWideObject() {
    constexpr int kKeys = 100'000;
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i) text += fmt::format("{}\"switch_{:06}\":{}", i ? "," : "", i, i);
    text += "}";
    Report("json_100k_keys_ms", MedianMs(5, [&] { Engine::Json::Parse(text); }), 100);
}

const Case kSerial("json", MeasureWideObject);

}  // namespace
}  // namespace Bench
