/*
 * Runs particles from emission to drawing. Starting a system registers it once with `Rendering`;
 * each step then moves the living particles, drops the expired ones and emits new ones, until
 * neither emission nor particles are left. Particles are stored in world space or in the object's
 * own space, and emission, gravity, bounds and drawing must all agree on which.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/Rendering.h"
#include "engine/render/draw/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>())
        system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>())
        system->_particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    // Its own state is checked first, which spares the search through the objects below while this
    // system is alive.
    return IsAlive() || std::ranges::any_of(GetObject().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAlive);
}

void ParticleSystem::Awake() {
    // The seed comes from the object's id alone, so the same id repeats the same sequence of
    // particles.
    _random = Rng(Rng(static_cast<std::uint64_t>(GetObject().Id())).Bits());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // `_simulated` is left as it is, so a system that is enabled again before its next step is not
    // registered a second time.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    if (_emitting || !Enabled() || !GetObject().ActiveInHierarchy())
        return;
    _emitting = _burstIsDue = true;
    // The delay is counted as negative time: with a delay of 0.5 the clock starts at -0.5 and
    // nothing is emitted before it reaches 0.
    _time = -_delay;
    _owed = 0;
    if (!std::exchange(_simulated, true))
        GetEngine().Get<Rendering>()._particleSystems.emplace_back(this);
}

bool ParticleSystem::Simulate(float deltaTime) {
    // Gravity points down in the world, so for particles kept in the object's space it is turned
    // back by the object's rotation.
    const Quat toSpace = _worldSpace ? Quat() : glm::inverse(GetObject().Rotation());
    const Vec3 fall = toSpace * axis::Down * (_gravity * Gravity * deltaTime);
    // The exponential makes drag independent of the step length: two steps of 0.25 s slow a
    // particle as much as one of 0.5 s, to about 0.61 of its speed at a drag of 1.
    const float kept = std::exp(-_drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    // Expired particles go before new ones come, which frees their places under the maximum. New
    // particles are first aged and moved in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting)
        AdvanceEmission(deltaTime);

    // A system that is to deactivate its object stays simulated while systems below it still play,
    // because switching the object off would cut those short.
    _simulated = IsAlive() || (_deactivateWhenFinished && IsPlaying());
    if (!_simulated && _deactivateWhenFinished && IsActiveAndEnabled()) {
        GetObject().SetActive(false);
        return false;
    }
    return _simulated;
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    _time += deltaTime;
    if (_time < 0)
        return;
    if (std::exchange(_burstIsDue, false))
        Emit(_burst);
    // The fraction of a particle is carried over to the next step. At a rate of 10 and steps of
    // 0.016 s, 0.16 is added each time; the seventh step reaches 1.12, emits one and keeps 0.12.
    // Particles refused because the system is full are not owed later.
    _owed += _rate * deltaTime;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    // A single burst is over at once, so that it can be played again straight away.
    if (_time >= _duration || (!_loop && _rate == 0)) {
        // A looping system starts its next round at 0, with a new burst but without the delay. Any
        // other stops emitting here.
        _emitting = _burstIsDue = _loop;
        _time = 0;
    }
}

void ParticleSystem::Emit(int count) {
    const Pose space = _worldSpace ? GetObject().WorldPose() : Pose{};
    // A full system makes the count zero or less, and the loop does not run.
    for (count = std::min(count, _maxParticles - ParticleCount()); count > 0; --count) {
        const float turn = _random.Range(0.0f, 2 * Pi);
        const Vec3 outwards{std::cos(turn), std::sin(turn), 0};
        // The root keeps directions from crowding around the axis: a draw of 0.25 gives half the
        // spread, so a quarter of the particles fall within half the angle.
        const float tilt = glm::radians(_spread) * std::sqrt(_random.Value());
        Vec3 direction = axis::Forward * std::cos(tilt) + outwards * std::sin(tilt);
        Vec3 position;
        switch (_shape) {
        // The root again spreads the points evenly, this time over the area of the disc.
        case Shape::Cone: position = outwards * _radius * std::sqrt(_random.Value()); break;
        case Shape::Sphere:
            direction = _random.OnUnitSphere();
            // Without a root the particles gather towards the centre of the ball, and each flies
            // straight away from it.
            position = direction * _radius * _random.Value();
            break;
        case Shape::Box: position = _box * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f); break;
        case Shape::Ring:
            direction = outwards;
            position = outwards * _radius;
            break;
        }
        // For particles in the object's space `space` is the identity, and the object's scale and
        // rotation are applied in `Submit` instead. Scaling in both places would count them twice.
        _particles.push_back({.position = space.TransformPoint(position),
                              .velocity = space.rotation * (space.scale * direction) * Within(_speed),
                              .color = _random.Pick(_colors),
                              .size = Within(_size) * space.scale.x,
                              .angle = _random.Range(0.0f, 360.0f),
                              .spin = Within(_spin),
                              .lifetime = Within(_lifetime)});
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles)
        bounds.Include(Bounds::Around(particle.position, Vec3(particle.size)));
    // Only bounds in the object's space need transforming, and empty ones are returned as they
    // are.
    return _worldSpace || bounds.IsEmpty() ? bounds : bounds.Transformed(GetObject().WorldPose());
}

void ParticleSystem::Submit(DrawList& list) const {
    // Indexed by the value of `Look`, so the order here must match that enum.
    constexpr EffectLook Looks[] = {EffectLook::Soft, EffectLook::Puff, EffectLook::Chip};
    const Pose space = _worldSpace ? Pose{} : GetObject().DrawnPose();
    const View& view = list.GetView();
    for (const Particle& particle : _particles) {
        // The lower limit keeps a lifetime of 0 from dividing by zero.
        const float life = particle.age / std::max(particle.lifetime, 1e-4f);
        const float growth = _sizeOverLife.keys.empty() ? 1 : _sizeOverLife.Evaluate(life);
        const float half = particle.size * space.scale.x * growth / 2;
        const Vec3 centre = space.TransformPoint(particle.position);
        // A puff is lit from above, so it stays upright.
        const Quat facing = _look == Look::Chip ? view.rotation * Euler(0, 0, particle.angle) : view.rotation;
        Vec3 right = facing * axis::Right * half, up = facing * axis::Up * half;
        // A stretched particle lies along its motion and turns about that axis towards the viewer.
        // With a trail of 1 m and a half size of 0.1 the quad is 1.2 m long and 0.2 m wide. Trails
        // up to 0.1 mm are ignored, as they give no usable direction.
        if (const Vec3 trail = space.rotation * particle.velocity * _stretch; SquaredLength(trail) > 1e-8f) {
            right = Normalized(glm::cross(trail, view.position - centre)) * half;
            up = trail / 2.0f + Normalized(trail) * half;
        }
        const Color color = particle.color * _colorOverLife.Evaluate(life);
        const auto corner = [&](float x, float y) {
            return EffectCorner{centre + right * x + up * y, {x, y, 0}, color};
        };
        list.AddEffect({.corners = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)},
                        .look = Looks[static_cast<int>(_look)],
                        .additive = _additive});
    }
}

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", _duration);
    fields("delay", _delay);
    fields("loop", _loop);
    fields("playOnEnable", _playOnEnable);
    fields("deactivateWhenFinished", _deactivateWhenFinished);
    fields("rate", _rate);
    fields("burst", _burst);
    fields("maxParticles", _maxParticles);
    fields("shape", _shape);
    fields("spread", _spread);
    fields("radius", _radius);
    fields("box", _box);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("size", _size);
    fields("spin", _spin);
    // Text is a single colour; anything else is read as a list, from which each new particle picks
    // one.
    if (const Node* color = fields.Take("color"))
        _colors = color->IsText() ? std::vector{color->As<Color>()} : color->As<std::vector<Color>>();
    if (_colors.empty())
        fields.Fail("particles need a colour");
    fields("sizeOverLife", _sizeOverLife);
    fields("colorOverLife", _colorOverLife);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("worldSpace", _worldSpace);
    fields("look", _look);
    fields("additive", _additive);
    fields("stretch", _stretch);
}

} // namespace engine
