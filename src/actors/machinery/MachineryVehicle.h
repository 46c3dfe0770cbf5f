#pragma once

#include "actors/vehicles/PlayerVehicle.h"
#include "engine/scene/Component.h"

namespace Code::Infrastructure {
class IGameFactory;
}

namespace Code::Services {
struct MachineryInput;
}

namespace Code::Logic {

class Car;

/// The working parts of a machine, which answer the machinery panel while the player drives its car.
class MachineryVehicle : public engine::Component {
public:
    /// Without it the machine does nothing.
    void Construct(Services::IInputService& inputService, Infrastructure::IGameFactory& gameFactory);

    /// "_car" defaults to the component on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    Car& GetCar() const { return *_car; }
    Infrastructure::IGameFactory& GameFactory() const { return *_gameFactory; }

    void OnEnable() override;

private:
    /// Every frame with the player at the controls.
    virtual void Work(const Services::MachineryInput& input) = 0;
    /// Every frame without him.
    virtual void Rest() {}
    virtual void OnControlChanged(bool /*controlledByPlayer*/) {}

    void Update() final;

    engine::Ref<Car> _car;
    Services::IInputService* _inputService = nullptr;
    Infrastructure::IGameFactory* _gameFactory = nullptr;
    bool _controlledByPlayer = false;
};

} // namespace Code::Logic
