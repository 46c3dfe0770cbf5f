#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingsInteriorHandler.h"
#include "world/buildings/FacingArrows.h"
#include "world/buildings/Interior.h"
#include "world/moving/HookPreview.h"
#include "world/removing/ObjectSelectionSkin.h"
#include "world/tutorial/ClickTutorial.h"

namespace Code {

void RegisterWorldComponents(engine::Registry& registry) {
    registry.Add<Logic::Building>();
    registry.Add<Logic::BuildingsInteriorHandler>();
    registry.Add<Logic::ClickTutorial>();
    registry.Add<Logic::FacingArrows>();
    registry.Add<Logic::Interior>();
    registry.Add<Logic::HookPreview>();
    registry.Add<Logic::ObjectSelectionSkin>();
}

} // namespace Code
