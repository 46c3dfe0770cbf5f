/*
 * Adds the component types of the frame folder to the registry it is given, one Add for each type.
 * RegisterGameComponents calls it before the functions of the other folders, all on the same
 * registry. The types come from the Logic, Helpers and Infrastructure namespaces.
 */
#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "frame/developer/DeveloperComponents.h"
#include "frame/factories/FX.h"
#include "frame/helpers/LookAtCamera.h"
#include "frame/installers/BootstrapInstaller.h"
#include "frame/installers/GameSceneInstaller.h"
#include "frame/installers/MapSceneInstaller.h"
#include "frame/installers/MenuSceneInstaller.h"
#include "frame/lifecycle/AppNativeEvents.h"
#include "frame/lifecycle/AppResumeHandler.h"
#include "frame/startup/Bootstrap.h"
#include "frame/startup/CoroutineRunner.h"
#include "frame/startup/LoadingCurtain.h"

namespace Code {

void RegisterFrameComponents(engine::Registry& registry) {
    // Add takes the type as a template argument, so the header that declares a new component has
    // to be included above along with its line here.
    registry.Add<Logic::FX>();
    registry.Add<Helpers::LookAtCamera>();
    registry.Add<Infrastructure::Bootstrap>();
    registry.Add<Infrastructure::BootstrapInstaller>();
    registry.Add<Infrastructure::CoroutineRunner>();
    registry.Add<Infrastructure::FallowmereSceneInstaller>();
    registry.Add<Infrastructure::GameSceneInstaller>();
    registry.Add<Infrastructure::LoadingCurtain>();
    registry.Add<Infrastructure::MenuSceneInstaller>();
    registry.Add<Infrastructure::PlaneSceneInstaller>();
    registry.Add<Logic::AppNativeEvents>();
    registry.Add<Logic::AppResumeHandler>();
    registry.Add<Logic::ControlsHelper>();
    registry.Add<Logic::CreateObjectInsteadOfChildren>();
    registry.Add<Logic::GizmoDrawer>();
    registry.Add<Logic::InitHandler>();
    registry.Add<Logic::InjectionTest>();
    registry.Add<Logic::NewBehaviourScript>();
    registry.Add<Logic::Test>();
    registry.Add<Logic::TestRotation>();
}

} // namespace Code
