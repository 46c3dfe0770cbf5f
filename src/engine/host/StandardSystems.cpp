/*
 * Fills an engine by calling one installer per system in a fixed sequence. Input goes in first and
 * audio, which alone takes an extra argument, last; moving a call changes the order in which
 * systems are added.
 */
#include "engine/host/StandardSystems.h"

#include "engine/animation/Animation.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/FollowRig.h"
#include "engine/render/Rendering.h"
#include "engine/render/overlay/Overlay.h"
#include "engine/ui/Ui.h"

namespace engine {

void InstallStandardSystems(Engine& engine, AudioOutput audio) {
    InstallInput(engine);
    InstallUi(engine);
    InstallPhysics(engine);
    InstallNavigation(engine);
    InstallAnimation(engine);
    InstallFollowRig(engine);
    InstallRendering(engine);
    InstallOverlay(engine);
    InstallAudio(engine, audio);
}

} // namespace engine
