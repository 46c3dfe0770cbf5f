/*
 * Joins the static start and stop events of the vehicle services into one callback with a bool,
 * for the families that the caller names.
 */
#include "actors/interactions/Rides.h"

#include "actors/interactions/VehicleInteractionService.h"

namespace Code::Logic {

using enum AutoInteractableType;

namespace {

template <class Service>
void Watch(engine::Subscriptions& subscriptions, const std::function<void(bool)>& onChange) {
    // `auto...` takes both the car event, which carries a vehicle id, and the aircraft events,
    // which carry nothing. Each handler holds its own copy of `onChange`.
    subscriptions += Service::OnInteractionStarted.Subscribe([onChange](auto...) { onChange(true); });
    subscriptions += Service::OnInteractionStop.Subscribe([onChange] { onChange(false); });
}

} // namespace

engine::Subscriptions WatchRides(std::initializer_list<AutoInteractableType> families,
                                 const std::function<void(bool)>& onChange) {
    engine::Subscriptions subscriptions;
    // None matches no branch and adds nothing; a family listed twice would be reported twice.
    for (const AutoInteractableType family : families) {
        if (family == Car)
            Watch<CarInteractionService>(subscriptions, onChange);
        else if (family == Helicopter)
            Watch<HelicopterInteractionService>(subscriptions, onChange);
        else if (family == Airplane)
            Watch<AirplaneInteractionService>(subscriptions, onChange);
    }
    return subscriptions;
}

engine::Subscriptions WatchRides(const std::function<void(bool)>& onChange) {
    return WatchRides({Car, Helicopter, Airplane}, onChange);
}

} // namespace Code::Logic
