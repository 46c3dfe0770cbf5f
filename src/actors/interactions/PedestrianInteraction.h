#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace Code::UI {
class IInteractionsUI;
}

namespace Code::Logic {

class NpcBotCharacter;

/// Stops the nearest pedestrian around the player, turns it to him and offers its buttons.
class PedestrianInteraction {
public:
    /// The search box lies around `interactor`, and the pedestrian turns to `character`.
    PedestrianInteraction(engine::Object& interactor, engine::Object& character, UI::IInteractionsUI& interactionsUI);

    /// Every frame while the player is on foot.
    void Tick();
    /// Lets the pedestrian walk on, and takes the buttons away.
    void Finish();

private:
    NpcBotCharacter* FindNearest() const;
    void Begin(NpcBotCharacter& pedestrian);
    void HideButtons();

    engine::Ref<engine::Object> _interactor;
    engine::Ref<engine::Object> _character;
    engine::Ref<UI::IInteractionsUI> _interactionsUI;
    engine::Ref<NpcBotCharacter> _current;
    engine::Subscription _becameRagdoll;
    int _skippedFrames = 0;
};

} // namespace Code::Logic
