/*
 * Runs particle effects on the CPU. `Build` reads an effect's emitters once, keeps them in the
 * `Effects` service and makes a component for each, the first leading the others. After each frame
 * a playing emitter moves its particles, drops the dead ones and then emits new ones; `MeshFor`
 * turns them into quads for one view. Positions and velocities are in the world's space or, for a
 * local emitter, relative to its pose, and `Space` leads from there to the world.
 */
#include "platform/render/particles/particle_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/pipeline/view.h"

namespace overcoat {
namespace {

// For each emitter by itself. Particles that find no room are dropped, not emitted later.
constexpr std::size_t kMostParticles = 512;

struct Emitter {
    std::shared_ptr<const ParticleSettings> settings;
    MaterialPtr material;
};

// `seeds` gives each new system its own random sequence, while systems of the same effect share
// its settings and materials.
struct Effects {
    std::map<std::string, std::vector<Emitter>, std::less<>> byName;
    RandomStream seeds;
};

std::vector<Emitter> ReadEffect(const ContentNode& root) {
    std::vector<Emitter> emitters;
    for (const ContentNode& node : root.Items()) {
        node.AllowOnly({"particles", "material"});
        emitters.push_back(
            {std::make_shared<ParticleSettings>(node.Read<ParticleSettings>("particles")),
             node.Has("material") ? Material::Read(node["material"])
                                  : Material::Shared("particle")});
    }
    // `Build` takes the first emitter as the leader, and takes an empty list to mean that the
    // effect is not loaded yet.
    root.Require(!emitters.empty(), "must list an emitter");
    return emitters;
}

// `right` and `up` are whole edges, not halves: uv (0, 0) lies half of each before the centre and
// (1, 1) half of each beyond it.
void AddQuad(MeshData& data, Vec3 center, Vec3 right, Vec3 up, Color color) {
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        data.AddVertex({.position = center + right * (uv.x - 0.5F) + up * (uv.y - 0.5F),
                        .uv = uv,
                        .color = color});
    }
    MeshData::Indices& indices = data.subMeshes[0];
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleSettings> settings,
                               MaterialPtr material)
    : Renderer({std::move(material)}),
      _settings(std::move(settings)),
      _random(Runtime::Service<Effects>().seeds.NextBits()),
      _quads(Mesh::Create()) {}

ParticleSystem& ParticleSystem::Build(std::string_view name, SceneObject& parent) {
    // Makes an empty entry for a new name. If reading then throws, the entry stays empty and the
    // next call reads the file again.
    std::vector<Emitter>& emitters = Runtime::Service<Effects>().byName[std::string(name)];
    if (emitters.empty()) {
        emitters = ReadEffect(Content::Load(fmt::format("effects/{}.json", name)));
    }
    const auto add = [&](SceneObject& under, const Emitter& emitter) -> ParticleSystem& {
        return under.AddChild(std::string(name))
            .Add<ParticleSystem>(emitter.settings, emitter.material);
    };
    ParticleSystem& leader = add(parent, emitters.front());
    for (std::size_t index = 1; index < emitters.size(); ++index) {
        leader._followers.emplace_back(add(leader.Object(), emitters[index]));
    }
    return leader;
}

void ParticleSystem::Play() {
    Restart();
    for (const Ref<ParticleSystem>& follower : _followers) {
        follower->Play();
    }
}

void ParticleSystem::Stop() {
    _isEmitting = false;
    for (const Ref<ParticleSystem>& follower : _followers) {
        follower->Stop();
    }
}

// Followers get the colour as given, not `_startColor`, so an untinted leader does not turn tinted
// followers white.
void ParticleSystem::SetStartColor(Color color) {
    _startColor = _settings->tinted ? color : Color::White();
    for (const Ref<ParticleSystem>& follower : _followers) {
        follower->SetStartColor(color);
    }
}

// Without particles it is a point at the emitter. Otherwise each particle gets a margin of its
// full size: the corners of a square of edge 1 are 0.71 from its middle, so the margin covers any
// turn of it.
Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return Bounds::Around(Object().Position(), {});
    }
    Bounds bounds = Bounds::Around(_particles.front().position, {});
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(particle.position - Vec3::All(particle.size));
        bounds.Encapsulate(particle.position + Vec3::All(particle.size));
    }
    return bounds.Transformed(Space());
}

// The vertices are already in world space, which is why `DrawMatrix` is the identity. Each call
// refills the same mesh, so a result holds only until the next call.
const Mesh* ParticleSystem::MeshFor(const View& view) {
    const Mat4 space = Space();
    const Quat plane = _settings->facing == ParticleFacing::Up
                           ? Quat::LookRotation(Vec3::Down(), Vec3::Forward())
                           : view.rotation;
    MeshData data;
    for (const Particle& particle : _particles) {
        const float size = particle.size * _settings->sizeOverLife.Evaluate(particle.life);
        const Quat turned = plane * Quat::AngleAxis(particle.angle, Vec3::Forward());
        Vec3 right = turned * Vec3::Right() * size;
        Vec3 up = turned * Vec3::Up() * size;
        // Only the flight across the view counts. A particle that comes straight at the camera has
        // next to none and stays a plain square.
        Vec3 flight = ProjectOnPlane(space.TransformVector(particle.velocity), view.forward);
        if (_settings->facing == ParticleFacing::Velocity && flight.Length() > kMinVectorLength) {
            // Pointing up the screen either way keeps the glint on top of a falling drop.
            flight *= Sign(Dot(flight, view.rotation * Vec3::Up()));
            right = Cross(flight.Normalized(), view.forward) * size;
            // A size of 0.1 at 10 units a second with a stretch of 0.03 is 0.1 + 0.3 = 0.4 long.
            // The quotient is the value of `sizeOverLife`, so the tail shrinks with the particle
            // but never grows beyond its full length.
            up = flight.Normalized() * size +
                 flight * (_settings->stretch * Clamp01(size / particle.size));
        }
        AddQuad(data, space.TransformPoint(particle.position), right, up,
                particle.color * _settings->colorOverLife.Evaluate(particle.life));
    }
    _quads->Set(std::move(data));
    return _quads.get();
}

