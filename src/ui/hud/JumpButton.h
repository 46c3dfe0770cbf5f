#pragma once

#include "engine/scene/Object.h"

namespace Code::UI {

/// Shows and hides the jump button. The jump itself is the virtual button "Jump", which the input service reads.
class JumpButton final : public engine::Component {
public:
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    void Awake() override;

    engine::Subscriptions _rides;
};

} // namespace Code::UI
