/*
 * Simulates a hanging sheet as points joined by threads, in substeps after the animation. In a
 * substep the points drift with gravity and air, the threads pull them back into shape, and reach
 * and obstacles correct them; the resulting movement gives the next speeds. The simulation works
 * on offsets from the object's position along the world's axes, which are turned into local points
 * and then into the mesh. The first row is set from the rest shape and left alone by the later
 * corrections.
 */
#include "engine/physics/cloth.h"

#include <stdexcept>

#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr float kLongestSubstep = 1.0f / 120;
constexpr int kPassesPerSubstep = 2;
// The share of its error that each kind of thread mends in one pass.
constexpr float kWeaveStiffness = 1;
constexpr float kShearStiffness = 0.4f;
constexpr float kBendStiffness = 0.1f;
/// Metres per second. The sheet feels no more of its object's speed, so neither a dive nor a teleport crumples it.
constexpr float kStrongestWind = 25;
constexpr float kRipplesPerMetre = 0.3f;  ///< Of air that passes.
// Radians from one point's ripple to its neighbour's.
constexpr float kRippleDown = 1.1f;
constexpr float kRippleAcross = 0.6f;

}  // namespace

// `points` copies the member `rest`, so `rest` must stay declared before it. In the check, the
// test for two columns comes first because the others divide by `columns`.
Cloth::Cloth(int columns, std::vector<Vec3> restPoints) : columns(columns), rest(std::move(restPoints)), points(rest) {
    if (columns < 2 || rest.size() % columns != 0 || Rows() < 2) {
        throw std::invalid_argument("A cloth needs at least two whole rows of two points");
    }
    Weave();
}

void Cloth::Weave() {
    // For each point the stiffest threads come last, so its close neighbours correct it after the
    // weaker bend and shear threads.
    constexpr struct {
        int Across, Down;
        float Stiffness;
    } kPattern[] = {{2, 0, kBendStiffness},   {0, 2, kBendStiffness},  {1, 1, kShearStiffness},
                    {-1, 1, kShearStiffness}, {1, 0, kWeaveStiffness}, {0, 1, kWeaveStiffness}};
    for (int from = 0; from < std::ssize(rest); ++from) {
        for (const auto& [across, down, stiffness] : kPattern) {
            const int column = from % columns + across, row = from / columns + down;
            // The column test stops a thread from wrapping round to another row. Row 0 is skipped
            // as a target because threads between two pinned points would have nothing to move.
            // With 4 columns, point 5 and the step (-1, 1) give column 0, row 2: point 8.
            if (column < 0 || column >= columns || row == 0 || row >= Rows()) continue;
            threads.push_back({from, row * columns + column, stiffness});
        }
    }
}

void Cloth::OnEnable() {
    // Empty offsets tell the next `OnAfterAnimation` to start from the rest shape at the object's
    // current place, so movement while disabled does not count as speed.
    offsets.clear();
    velocities.assign(rest.size(), kZero);
}

void Cloth::OnDisable() {
    points = rest;
    Changed();
}

void Cloth::OnAfterAnimation() {
    if (offsets.empty()) {
        for (int i = 0; i < std::ssize(rest); ++i) offsets.push_back(RestOffset(i));
        lastPosition = Position();
    }
    // The last position is updated before the return, so a move made while time stands still is
    // not taken for speed later.
    const Vec3 shift = Position() - std::exchange(lastPosition, Position());
    if (Time::Delta() <= 0) return;

    const Vec3 carriage = ClampLength(shift / Time::Delta(), kStrongestWind);
    // Rounding up keeps a substep within the limit: 0.02 s gives 2.4, so three substeps of about
    // 0.0067 s.
    const int substeps = CeilToInt(Time::Delta() / kLongestSubstep);
    for (int i = 0; i < substeps; ++i) Advance(Time::Delta() / static_cast<float>(substeps), carriage);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = Host().PointToLocal(Position() + offsets[i]);
    Changed();
}

// The order matters: obstacles come last, so their clearance wins over thread lengths and reach.
// Speeds are taken from the corrected movement, so a point stopped by a capsule does not keep its
// old speed. Adding `carriage` turns movement relative to the object into speed in the world.
void Cloth::Advance(float seconds, Vec3 carriage) {
    const std::vector<Vec3> before = offsets;
    Drift(seconds, carriage);
    for (int pass = 0; pass < kPassesPerSubstep; ++pass) PullThreads();
    LimitReach();
    AvoidObstacles();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        velocities[i] = carriage + ClampLength((offsets[i] - before[i]) / seconds, kStrongestWind);
    }
}

void Cloth::Drift(float seconds, Vec3 carriage) {
    const float airSpeed = Length(carriage);
    // At 10 m/s the phase makes 3 turns a second. Wrapping it keeps the float small and precise.
    ripple = Repeat(ripple + airSpeed * kRipplesPerMetre * kTau * seconds, kTau);
    for (int i = 0; i < columns; ++i) offsets[i] = RestOffset(i);
    const Vec3 across = offsets[columns - 1] - offsets[0];

    // Rows are handled from the top down, so the point above has already moved when the normal is
    // taken.
    for (int i = columns; i < std::ssize(offsets); ++i) {
        const Vec3 normal = Normalized(Cross(across, offsets[i] - offsets[i - columns]));
        const float wave = std::sin(ripple - static_cast<float>(i / columns) * kRippleDown +
                                    static_cast<float>(i % columns) * kRippleAcross);
        velocities[i] += (Physics::kGravity + normal * (wave * Flutter * AirDrag * airSpeed)) * seconds;
        // Dividing cannot reverse a speed, however long the step, as long as the drag is not
        // negative. At 2.5 and 1/120 s it takes off about 2%. The drag acts on speed in the world,
        // so subtracting the object's speed below lets the sheet trail behind.
        velocities[i] /= 1 + AirDrag * seconds;
        offsets[i] += (velocities[i] - carriage) * seconds;
    }
}

