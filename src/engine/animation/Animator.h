#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Content.h"

namespace engine {

struct AnimatorController;

/// Poses the objects below its own from a controller's clips, after `Update` and in game time.
/// While disabled it leaves them alone and keeps its parameters, states and weights; only pending triggers are dropped.
class Animator final : public EngineComponent {
public:
    Animator();
    ~Animator() override;

    /// A clip has passed the event of that name. Raised once all animators have posed their bones.
    Event<std::string_view> ClipEvent;

    /// Naming a parameter, layer or state that the controller lacks throws a `ContentError`.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);

    /// Layer 0 always has weight 1, the others start at 0. The pose follows within the layer's fade time.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// At 0 the pose is frozen.
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
    float Speed() const { return _speed; }

    /// Jumps into a state, `phase` of the way through it.
    void Play(std::string_view state, int layer = 0, float phase = 0);
    /// During a transition, the state it leads to.
    const std::string& StateName(int layer = 0) const;
    /// A transition is running, or a state that does not loop has not reached its end.
    bool IsPlaying(int layer = 0) const;

    void Describe(Fields& fields) override;

private:
    friend class AnimationSystem;
    struct Playback;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Playback& GetPlayback() const;
    void Animate(std::vector<std::string_view>& events);

    Asset<AnimatorController> _controller;
    mutable std::unique_ptr<Playback> _playback;
    float _speed = 1;
};

} // namespace engine
