/*
 * Registers a control with the Ui while it is enabled and answers whether it may be used.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace engine {

// One enabled group on or above the object that is not interactable overrules the control's own
// setting; a disabled group is ignored.
bool Control::IsInteractable() const {
    for (const Object* object = &GetObject(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
            return false;
    return _interactable;
}

void Control::Release() {
    GetEngine().Get<Ui>().Lift(*this, false);
}

void Control::Describe(Fields& fields) {
    fields("interactable", _interactable);
}

void Control::OnEnable() {
    GetEngine().Get<Ui>()._controls.push_back(this);
}

void Control::OnDisable() {
    std::erase(GetEngine().Get<Ui>()._controls, this);
    Release();
}

} // namespace engine