void Cloth::PullThreads() {
    const Vec3 scale = Host().Scale();
    for (const Thread& thread : threads) {
        const Vec3 span = offsets[thread.To] - offsets[thread.From];
        const float restLength = Length((rest[thread.To] - rest[thread.From]) * scale);
        const Vec3 pull = (span - Normalized(span) * restLength) * thread.Stiffness;
        // A pinned end takes no share, so the other end mends it all. A full-stiffness thread of
        // rest length 1 stretched to 1.2 moves two free ends by 0.1 each, or the free end of a
        // pinned one by 0.2.
        const float fromShare = thread.From < columns ? 0 : 0.5f;
        offsets[thread.From] += pull * fromShare;
        offsets[thread.To] -= pull * (1 - fromShare);
    }
}

// Caps the stretch that the thread passes leave over. A point may be no farther from its column's
// pin than the rest lengths between them add up to: with rows 0.1 apart, row 3 stays within 0.3.
// Being nearer is allowed, so the sheet can still fold.
void Cloth::LimitReach() {
    const Vec3 scale = Host().Scale();
    for (int pin = 0; pin < columns; ++pin) {
        float reach = 0;
        for (int i = pin + columns; i < std::ssize(offsets); i += columns) {
            reach += Length((rest[i] - rest[i - columns]) * scale);
            offsets[i] = offsets[pin] + ClampLength(offsets[i] - offsets[pin], reach);
        }
    }
}

void Cloth::AvoidObstacles() {
    for (const Ref<CapsuleCollider>& obstacle : Obstacles) {
        if (!obstacle) continue;
        const CapsuleCollider::Span capsule = obstacle->WorldSpan();
        // Subtracting the position is enough to compare with the offsets, as both lie along the
        // world's axes.
        const Vec3 start = capsule.Start - Position(), end = capsule.End - Position();
        const float clearance = capsule.Radius + Thickness;
        for (Vec3& offset : std::span(offsets).subspan(columns)) {
            const Vec3 core = ClosestPointOnSegment(offset, start, end);
            // With a radius of 0.2 and a thickness of 0.03, a point 0.1 from the capsule's core
            // line is moved out to 0.23.
            if (Distance(offset, core) < clearance) offset = core + Normalized(offset - core) * clearance;
        }
    }
}

MeshPtr Cloth::Sheet() {
    if (sheet) return sheet;
    MeshData data;
    const int count = static_cast<int>(points.size());
    // The front's vertices come first and the back's follow `count` later; the indices below and
    // `Drape` rely on that layout.
    for (const Color tint : {Front, Back}) {
        for (int i = 0; i < count; ++i) {
            const Vec2 uv{static_cast<float>(i % columns) / static_cast<float>(columns - 1),
                          1 - static_cast<float>(i / columns) / static_cast<float>(Rows() - 1)};
            data.Vertices.push_back({.Uv = uv, .Tint = tint});
        }
    }
    data.Skin.resize(data.Vertices.size());
    for (int row = 0; row + 1 < Rows(); ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const auto a = static_cast<std::uint32_t>(row * columns + column), b = a + 1,
                       c = a + static_cast<std::uint32_t>(columns), d = c + 1;
            const auto back = static_cast<std::uint32_t>(count);
            data.Indices.insert(data.Indices.end(), {a, b, c, b, d, c});
            // Two corners of each triangle are swapped so that the back faces the other way.
            data.Indices.insert(data.Indices.end(), {a + back, c + back, b + back, b + back, c + back, d + back});
        }
    }
    Drape(data);
    sheet = std::make_shared<Mesh>(std::move(data));
    return sheet;
}

void Cloth::Changed() {
    if (sheet) Drape(sheet->Edit());
    Moved();
}

void Cloth::Drape(MeshData& data) const {
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        // At an edge the missing neighbour is replaced by the point itself. With 4 columns, point
        // 5 uses 4 and 6, while point 4 uses 4 and 5.
        const int left = i - std::min(column, 1), right = i + std::min(columns - 1 - column, 1);
        const int up = i - std::min(row, 1) * columns, down = i + std::min(Rows() - 1 - row, 1) * columns;
        const Vec3 normal = Normalized(Cross(points[right] - points[left], points[down] - points[up]));
        data.Vertices[i].Position = data.Vertices[i + count].Position = points[i];
        data.Vertices[i].Normal = normal;
        data.Vertices[i + count].Normal = -normal;
    }
}

// Leaves out the position, which makes this an offset; scale applies before rotation, along the
// object's own axes.
Vec3 Cloth::RestOffset(int point) const { return Rotation() * (Host().Scale() * rest[point]); }

}  // namespace Engine
