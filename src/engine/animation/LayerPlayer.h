#pragma once

#include "engine/animation/AnimatorController.h"

#include <span>

namespace engine {

/// How far one bone is from its rest pose.
struct BoneOffset {
    Quat rotation;
    Vec3 position;
};

/// Runs the states of one layer of a controller, and mixes their clips into a pose.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer);

    const AnimatorController::Layer& Layer() const { return *_layer; }
    const AnimatorController::State& Current() const { return _layer->states[_runs.back().state]; }
    bool IsPlaying() const;
    void Play(int state, float phase) { _runs = {{state, phase}}; }

    /// Clears the triggers it uses in `values`, and adds the names of the clip events it passes to `events`.
    void Advance(float seconds, std::span<float> values, std::vector<std::string_view>& events);
    /// The pose reached by the last `Advance`, by the controller's bone indices.
    void Sample(std::span<BoneOffset> pose) const;

private:
    /// A state that is playing. Each run fades in over those before it.
    struct Run {
        int state = 0;
        /// Goes on past 1, also in a loop.
        float phase = 0;
        float blend = 1;
        float fade = 0;
    };

    /// One clip's part in the pose.
    struct Share {
        const AnimatorController::Motion* motion;
        float weight;
        float speed;
        float phase = 0;
    };

    void TakeTransition(std::span<float> values);
    void AddShares(const AnimatorController::Motion& motion, float weight, float speed, std::span<const float> values);

    const AnimatorController* _controller;
    const AnimatorController::Layer* _layer;
    std::vector<Run> _runs{Run{}};
    std::vector<Share> _shares;
};

} // namespace engine
