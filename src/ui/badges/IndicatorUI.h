#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Image;
}
namespace Code::Services {
class IIndicatorEventSender;
}

namespace Code::UI {

/// A small badge that draws the eye to something new.
class IndicatorUI final : public engine::Component {
public:
    /// Whether the masks above it cut it.
    void Setup(bool maskable);
    /// From now on it shows and hides as the sender says.
    void Initialize(Services::IIndicatorEventSender& indicatorEventSender);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void Remove() { GetObject().Destroy(); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Image> _image;
};

} // namespace Code::UI
