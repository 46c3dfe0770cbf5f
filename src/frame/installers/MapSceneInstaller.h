#pragma once

#include "frame/installers/GameInstaller.h"

namespace Code::Infrastructure {

/// Wires the services, which outlive every scene, to the map that has just been loaded.
class MapSceneInstaller : public GameInstaller {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;
    void InstallBindings() override;

private:
    std::string _sceneName;
};

/// The installer of a map that may have streets, traffic and a population of its own.
class FallowmereSceneInstaller final : public MapSceneInstaller {};

/// The installer of the airport, which has none of these.
class PlaneSceneInstaller final : public MapSceneInstaller {};

/// The installer of a scene that needs no wiring.
class GameSceneInstaller final : public engine::Installer {
public:
    void InstallBindings() override {}
};

} // namespace Code::Infrastructure
