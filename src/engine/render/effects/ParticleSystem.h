#pragma once

#include "engine/core/Keyframes.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Emits and moves particles in game time. Playing and stopping take in the systems on the objects below.
class ParticleSystem final : public Renderer {
public:
    /// Starts emitting from the beginning, unless it is emitting already. An inactive system does not play.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Whether this system or one below it emits or still has particles.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }
    bool IsEmitting() const { return _emitting; }
    /// The most seconds that one of its own particles lives.
    float LongestLife() const { return _lifetime.y; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    friend class Rendering;

    enum class Shape { Cone, Sphere, Box, Ring };
    enum class Look { Soft, Puff, Chip };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsAlive() const { return _emitting || !_particles.empty(); }
    void Begin();
    /// False once nothing is left to simulate.
    bool Simulate(float deltaTime);
    void AdvanceEmission(float deltaTime);
    void Emit(int count);
    float Within(Vec2 range) { return _random.Range(range.x, range.y); }

    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _deactivateWhenFinished = false;
    float _rate = 0;
    int _burst = 0;
    int _maxParticles = 300;
    Shape _shape = Shape::Cone;
    float _spread = 25;
    float _radius = 0;
    Vec3 _box{1};
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{0.3f};
    Vec2 _spin{0};
    std::vector<Color> _colors{Color{}};
    Curve _sizeOverLife;
    Gradient _colorOverLife;
    float _gravity = 0;
    float _drag = 0;
    bool _worldSpace = true;
    Look _look = Look::Soft;
    bool _additive = false;
    float _stretch = 0;

    // Effects have a generator of their own, so that they never change the course of the game.
    Rng _random{0};
    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    bool _burstIsDue = false;
    bool _emitting = false;
    bool _simulated = false;
};

} // namespace engine
