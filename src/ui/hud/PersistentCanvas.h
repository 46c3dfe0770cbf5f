#pragma once

#include "engine/scene/Object.h"

namespace Code::UI {

/// A canvas of the HUD, which is made once and kept across scene loads. The menu hides it and the maps show it.
class PersistentCanvas : public engine::Component {
public:
    void Show() { GetObject().SetActive(true); }
    /// The controls on it are released.
    void Hide() { GetObject().SetActive(false); }

protected:
    /// An override must call this.
    void Awake() override { GetObject().KeepAcrossLoads(); }
};

} // namespace Code::UI
