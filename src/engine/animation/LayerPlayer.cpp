/*
 * Plays one layer as a stack of runs, the oldest first and the current state last. `Advance` takes
 * at most one transition, moves the fades and phases on, and breaks the runs down into weighted
 * clips in `_shares`. `Sample` only mixes those shares, so it can be called repeatedly and shows
 * the last `Advance`. `_runs` is never empty, and its first run is always fully faded in.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>

namespace engine {
namespace {

using Controller = AnimatorController;

/// Clips with less of a blend than this are left out of it.
constexpr float LeastWeight = 0.005f;

// Takes in `from` but not `to`, so successive steps neither miss an event nor raise it twice. In a
// loop the phase is moved to its next turn: for an event at 0.25 and a step from 1.9 to 2.3,
// ceil(1.65) is 2, and 2.25 lies within. One call raises an event once at most, however many turns
// it spans.
void AddEvents(const AnimationClip& clip, float from, float to, std::vector<std::string_view>& events) {
    for (const auto& [name, phase] : clip.events) {
        const float next = clip.loop ? phase + std::ceil(from - phase) : phase;
        if (next >= from && next < to)
            events.push_back(name);
    }
}

} // namespace

// Keeps pointers to both, so they must outlive the player and stay where they are.
LayerPlayer::LayerPlayer(const Controller& controller, const Controller::Layer& layer)
    : _controller(&controller), _layer(&layer) {}

bool LayerPlayer::IsPlaying() const {
    return _runs.size() > 1 || (!Current().motion.Loops() && _runs.back().phase < 1);
}

// The first transition in the list that fits wins. With an empty `from` a state cannot lead to
// itself, but it can restart if `from` names it.
void LayerPlayer::TakeTransition(std::span<float> values) {
    const Run current = _runs.back();
    const auto holds = [&](const Controller::Condition& condition) {
        const float value = values[condition.parameter];
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    for (const Controller::Transition& transition : _layer->transitions) {
        const bool leadsOut = transition.from.empty() ? transition.to != current.state
                                                      : std::ranges::count(transition.from, current.state) > 0;
        // Strictly past the phase, so that an event on that very phase has been raised.
        const bool due = transition.after <= 0 || current.phase > transition.after;
        if (!leadsOut || !due || !std::ranges::all_of(transition.conditions, holds))
            continue;
        // Triggers are spent only by a transition that is taken; otherwise they stay set for a
        // later step.
        for (const Controller::Condition& condition : transition.conditions)
            if (_controller->parameters[condition.parameter].type == Controller::ParameterType::Trigger)
                values[condition.parameter] = 0;
        _runs.push_back({transition.to, 0, 0, transition.fade});
        return;
    }
}

// Splits a weight down the tree of blends to its clips, multiplying the speeds on the way.
void LayerPlayer::AddShares(const Controller::Motion& motion, float weight, float speed,
                            std::span<const float> values) {
    if (weight < LeastWeight)
        return;
    speed *= motion.speed;
    if (motion.clip) {
        _shares.push_back({&motion, weight, speed});
        return;
    }
    const std::vector<float>& thresholds = motion.thresholds;
    const float value = values[motion.parameter];
    // Finds the first threshold above the value; beyond either end the outermost child gets
    // everything. With thresholds 0, 2, 6 and a value of 3, `next` is 2 and `t` is 0.25, so the
    // second child gets 0.75 of the weight and the third 0.25.
    const std::size_t next = std::ranges::upper_bound(thresholds, value) - thresholds.begin();
    if (next == 0 || next == thresholds.size()) {
        AddShares(next == 0 ? motion.children.front() : motion.children.back(), weight, speed, values);
        return;
    }
    const float t = (value - thresholds[next - 1]) / (thresholds[next] - thresholds[next - 1]);
    AddShares(motion.children[next - 1], weight * (1 - t), speed, values);
    AddShares(motion.children[next], weight * t, speed, values);
}

void LayerPlayer::Advance(float seconds, std::span<float> values, std::vector<std::string_view>& events) {
    // A step of no time takes no transition, so triggers survive while the pose is frozen.
    if (seconds > 0)
        TakeTransition(values);
    for (Run& run : _runs)
        run.blend = run.fade > 0 ? std::min(1.0f, run.blend + seconds / run.fade) : 1;
    // The newest run that is fully faded in hides those before it: of the blends 1, 1, 0.4 the
    // first goes. The search always succeeds, as `Play` and the initial run start with a blend of
    // 1.
    const auto covering = std::ranges::find(_runs.rbegin(), _runs.rend(), 1.0f, &Run::blend);
    _runs.erase(_runs.begin(), covering.base() - 1);

    _shares.clear();
    // Going from the newest run back, each takes its part of what is still uncovered. Blends of 1,
    // 0.5, 0.5 give weights of 0.25, 0.25, 0.5.
    float uncovered = 1;
    for (auto run = _runs.rbegin(); run != _runs.rend(); ++run) {
        const std::size_t first = _shares.size();
        AddShares(_layer->states[run->state].motion, 1, 1, values);
        // Taken only after `AddShares`, which may move the vector's memory.
        const std::span<Share> shares = std::span(_shares).subspan(first);

        // The clips of a blend share one phase, so that their steps fall together.
        const float before = run->phase;
        // The weights are still those within the run, so a fade does not slow it. For 0.1 seconds
        // of two clips, 1 and 2 seconds long, at half weight and speed 1, the phase gains 0.05 +
        // 0.025.
        for (const Share& share : shares)
            run->phase += seconds * share.weight * share.speed / share.motion->clip->length;
        // Only the current state's heaviest clip raises events, so blended steps are not reported
        // twice.
        if (run == _runs.rbegin())
            AddEvents(*std::ranges::max(shares, {}, &Share::weight).motion->clip, before, run->phase, events);

        const float weight = uncovered * glm::smoothstep(0.0f, 1.0f, run->blend);
        uncovered -= weight;
        for (Share& share : shares) {
            share.weight *= weight;
            share.phase = share.motion->clip->loop ? glm::fract(run->phase) : Clamp01(run->phase);
        }
    }
}

void LayerPlayer::Sample(std::span<BoneOffset> pose) const {
    // Every bone starts wholly at rest, and each track trades its share of that for its own rotation.
    float total = 0;
    for (const Share& share : _shares)
        total += share.weight;
    std::ranges::fill(pose, BoneOffset{Quat(total, 0, 0, 0), Vec3(0)});
    for (const Share& share : _shares) {
        // At phase 1 the step is held at the last but one entry and `later` takes the whole
        // weight. A track that is not empty thus needs `StepCount` + 1 entries.
        const float place = share.phase * AnimationClip::StepCount;
        const int step = std::min(static_cast<int>(place), AnimationClip::StepCount - 1);
        const float later = (place - step) * share.weight, earlier = share.weight - later;
        for (const auto& [bone, track] : share.motion->tracks) {
            if (!track->rotations.empty()) {
                pose[bone].rotation += track->rotations[step] * earlier + track->rotations[step + 1] * later;
                pose[bone].rotation.w -= share.weight;
            }
            if (!track->positions.empty())
                pose[bone].position += track->positions[step] * earlier + track->positions[step + 1] * later;
        }
    }
    // A weighted sum of rotations is shorter than one unit, so it must be scaled back to be a
    // rotation.
    for (BoneOffset& offset : pose)
        offset.rotation = glm::normalize(offset.rotation);
}

} // namespace engine
