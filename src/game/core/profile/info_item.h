#pragma once

#include <cstdint>

namespace Game {

/// One of the player's counters: a value within a range.
class InfoItem {
public:
    static constexpr int UniversalMaxValue = 1'000'000;

    struct Rules {
        int start = 0;
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;  ///< Percent of bonus per VIP level.
    };

    InfoItem() = default;
    explicit InfoItem(const Rules& rules) : rules(rules), currentValue(rules.start) {}

    int Value() const { return currentValue; }
    void SetValue(int value) { Apply(std::int64_t{value} - currentValue); }
    /// Adds `amount` with the bonus of `vipLevel`; 0 gives none.
    void ChangeCurrentValue(int amount, int vipLevel);

    float GetVipMult() const { return rules.vipMultipler; }
    int GetMinValue() const { return rules.minValue; }
    int GetMaxValue() const { return rules.maxValue; }
    /// With its bonus, before clamping.
    int GetLastValueChange() const { return lastValueChange; }

private:
    void Apply(std::int64_t amount);

    Rules rules;
    int currentValue = 0;
    int lastValueChange = 0;
};

}  // namespace Game
