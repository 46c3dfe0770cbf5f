#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/pickups/Pickup.h"
#include "player/kit/weapons/WeaponsManager.h"
#include "support/game/Play.h"

namespace support {

/// The player of the kit's shooting range, who works the kit's keys and the mouse.
class Shooter {
public:
    static constexpr auto Fire = "Mouse0", Zoom = "Mouse1";

    Shooter(engine::Engine& engine, Driver& driver) : _engine(engine), _driver(driver) {
        _engine.Get<engine::Input>().SetDeveloperKeys(true);
        _engine.GetScene().Load("KitRange");
        _driver.Step();
        WaitUntilReady();
    }

    Gunwright::PlayerCharacter& Hero() const { return Thing("Player").Require<Gunwright::PlayerCharacter>(); }
    Gunwright::WeaponsManager& Weapons() const { return *Hero().GetWeaponsManager(); }
    Gunwright::FirstPersonCamera& Eye() const { return *Hero().GetCamera(); }
    engine::Object& Thing(std::string_view name) const { return *engine::Ref(_engine.GetScene().Find(name)); }
    int HealthOf(std::string_view name) const {
        return Thing(name).Require<Gunwright::HealthGunwright>().CurrentHealth();
    }
    /// "loaded/reserve", as the HUD has it.
    std::string Ammo() const { return _driver.TextOf("Loaded") + "/" + _driver.TextOf("Reserve"); }

    void WaitUntilReady(Driver::Where where = Driver::Where::current()) {
        _driver.WaitUntil([this] { return !Weapons().Bespoken(); }, 4, "the weapon to be ready", where);
    }
    /// And waits for what that starts.
    void Press(engine::Key key, Driver::Where where = Driver::Where::current()) {
        _driver.PressKey(key);
        WaitUntilReady(where);
    }
    void MoveMouse(engine::Vec2 pixels) {
        _engine.Get<engine::Input>().MoveMouse({}, pixels);
        _driver.Step();
    }
    /// And waits for his aim to steady.
    void AimAt(engine::Vec3 point) {
        constexpr float PixelsPerDegree = 10;
        const engine::Vec3 wanted = engine::EulerAngles(engine::LookRotation(point - Eye().GetObject().Position()));
        const engine::Vec2 now = Eye().ViewAngles();
        MoveMouse(engine::Vec2(engine::DeltaAngle(now.y, wanted.y), -engine::DeltaAngle(now.x, wanted.x)) *
                  PixelsPerDegree);
        _driver.Wait(0.4);
    }
    /// For arranging.
    void StandAt(engine::Vec3 place) {
        Hero().SetPosition(place);
        _driver.Wait(0.1);
    }
    void ShootAt(engine::Vec3 point) {
        AimAt(point);
        _driver.PressKey(Fire);
        _driver.Wait(0.3);
    }
    /// Stands close to an item, on that side of it, and looks at it.
    void Approach(engine::Object& item, engine::Vec3 side = -engine::axis::Forward) {
        const engine::Vec3 middle = item.Require<engine::Collider>().WorldBounds().Center();
        StandAt(engine::Horizontal(middle) + side * 1.1f);
        AimAt(middle);
    }
    /// The pickups that are made from the template of that name.
    std::vector<engine::Object*> Items(std::string_view name) const {
        std::vector<engine::Object*> items;
        for (const auto* pickup : _engine.GetScene().FindAll<Gunwright::Pickup>())
            if (pickup->GetObject().Name() == name)
                items.push_back(&pickup->GetObject());
        return items;
    }

    /// Holds the trigger for so long, and gives the seconds from the pull to each rifle shot.
    std::vector<double> HoldFire(double seconds) {
        const auto bang = _engine.GetContent().Load<engine::Sound>("Sounds/Shots/Rifle");
        std::vector<double> shots;
        const double start = _engine.Time().Now() + FrameSeconds;
        const auto listening = _engine.Get<engine::Audio>().Played.Subscribe([&](const auto& sound, auto*) {
            if (sound == bang)
                shots.push_back(_engine.Time().Now() - start);
        });
        _driver.HoldKey(Fire);
        _driver.Wait(seconds);
        _driver.ReleaseKey(Fire);
        _driver.Wait(0.3);
        return shots;
    }

private:
    engine::Engine& _engine;
    Driver& _driver;
};

} // namespace support
