#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Fields;
class Input;
} // namespace engine

// The entries of the kit's input database.
namespace Gunwright {

enum class EActionEvent { Down, Press, Up };
enum class EActionType { KeyCode, Axis, Mixed };
enum class EAxisType { Engine, Custom, Mixed };
/// An axis of the database, or one of the engine's.
enum class EAxisSource { InputManager, NativeInput };
enum class EAxisStateClamp { NotClamped, OnlyPositive, OnlyNegative };
enum class EAxisState { NONE, PositiveDown, PositivePress, PositiveUp, NegativeDown, NegativePress, NegativeUp };

/// An axis that counts as pressed beyond a threshold.
class ActionAxis {
public:
    std::string axisName;
    EAxisSource axisSource = EAxisSource::InputManager;

    /// Its state in that frame, given its value. An edge holds for the whole frame, however often it is asked.
    EAxisState Evaluate(float value, std::int64_t frame);

    void Describe(engine::Fields& fields);

private:
    EAxisState Press(bool positive, std::int64_t frame);

    float _threshold = 0;
    EAxisStateClamp _axisStateClamp = EAxisStateClamp::NotClamped;
    EAxisState _axisState = EAxisState::NONE;
    bool _touchDown = false;
    std::int64_t _pressedFrame = -1;
    std::int64_t _releasedFrame = -1;
};

/// A named action, with its keys, its axes and its handlers.
struct ActionData {
    /// The handlers by `EActionEvent`, and by `EAxisState`. The latter set their argument, to say that there was one.
    struct Handlers {
        std::array<engine::Event<>, 3> ofEvent;
        std::array<engine::Event<bool&>, 7> ofAxisState;
    };

    std::string name;
    EActionType type = EActionType::KeyCode;
    std::vector<engine::Key> keys;
    std::vector<ActionAxis> actionAxes;
    std::unique_ptr<Handlers> handlers = std::make_unique<Handlers>();

    bool KeysSignal(const engine::Input& input, EActionEvent event) const;
    void Describe(engine::Fields& fields);
};

/// Two keys that make an axis.
struct CustomKeys {
    engine::Key negativeKey;
    engine::Key positiveKey;

    void Describe(engine::Fields& fields);
};

/// A named axis: the sum of engine axes and key pairs.
struct AxisData {
    std::string name;
    EAxisType type = EAxisType::Engine;
    std::vector<std::string> engineAxes;
    std::vector<CustomKeys> customKeys;
    bool normalize = false;
    std::unique_ptr<engine::Event<float>> axisHandler = std::make_unique<engine::Event<float>>();

    float GetAxisValue(const engine::Input& input) const;
    void Describe(engine::Fields& fields);
};

} // namespace Gunwright
