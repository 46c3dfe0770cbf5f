/*
 * Ties a machine to its car: a change of the car's control type sets a flag, and each update reads
 * that flag to choose between `Work` and `Rest`.
 */
#include "actors/machinery/MachineryVehicle.h"

#include "actors/vehicles/Car.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Code::Logic {

void MachineryVehicle::Construct(Services::IInputService& inputService, Infrastructure::IGameFactory& gameFactory) {
    _inputService = &inputService;
    _gameFactory = &gameFactory;
}

void MachineryVehicle::Describe(engine::Fields& fields) {
    fields.OrOwn("_car", _car);
}

void MachineryVehicle::OnEnable() {
    KeepWhileEnabled(_car->ControlTypeChanged.Subscribe([this](ControlType controlType) {
        // A change to bot control is passed over: the flag keeps its value and the subclass hears
        // nothing.
        if (controlType == ControlType::Bot)
            return;
        _controlledByPlayer = controlType == ControlType::Player;
        OnControlChanged(_controlledByPlayer);
    }));
}

void MachineryVehicle::Update() {
    // Updates may come before `Construct`.
    if (!_inputService)
        return;
    if (_controlledByPlayer)
        Work(_inputService->GetMachineryInput());
    else
        Rest();
}

} // namespace Code::Logic
