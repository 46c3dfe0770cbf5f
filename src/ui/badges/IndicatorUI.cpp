#include "ui/badges/IndicatorUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "ui/badges/IndicatorEventSender.h"

namespace Code::UI {

void IndicatorUI::Describe(engine::Fields& fields) {
    fields.Required("_image", _image);
}

void IndicatorUI::Setup(bool maskable) {
    _image->SetMaskable(maskable);
}

void IndicatorUI::Initialize(Services::IIndicatorEventSender& indicatorEventSender) {
    Keep(indicatorEventSender.OnIndicatorShowEvent.Subscribe([this] { Show(); }));
    Keep(indicatorEventSender.OnIndicatorHideEvent.Subscribe([this] { Hide(); }));
}

} // namespace Code::UI
