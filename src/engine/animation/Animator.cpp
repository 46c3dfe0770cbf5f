/*
 * Plays a controller's layers on the bones below one object. All changing state lives in a
 * playback, made on first need by Awake or by an earlier call such as a setter; the shared
 * controller is only read. Each Animate call advances the layers in order, takes the first as the
 * base pose, blends the visible others over it and writes the result to the bones. Parameter
 * setters only store values for the next Animate, while Play acts on a layer's player at once.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {

using ParameterType = AnimatorController::ParameterType;

/// A controller bound to the bones below one object, with all that changes as it runs.
struct Animator::Playback {
    // The rest pose is captured when the playback is made, so the bones must stand at rest by
    // then. The parent is an index into the same list, or None when the controller does not
    // animate the parent.
    struct Bone {
        Ref<Object> object;
        Pose rest;
        int parent = AnimatorController::None;
    };

    // weight is the goal that callers set; shownWeight follows it over the layer's fade time and
    // is what the blend uses.
    struct Layer {
        LayerPlayer player;
        float weight = 0;
        float shownWeight = 0;
    };

    Playback(const AnimatorController& controller, const Object& owner);

    float& Value(std::string_view name, ParameterType type);
    Layer& LayerAt(int index);
    void Overlay(const Layer& layer);
    void WritePose() const;
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("The animator of {} {}", owner.Path(), problem));
    }

    const AnimatorController& controller;
    const Object& owner;
    // One number per parameter, in the controller's order; bools and triggers are stored as 0 or
    // 1.
    std::vector<float> values;
    std::vector<Bone> bones;
    std::vector<Layer> layers;
    // Both hold offsets from the rest pose by bone index. The overlay is scratch space for one
    // layer at a time.
    std::vector<BoneOffset> pose;
    std::vector<BoneOffset> overlay;
};

Animator::Playback::Playback(const AnimatorController& controller, const Object& owner)
    : controller(controller), owner(owner), values(controller.parameters.size()), pose(controller.bones.size()),
      overlay(controller.bones.size()) {
    for (const std::string& name : controller.bones) {
        Object* object = owner.Find(name);
        if (!object)
            Fail("finds no bone " + name);
        const auto parent = std::ranges::find(controller.bones, object->Parent()->Name());
        bones.push_back({object, object->LocalPose()});
        if (parent != controller.bones.end())
            bones.back().parent = static_cast<int>(parent - controller.bones.begin());
    }
    // Scattered by the golden ratio, so that a crowd does not move in step.
    const float loopStart = static_cast<float>(glm::fract(owner.Id() * 0.6180339887));
    for (const AnimatorController::Layer& layer : controller.layers) {
        layers.push_back({LayerPlayer(controller, layer)});
        // A first state that does not loop starts at 0, so none of it is skipped. For an owner
        // with id 3, loops start at about 0.854 in every layer.
        layers.back().player.Play(0, layer.states.front().motion.Loops() ? loopStart : 0);
    }
    // The other layers stay hidden until SetLayerWeight raises them. A controller must have at
    // least one layer.
    layers.front().weight = 1;
}

float& Animator::Playback::Value(std::string_view name, ParameterType type) {
    const int index = controller.FindParameter(name);
    // The type must match too, so a bool cannot be written through SetFloat.
    if (index == AnimatorController::None || controller.parameters[index].type != type)
        Fail(fmt::format("has no {} parameter {}", EnumName(type), name));
    return values[index];
}

Animator::Playback::Layer& Animator::Playback::LayerAt(int index) {
    if (index < 0 || index >= std::ssize(layers))
        Fail(fmt::format("has no layer {}", index));
    return layers[index];
}

void Animator::Playback::Overlay(const Layer& layer) {
    const AnimatorController::Layer& definition = layer.player.Layer();
    layer.player.Sample(overlay);
    if (const int steady = definition.steady; steady != AnimatorController::None) {
        if (const int parent = bones[steady].parent; parent != AnimatorController::None) {
            const Quat rest = bones[steady].rest.rotation;
            // Cancels the parent's offset P left by the layers below. The bone's local rotation
            // becomes inverse(P) * rest * overlay, and beneath a parent turned by P this leaves
            // rest * overlay, as if the parent were at rest. Turns further up the chain still
            // carry the bone.
            overlay[steady].rotation = glm::inverse(pose[parent].rotation * rest) * rest * overlay[steady].rotation;
        }
    }
    const float weight = layer.shownWeight;
    const auto blend = [&](std::size_t bone) {
        pose[bone] = {Slerp(pose[bone].rotation, overlay[bone].rotation, weight),
                      Lerp(pose[bone].position, overlay[bone].position, weight)};
    };
    // A mask lists the bones to blend. When it is empty this does nothing, and the loop below
    // blends every bone instead.
    std::ranges::for_each(definition.mask, blend);
    for (std::size_t bone = 0; definition.mask.empty() && bone < bones.size(); ++bone)
        blend(bone);
}

void Animator::Playback::WritePose() const {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        // A bone object that no longer exists is skipped, and the rest of the pose is still
        // written.
        if (Object* object = bone.object) {
            // The offset is multiplied on the right, so it turns the bone about its own rest axes.
            object->SetLocalRotation(bone.rest.rotation * pose[index].rotation);
            if (const Vec3 position = bone.rest.position + pose[index].position; position != object->LocalPosition())
                object->SetLocalPosition(position);
        }
    }
}

// Defined here, where Playback is a complete type, as its owning pointer needs in order to delete
// it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields("speed", _speed);
}

// Parameters may be set before the object has ever been active.
Animator::Playback& Animator::GetPlayback() const {
    if (!_playback)
        _playback = std::make_unique<Playback>(*_controller, GetObject());
    return *_playback;
}

void Animator::Awake() {
    // Makes a missing bone fail on waking rather than in the first animated frame.
    GetPlayback();
}

void Animator::OnEnable() {
    GetEngine().Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // A trigger still pending would otherwise fire when the object is enabled again. Bools and
    // floats keep their values.
    for (std::size_t index = 0; index < _controller->parameters.size(); ++index)
        if (_controller->parameters[index].type == ParameterType::Trigger)
            GetPlayback().values[index] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    GetPlayback().Value(name, ParameterType::Bool) = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    return GetPlayback().Value(name, ParameterType::Bool) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    GetPlayback().Value(name, ParameterType::Float) = value;
}

float Animator::GetFloat(std::string_view name) const {
    return GetPlayback().Value(name, ParameterType::Float);
}

void Animator::SetTrigger(std::string_view name) {
    GetPlayback().Value(name, ParameterType::Trigger) = 1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The base layer has nothing beneath it to blend with, so its weight stays 1 whatever is
    // passed.
    GetPlayback().LayerAt(layer).weight = layer == 0 ? 1 : Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    return GetPlayback().LayerAt(layer).weight;
}

void Animator::Play(std::string_view state, int layer, float phase) {
    LayerPlayer& player = GetPlayback().LayerAt(layer).player;
    const int index = player.Layer().FindState(state);
    if (index == AnimatorController::None)
        GetPlayback().Fail(fmt::format("has no state {}", state));
    player.Play(index, phase);
}

const std::string& Animator::StateName(int layer) const {
    return GetPlayback().LayerAt(layer).player.Current().name;
}

bool Animator::IsPlaying(int layer) const {
    return GetPlayback().LayerAt(layer).player.IsPlaying();
}

void Animator::Animate(std::vector<std::string_view>& events) {
    Playback& playback = GetPlayback();
    const float seconds = Time().DeltaTime();
    for (Playback::Layer& layer : playback.layers) {
        // Hidden layers advance as well, so their states keep up with the parameters and they can
        // be shown at any moment.
        layer.player.Advance(seconds * _speed, playback.values, events);
        const float fade = layer.player.Layer().fade;
        // Fades run on plain frame time, unaffected by _speed. With a fade of 0.25 s and frames of
        // 0.05 s, the weight moves 0.2 a frame and gets from 0 to 1 in five. A fade of 0 jumps to
        // the goal and avoids the division.
        layer.shownWeight = fade > 0 ? MoveTowards(layer.shownWeight, layer.weight, seconds / fade) : layer.weight;
        // The base overwrites last frame's pose completely, so it has to be sampled before any
        // overlay.
        if (&layer == &playback.layers.front())
            layer.player.Sample(playback.pose);
        else if (layer.shownWeight > 0)
            playback.Overlay(layer);
    }
    playback.WritePose();
}

} // namespace engine
