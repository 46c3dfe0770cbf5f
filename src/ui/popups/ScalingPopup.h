#pragma once

#include "engine/scene/Object.h"

namespace Code::UI {

/// A popup whose panel grows into view, over an optional dimming background.
class ScalingPopup : public engine::Component {
public:
    bool Shown() const { return _shown; }
    virtual void Show();
    virtual void Hide();

    /// An override must call this.
    void Describe(engine::Fields& fields) override;

private:
    void SetShown(bool shown);

    engine::Ref<engine::Object> _pan;
    engine::Ref<engine::Object> _bg;
    bool _shown = false;
};

} // namespace Code::UI
