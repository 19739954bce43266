#pragma once

namespace Game {

/// A car's automatic gears, which shape its pull and its sound. Speeds are km/h.
class Gearbox {
public:
    static constexpr int GearsCount = 6;

    explicit Gearbox(float maxSpeed = 100);

    void ShiftGears(float input, float speed, float seconds);

    int Gear() const { return currGear; }
    /// The span of speeds that one gear covers.
    float SpeedToNextGear() const { return speedToNextGear; }
    /// The share of the engine's pull that reaches the road; it dips after each shift up.
    float GearEffect() const { return gearEffect; }

private:
    void ShiftTo(int gear) { currGear = gear, shiftGearTimer = shiftGearTimeOut; }

    float speedToNextGear;
    float shiftGearTimeOut;  ///< The least seconds between shifts.
    float shiftGearTimer = 0;
    float gearEffect = 1;
    int currGear = 0;
};

}  // namespace Game
