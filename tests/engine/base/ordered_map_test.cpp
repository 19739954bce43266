#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "engine/base/ref.h"

namespace Testing {
namespace {

using Engine::OrderedMap;

/// Plays the same random inserts, look-ups and erasures on the map and on a plain model of it, well past the size at
/// which the map starts to hash, and checks that both agree on every answer and on the order of the entries.
template <class K>
void AgreeWithTheModel(const std::function<K(int)>& key) {
    constexpr int kSteps = 12'000;
    constexpr int kKeys = 1'500;
    std::mt19937 random(7);
    OrderedMap<K, int> map;
    std::vector<std::pair<K, int>> model;
    const auto modelled = [&model](const K& wanted) {
        return std::find_if(model.begin(), model.end(), [&](const auto& entry) { return entry.first == wanted; });
    };
    for (int step = 0; step < kSteps; ++step) {
        const K chosen = key(static_cast<int>(random() % kKeys));
        switch (random() % 8) {
            case 0:
                ASSERT_EQ(map.erase(chosen), modelled(chosen) != model.end() ? 1u : 0u);
                if (modelled(chosen) != model.end()) model.erase(modelled(chosen));
                break;
            case 1: ASSERT_EQ(map.contains(chosen), modelled(chosen) != model.end()); break;
            default:
                map[chosen] = step;
                if (const auto found = modelled(chosen); found != model.end()) {
                    found->second = step;
                } else {
                    model.emplace_back(chosen, step);
                }
        }
        if (step % 1'000 == 0 || step == kSteps - 1) {
            ASSERT_TRUE(std::equal(map.begin(), map.end(), model.begin(), model.end())) << "at step " << step;
            for (const auto& [name, value] : model) ASSERT_EQ(map.at(name), value);
        }
    }
    const OrderedMap<K, int> copy = map;
    for (const auto& [name, value] : model) ASSERT_EQ(copy.find(name)->second, value);
    EXPECT_THROW(copy.at(key(kKeys)), std::out_of_range);
}

TEST(OrderedMap, KeepsTheOrderOfInsertionAndFindsEveryKeyAtAnySize) {
    AgreeWithTheModel<int>([](int i) { return i; });
    // Keys that differ only in their high bits must not crowd into a few slots, nor be taken for one another.
    AgreeWithTheModel<std::int64_t>([](int i) { return std::int64_t{i} << 40; });
    AgreeWithTheModel<std::string>([](int i) { return "key" + std::to_string(i); });
}

TEST(OrderedMap, TextKeysAreFoundByAnyKindOfText) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 100; ++i) map["k" + std::to_string(i)] = i;
    EXPECT_EQ(map.at("k42"), 42);
    EXPECT_EQ(map.find(std::string_view("k99"))->second, 99);
    EXPECT_FALSE(map.contains(std::string_view("k100")));
    map.erase("k0");
    EXPECT_EQ(map.begin()->first, "k1");
    EXPECT_EQ(map.at(std::string_view("k99")), 99);
}

TEST(OrderedMap, RefKeysGoByTheirTarget) {
    std::vector<Engine::Tracked> targets(50);
    OrderedMap<Engine::Ref<Engine::Tracked>, int> map;
    for (int i = 49; i >= 0; --i) map[targets[i]] = i;
    EXPECT_EQ(map.begin()->second, 49);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(map.at(Engine::Ref<Engine::Tracked>(targets[i])), i);
}

}  // namespace
}  // namespace Testing
