/*
 * Holds the database of named actions and axes and serves it in two ways: callers poll it through
 * the Get methods, or bind handlers that the Run methods raise. Both ways read action axes through
 * AxisStates, which advances the state kept in each ActionAxis. As that state is tied to the frame
 * count, polling and running in the same frame see the same edges.
 */
#include "player/kit/input/InputSettings.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/FindBy.h"

namespace Gunwright {

using Code::Helpers::FindBy;
using engine::Subscription;

namespace {

// The enumerator is the index into the array, so the enum's order and the array's size must change
// together. A const action still gives a mutable event, since constness does not pass through the
// unique_ptr.
engine::Event<>& HandlersOf(const ActionData& action, EActionEvent event) {
    return action.handlers->ofEvent.at(static_cast<std::size_t>(event));
}

engine::Event<bool&>& HandlersOf(const ActionData& action, EAxisState state) {
    return action.handlers->ofAxisState.at(static_cast<std::size_t>(state));
}

// NONE matches no event. For an axis, Press excludes the frame of the Down edge.
bool Means(EAxisState state, EActionEvent event) {
    using enum EAxisState;
    return event == EActionEvent::Down ? state == PositiveDown || state == NegativeDown
           : event == EActionEvent::Up ? state == PositiveUp || state == NegativeUp
                                       : state == PositivePress || state == NegativePress;
}

} // namespace

InputSettings::InputSettings(engine::Engine& engine) : _engine(engine), _input(engine.Get<engine::Input>()) {
    engine::ReadValue(engine.GetContent().Open("InputSettings", "data"), *this);
}

float InputSettings::GetAxis(std::string_view name) const {
    const AxisData* axis = FindAxis(name);
    return axis ? axis->GetAxisValue(_input) : 0;
}

bool InputSettings::GetAction(std::string_view name, EActionEvent event) {
    ActionData* action = FindAction(name, "Action", '!');
    return action && (action->KeysSignal(_input, event) || AxesSignal(*action, event));
}

bool InputSettings::GetActionAxis(std::string_view name, EAxisState state) {
    ActionData* action = FindAction(name, "ActionAxis", '!');
    return action && std::ranges::count(AxisStates(*action), state) > 0;
}

Subscription InputSettings::BindAction(std::string_view name, EActionEvent event, ActionHandler handler) {
    const ActionData* action = FindAction(name, "Action", '.');
    // An unknown name gives an empty subscription, so the handler is dropped and the error log is
    // the only sign.
    return action ? HandlersOf(*action, event).Subscribe(std::move(handler)) : Subscription();
}

Subscription InputSettings::BindActionAxis(std::string_view name, EAxisState state, ActionHandler handler) {
    const ActionData* action = FindAction(name, "Action", '.');
    // NONE is what an axis at rest reports in every frame, so no handler may be bound to it.
    if (!action || state == EAxisState::NONE)
        return {};
    // Marks the state as handled before the handler runs, which is how RunActionAxis learns that
    // someone was listening.
    return HandlersOf(*action, state).Subscribe([handler](bool& handled) {
        handled = true;
        handler();
    });
}

Subscription InputSettings::BindAxis(std::string_view name, AxisHandler handler) {
    const AxisData* axis = FindAxis(name);
    return axis ? axis->axisHandler->Subscribe(std::move(handler)) : Subscription();
}

void InputSettings::RunActions() {
    using enum EActionEvent;
    for (ActionData& action : _actionDatabase)
        for (const EActionEvent event : {Down, Press, Up}) {
            // Keys and axes raise separately: a Mixed action signalled by both calls its handlers
            // twice for that event.
            if (action.KeysSignal(_input, event))
                HandlersOf(action, event).Raise();
            if (AxesSignal(action, event))
                HandlersOf(action, event).Raise();
        }
}

void InputSettings::RunActionAxis() {
    for (ActionData& action : _actionDatabase) {
        bool handled = false;
        // Axes are tried in their listed order, and the first whose state has a handler ends the
        // search. An axis at rest, or one without a handler for its state, leaves the turn to the
        // next.
        for (const EAxisState state : AxisStates(action))
            if (!handled)
                HandlersOf(action, state).Raise(handled);
    }
}

void InputSettings::RunAxis() {
    // Handlers are called on every run, also when the value is 0.
    for (const AxisData& axis : _axesDatabase)
        axis.axisHandler->Raise(axis.GetAxisValue(_input));
}

void InputSettings::Describe(engine::Fields& fields) {
    fields("actionDatabase", _actionDatabase);
    fields("axesDatabase", _axesDatabase);
}

const AxisData* InputSettings::FindAxis(std::string_view name) const {
    const AxisData* axis = FindBy(_axesDatabase, &AxisData::name, name);
    if (!axis)
        engine::log::Error("Axis {} Not Found.", name);
    return axis;
}

ActionData* InputSettings::FindAction(std::string_view name, std::string_view kind, char punctuation) {
    ActionData* action = FindBy(_actionDatabase, &ActionData::name, name);
    if (!action)
        engine::log::Error("{} {} Not Found{}", kind, name, punctuation);
    return action;
}

std::vector<EAxisState> InputSettings::AxisStates(ActionData& action) {
    std::vector<EAxisState> states;
    // The axes of a KeyCode action are not even evaluated, so their states stand still.
    if (action.type == EActionType::KeyCode)
        return states;
    for (ActionAxis& axis : action.actionAxes) {
        const float value =
            axis.axisSource == EAxisSource::NativeInput ? _input.Axis(axis.axisName) : GetAxis(axis.axisName);
        // All axes are evaluated before anyone looks at the result, so a match on the first does
        // not keep the others from advancing.
        states.push_back(axis.Evaluate(value, _engine.Time().FrameCount()));
    }
    return states;
}

bool InputSettings::AxesSignal(ActionData& action, EActionEvent event) {
    return std::ranges::any_of(AxisStates(action), [event](EAxisState state) { return Means(state, event); });
}

} // namespace Gunwright
