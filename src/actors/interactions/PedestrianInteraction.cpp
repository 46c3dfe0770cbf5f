/*
 * Picks the nearest willing pedestrian in a box around the player, holds him in place and puts up
 * his buttons. A periodic search compares the result with the current pedestrian, and on a change
 * releases the old one before starting with the new. A pedestrian who becomes a ragdoll is dropped
 * through an event, without waiting for the next search.
 */
#include "actors/interactions/PedestrianInteraction.h"

#include "actors/bots/NpcBotCharacter.h"
#include "engine/physics/Physics.h"
#include "ui/hud/InteractionsUI.h"

namespace Code::Logic {

PedestrianInteraction::PedestrianInteraction(engine::Object& interactor, engine::Object& character,
                                             UI::IInteractionsUI& interactionsUI)
    : _interactor(interactor), _character(character), _interactionsUI(interactionsUI) {
    _becameRagdoll = NpcBotCharacter::BecameRagdoll.Subscribe([this](IInteractable& fallen) {
        if (&fallen != _current.Get())
            return;
        // Cleared here without going through `Finish`, which would send the fallen pedestrian
        // walking.
        _current = nullptr;
        HideButtons();
    });
}

void PedestrianInteraction::Tick() {
    constexpr int FramesPerSearch = 3;
    // Two calls are skipped and the third searches, which spares a physics query on the others.
    if (++_skippedFrames < FramesPerSearch)
        return;
    _skippedFrames = 0;
    NpcBotCharacter* nearest = FindNearest();
    // Leaving the same pedestrian alone keeps his buttons, and keeps one who was just told to walk
    // from being stopped again. The null test matters: when nobody is found and the current one
    // has been removed, both are null, yet the buttons still have to go.
    if (nearest && nearest == _current)
        return;
    Finish();
    if (nearest)
        Begin(*nearest);
}

void PedestrianInteraction::Finish() {
    if (NpcBotCharacter* pedestrian = std::exchange(_current, nullptr))
        pedestrian->ReturnWalkingStreets();
    HideButtons();
}

NpcBotCharacter* PedestrianInteraction::FindNearest() const {
    const engine::Vec3 detectorSize{3, 2, 5};
    const engine::Vec3 position = _interactor->Position();
    NpcBotCharacter* nearest = nullptr;
    float least = engine::Infinity;
    for (const engine::Collider* collider : _interactor->GetEngine().Get<engine::Physics>().OverlapBox(
             position, detectorSize, _interactor->Rotation(), engine::LayerMask::All())) {
        auto* pedestrian = collider->GetObject().Get<NpcBotCharacter>();
        if (!pedestrian || !pedestrian->CanInteractWithPlayer())
            continue;
        // Measured to where the buttons float and not to the body, so that point decides between
        // two who stand close.
        const float distance = glm::distance(pedestrian->ActionsUIPoint().Position(), position);
        if (distance < least) {
            least = distance;
            nearest = pedestrian;
        }
    }
    return nearest;
}

void PedestrianInteraction::Begin(NpcBotCharacter& pedestrian) {
    // The buttons outlive the map, and the pedestrian may be removed between two searches.
    const engine::Ref<NpcBotCharacter> asked = pedestrian;
    _interactionsUI->AddInteraction(CharacterInteractionType::Walk, [this, asked] {
        if (!asked)
            return;
        asked->StartWalkingStreets();
        HideButtons();
    });
    // Unlike walking, waving leaves the buttons up, so it can be asked for again.
    _interactionsUI->AddInteraction(CharacterInteractionType::Wave, [asked] {
        if (asked)
            asked->Wave();
    });
    _interactionsUI->Show(pedestrian.ActionsUIPoint());

    _current = pedestrian;
    pedestrian.StopToIdle();
    pedestrian.LookAt(*_character);
}

void PedestrianInteraction::HideButtons() {
    _interactionsUI->Cleanup();
    _interactionsUI->Hide();
}

} // namespace Code::Logic
