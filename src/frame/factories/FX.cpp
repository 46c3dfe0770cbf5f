/*
 * Checks a particle effect on every update and destroys or deactivates its object once the
 * particles have stopped.
 */
#include "frame/factories/FX.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void FX::Describe(engine::Fields& fields) {
    fields.OrOwn("_fx", _fx);
    // FXFactory replaces this value with true for the effects it makes.
    fields("_destoyedOnFinish", _destoyedOnFinish);
}

void FX::Update() {
    if (!_fx->IsStopped())
        return;
    if (_destoyedOnFinish)
        GetObject().Destroy();
    else
        GetObject().SetActive(false);
}

} // namespace Code::Logic
