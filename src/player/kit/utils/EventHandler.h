#pragma once

#include "engine/scene/Object.h"

namespace Gunwright {

class Character;

using GWKEvent = engine::Event<>;

/// The messages that the kit sends to what it has just spawned or brought back.
class ISpawnListener {
public:
    virtual ~ISpawnListener() = default;

    /// Whoever caused the spawning, or null.
    virtual void SetOwner(Character*) {}
    virtual void OnSpawn() {}
    virtual void OnRespawn() {}
};

/// Calls a method on every component of an object that has it: `Send(object, &ISpawnListener::OnSpawn)`.
struct EventHandler {
    template <class Receiver, class... Parameters, class... Args>
    static engine::Object& Send(engine::Object& object, void (Receiver::*method)(Parameters...), const Args&... args) {
        for (Receiver* receiver : object.GetAll<Receiver>())
            (receiver->*method)(args...);
        return object;
    }

    template <std::derived_from<engine::Component> T, class... Args>
    static T& Send(T& component, const Args&... args) {
        Send(component.GetObject(), args...);
        return component;
    }
};

} // namespace Gunwright