void ParticleSystem::OnEnable() {
    if (_settings->playOnEnable) {
        Restart();
    }
}

// Moving comes first, so new particles are first drawn where they were born, and those that just
// died leave room for them.
void ParticleSystem::OnAfterFrame() {
    if (IsPlaying()) {
        Move(Time::Delta());
        EmitFor(Time::Delta());
    }
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

// A delay of 0.5 s starts the clock at -0.5, and `EmitFor` waits until it reaches 0.
void ParticleSystem::Restart() {
    _isEmitting = true;
    _isBurstDue = true;
    _time = -_settings->delay;
    _owed = 0.0F;
}

void ParticleSystem::Move(float seconds) {
    // Local particles move in the emitter's axes, so the world's down has to be turned into those.
    const Vec3 down =
        _settings->local ? Object().InverseTransformDirection(Vec3::Down()) : Vec3::Down();
    const Vec3 fall = down * (_settings->gravity * Scale() * seconds);
    // An exponential keeps the same share whatever the frame rate: a drag of 1 leaves 37% after a
    // second, in one step or in sixty.
    const float kept = std::exp(-_settings->drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.life += particle.lifePerSecond * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.life >= 1.0F; });
}

void ParticleSystem::EmitFor(float seconds) {
    _time += seconds;
    if (!_isEmitting || _time < 0.0F) {
        return;
    }
    // The fraction is carried over: 30 a second at 60 frames a second earns 0.5 a frame, so a
    // particle comes every second frame.
    _owed += _settings->rate * seconds;
    const int earned = FloorToInt(_owed);
    _owed -= static_cast<float>(earned);
    Emit(earned + (std::exchange(_isBurstDue, false) ? _settings->burst : 0));
    // Checked after emitting, so a burst with a duration of 0 still goes off once. Subtracting
    // keeps the overshoot, so a loop does not drift: 1.02 s of 1 s goes on from 0.02.
    if (_time >= _settings->duration) {
        _time -= _settings->duration;
        _isEmitting = _settings->loop;
        _isBurstDue = true;
    }
}

// Scale is worked into position, speed and size at birth, because `Space` leaves it out. Local
// particles start from the zero pose, as `Space` adds the emitter's pose when they are drawn.
void ParticleSystem::Emit(int count) {
    const ParticleSettings& settings = *_settings;
    const float scale = Scale();
    const Vec3 origin = settings.local ? Vec3{} : Object().Position();
    const Quat rotation = settings.local ? Quat{} : Object().Rotation();
    const Quat aim = rotation * Quat::LookRotation(settings.direction);
    for (int emitted = 0; emitted < count && _particles.size() < kMostParticles; ++emitted) {
        // Drawing the cosine spreads directions evenly over the sphere.
        const float along = Draw(
            {std::cos(settings.spread.y * kDegToRad), std::cos(settings.spread.x * kDegToRad)});
        // The sine that belongs to the cosine `along`; the limit keeps rounding from giving the
        // root of a negative number.
        const float aside = std::sqrt(std::max(1.0F - along * along, 0.0F));
        const float around = Draw({0.0F, 2.0F * kPi});
        const Vec3 heading = aim * Vec3{aside * std::cos(around), aside * std::sin(around), along};
        const int color = _random.Range(0, static_cast<int>(settings.colors.size()));
        // `life` runs from 0 to 1, so a lifetime of 2 s adds 0.5 a second. Size stays above 0
        // because `MeshFor` divides by it.
        _particles.push_back({
            .position =
                origin +
                rotation * (settings.offset + _random.InsideUnitSphere() * settings.radius) * scale,
            .velocity = heading * (Draw(settings.speed) * scale),
            .color = settings.colors[static_cast<std::size_t>(color)] * _startColor,
            .size = std::max(Draw(settings.size) * scale, kMinVectorLength),
            .angle = Draw(settings.angle),
            .spin = Draw(settings.spin),
            .lifePerSecond = 1.0F / Draw(settings.lifetime),
        });
    }
}

// One axis stands for all three, and a mirrored emitter's negative scale counts as positive.
float ParticleSystem::Scale() const {
    return std::abs(Object().WorldScale().x);
}

Mat4 ParticleSystem::Space() const {
    return _settings->local ? Mat4::Compose(Object().Position(), Object().Rotation()) : Mat4{};
}

}  // namespace overcoat
