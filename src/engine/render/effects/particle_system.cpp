/*
 * Simulates particles on the CPU and rebuilds one mesh from them for each viewpoint. Each step
 * moves and ages the living, then lets the emitter add new ones from its burst and rate. Particles
 * are kept in world space, or in the object's own space when they follow it, and emitting, moving,
 * bounds and drawing must all agree on which. Play, Stop and Clear pass through the object's
 * children, while enabling and disabling act on this system alone.
 */
#include "engine/render/effects/particle_system.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

PerRun<Random> seeds;

void AddSquare(MeshData& data, Vec3 center, Vec3 right, Vec3 up, Color color) {
    data.AddQuad({center - right - up, kUp, {0, 0}, color}, {center - right + up, kUp, {0, 1}, color},
                 {center + right + up, kUp, {1, 1}, color}, {center + right - up, kUp, {1, 0}, color});
}

void AddCopy(MeshData& data, const MeshData& shape, Vec3 center, Quat rotation, float size, Color color) {
    // Taken before the vertices are added: behind 24 existing vertices, the shape's index 0
    // becomes 24.
    const auto first = static_cast<std::uint32_t>(data.Vertices.size());
    for (const Vertex& vertex : shape.Vertices) {
        data.Vertices.push_back(
            {center + rotation * vertex.Position * size, rotation * vertex.Normal, vertex.Uv, vertex.Tint * color});
    }
    for (const std::uint32_t index : shape.Indices) data.Indices.push_back(first + index);
}

}  // namespace

ParticleSystem::ParticleSystem(Style style, MaterialPtr material) : Settings(std::move(style)), dice(seeds->Bits()) {
    Materials = {std::move(material)};
    CastsShadows = false;
}

void ParticleSystem::Play() {
    for (const auto& system : Host().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (const auto& system : Host().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Host().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (Settings.PlaysOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

// A loop that is already emitting keeps its rhythm, while a single run begins again from zero. The
// burst is only marked here and comes with the next step of the emitter.
void ParticleSystem::Start() {
    if (emitting && Settings.Loops) return;
    emitting = true;
    loopTime = 0;
    burstIsDue = true;
}

// Particles left in the world take on the object's scale at birth. Those that follow it keep local
// units and are scaled in Prepare, so the scale counts once either way. The count is cut to the
// room left under MaxParticles, and zero or less adds nothing.
void ParticleSystem::Emit(int count) {
    const bool inWorld = !Settings.FollowsObject;
    const float scale = inWorld ? std::abs(Host().Scale().x) : 1;
    for (count = std::min(count, Settings.MaxParticles - ParticleCount()); count > 0; --count) {
        const Vec3 place = dice.InsideUnitSphere() * Settings.Volume * 0.5f;
        // An evenly drawn cosine spreads directions evenly over the cap of a sphere; an evenly
        // drawn angle would crowd them around the axis. A spread of 60 degrees draws from 0.5 to
        // 1, and 180 from -1 to 1.
        const float along = dice.Range(std::cos(Settings.Spread * kDegToRad), 1.0f);
        const Vec3 direction(Normalized(dice.InsideUnitCircle()) * std::sqrt(std::max(1 - Square(along), 0.0f)), along);
        const Vec3 velocity = direction * Draw(Settings.Speed) * scale;
        particles.push_back({.Position = inWorld ? Host().PointToWorld(place) : place,
                             .Velocity = inWorld ? Rotation() * velocity : velocity,
                             .Age = 0,
                             .Lifetime = Draw(Settings.Lifetime),
                             .Size = Draw(Settings.Size) * scale,
                             .Angle = Settings.Spin.Max != 0 ? Draw({0, 360}) : 0,
                             .Spin = Draw(Settings.Spin)});
    }
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    // Moving comes first, so that the dead make room for new particles, and those born in this
    // step stay at their starting place until the next.
    MoveParticles(seconds);
    if (emitting) RunEmitter(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return;
    const Vec3 down = Settings.FollowsObject ? Host().DirectionToLocal(kDown) : kDown;
    const Vec3 fall = down * (kGravity * Settings.Gravity * seconds);
    // Exponential decay does not depend on the frame rate: a drag of 2 keeps 37% of the speed
    // after half a second, in one step or in many.
    const float kept = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + fall) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    if (std::exchange(burstIsDue, false)) Emit(Settings.Burst);
    // Whole particles are emitted and the rest is carried over: at 30 a second, a step of 0.05 s
    // owes 1.5, emits 1 and keeps 0.5, and the next such step emits 2. A single run counts just
    // the time left of its duration, so a long frame adds no surplus.
    owed += Settings.Rate * (Settings.Loops ? seconds : std::min(seconds, Settings.Duration - loopTime));
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    loopTime += seconds;
    if (loopTime < Settings.Duration) return;
    loopTime = 0;
    emitting = burstIsDue = Settings.Loops;
}

Color ParticleSystem::ColorAt(float life) const {
    const std::vector<Color>& colors = Settings.Colors;
    // With three colours, a life of 0.75 gives place 1.5, halfway between the second and the
    // third. A single colour is blended with itself, and an empty list makes at() throw.
    const float place = life * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors.at(index), colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        bounds.Include(Bounds::Around(particle.Position,
                                      Vec3(3 * particle.Size) + glm::abs(particle.Velocity) * Settings.Stretch));
    }
    return Settings.FollowsObject ? bounds.Transformed(Host().LocalToWorld()) : bounds;
}

Drawable ParticleSystem::Prepare(const Viewpoint& viewpoint, float) {
    const bool isLocal = Settings.FollowsObject;
    const float scale = isLocal ? std::abs(Host().Scale().x) : 1;
    MeshData& data = mesh.Edit();
    data.Clear();
    for (const Particle& particle : particles) {
        const float life = particle.Age / particle.Lifetime;
        const float size =
            particle.Size * scale * (Settings.SizeOverLife.Keys.empty() ? 1 : Settings.SizeOverLife.Evaluate(life));
        const Vec3 center = isLocal ? Host().PointToWorld(particle.Position) : particle.Position;
        if (Settings.Shape) {
            AddCopy(data, Settings.Shape->Data(), center, AngleAxis(particle.Angle, {1, particle.Spin, 1}), size,
                    ColorAt(life));
        } else if (Settings.Stretch > 0) {
            const Vec3 travel = (isLocal ? Rotation() * particle.Velocity : particle.Velocity) * Settings.Stretch;
            const Vec3 side = Normalized(Cross(travel, center - viewpoint.Position));
            // The square is as long as the travel plus its own size: at 10 metres a second, a
            // stretch of 0.1 and a size of 0.3 it measures 1.3 by 0.3 metres. AddSquare takes half
            // of each side.
            AddSquare(data, center, side * size * 0.5f, (travel + Normalized(travel) * size) * 0.5f, ColorAt(life));
        } else {
            const Quat facing = viewpoint.Rotation * AngleAxis(particle.Angle, kForward);
            AddSquare(data, center, facing * kRight * size * 0.5f, facing * kUp * size * 0.5f, ColorAt(life));
        }
    }
    return {&mesh};
}

}  // namespace Engine
