/*
 * Holds the measures of each car style against the seated driver and the wheels, then builds the
 * style's shape at both levels of detail and compares its extent with those same measures.
 */
#include <gtest/gtest.h>

#include "content/art/people/motion/seat_clips.h"
#include "content/art/vehicles/cars/car_shapes.h"

namespace Content {
namespace {

TEST(CarStyles, LeaveRoomForTheDriverAndTheWheels) {
    constexpr float kSittingHeight = 0.86f;
    for (const CarStyle& style : CarStyles()) {
        SCOPED_TRACE(style.Name);
        // The lookup must return the table's own entry, not an equal copy, hence the comparison of
        // addresses.
        EXPECT_EQ(&StyleOf(style.Kind), &style);
        EXPECT_GT(style.Height, style.SeatHeight + kSittingHeight);
        EXPECT_GT(style.SeatHeight + FitOf(Seat::Car).RightFoot.y, style.Sill);
        // Lengths run forwards along z: the cowl must end behind the front wheel, and the door
        // ahead of the rear one.
        EXPECT_LT(style.Cowl(), style.FrontAxle - style.WheelRadius);
        EXPECT_GT(style.DoorBack(), style.RearAxle + style.WheelRadius);
    }
}

TEST(CarShapes, StandOnTheGroundAtTheirStatedSizeNearAndFar) {
    for (const CarStyle& style : CarStyles()) {
        // The first pair is spelled out to give the list its type; the second converts to it.
        for (const auto& [detail, mostTriangles] : {std::pair{CarDetail::Full, 1500}, {CarDetail::Distant, 400}}) {
            SCOPED_TRACE(style.Name);
            const Shape car = CarShape(style.Kind, style.Paint, detail);
            const Bounds extent = car.Extent();
            EXPECT_NEAR(extent.Min.y, 0, 0.02f);
            EXPECT_NEAR(extent.Max.y, style.Height, 0.2f);
            EXPECT_NEAR(extent.Max.z - extent.Min.z, style.Length, 0.3f);
            EXPECT_LT(car.TriangleCount(), mostTriangles);
        }
    }
}

}  // namespace
}  // namespace Content
