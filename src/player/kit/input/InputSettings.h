#pragma once

#include "player/kit/input/InputBindings.h"
#include "player/kit/utils/SharedSettings.h"

namespace Gunwright {

using ActionHandler = std::function<void()>;
using AxisHandler = std::function<void(float)>;

/// The kit's named actions and axes. A name that it lacks is logged as an error and reads as false or 0.
class InputSettings final : public SharedSettings<InputSettings> {
public:
    explicit InputSettings(engine::Engine& engine);

    float GetAxis(std::string_view name) const;
    bool GetAction(std::string_view name, EActionEvent event);
    bool GetActionAxis(std::string_view name, EAxisState state);

    /// A handler is bound for as long as its subscription lives, and is called by the three `Run…` methods only.
    engine::Subscription BindAction(std::string_view name, EActionEvent event, ActionHandler handler);
    engine::Subscription BindActionAxis(std::string_view name, EAxisState state, ActionHandler handler);
    engine::Subscription BindAxis(std::string_view name, AxisHandler handler);

    void RunActions();
    void RunActionAxis();
    void RunAxis();

    void Describe(engine::Fields& fields);

private:
    const AxisData* FindAxis(std::string_view name) const;
    ActionData* FindAction(std::string_view name, std::string_view kind, char punctuation);
    /// Of each of its axes; empty for an action that has keys only.
    std::vector<EAxisState> AxisStates(ActionData& action);
    bool AxesSignal(ActionData& action, EActionEvent event);

    engine::Engine& _engine;
    const engine::Input& _input;
    std::vector<ActionData> _actionDatabase;
    std::vector<AxisData> _axesDatabase;
};

} // namespace Gunwright
