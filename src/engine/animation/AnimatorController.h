#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Content.h"

namespace engine {

/// The parameters, layers, states and transitions that an `Animator` runs, with every name resolved to an index.
struct AnimatorController {
    static constexpr std::string_view Kind = "animator";
    static constexpr int None = -1;

    enum class ParameterType { Bool, Float, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
    };

    /// One clip, or a blend of motions along a parameter. A blend of blends has two dimensions.
    struct Motion {
        Asset<AnimationClip> clip;
        /// The clip's tracks, each with the index of its bone.
        std::vector<std::pair<int, const AnimationClip::Track*>> tracks;
        int parameter = None;
        std::vector<float> thresholds;
        std::vector<Motion> children;
        float speed = 1;

        bool Loops() const { return clip ? clip->loop : children.front().Loops(); }
    };

    struct State {
        std::string name;
        Motion motion;
    };

    struct Condition {
        int parameter = None;
        bool above = true;
        float threshold = 0.5f;
    };

    struct Transition {
        /// Empty for any state but the one it leads to.
        std::vector<int> from;
        int to = None;
        std::vector<Condition> conditions;
        /// The phase that the state must have reached.
        float after = 0;
        float fade = 0.15f;
    };

    /// It starts in its first state.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        /// The bones it moves; empty for all.
        std::vector<int> mask;
        /// A bone that keeps the layer's rotation however the layers below turn its parent.
        int steady = None;
        /// Seconds from weight 0 to 1.
        float fade = 0;

        int FindState(std::string_view name) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    /// Every bone that a clip or a mask names.
    std::vector<std::string> bones;

    int FindParameter(std::string_view name) const;

    void Describe(Fields& fields);
};

} // namespace engine
