#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// A pile that grows and shrinks by showing and hiding its bricks, in the order they are listed.
class BricksPile final : public engine::Component {
public:
    void ShowBricks(int count) { Switch(count, true); }
    void HideBricks(int count) { Switch(count, false); }
    void ShowAllBricks() { ShowBricks(static_cast<int>(_bricks.size())); }
    void HideAllBricks() { HideBricks(static_cast<int>(_bricks.size())); }
    bool IsFullShown() const;
    bool IsFullHidden() const;

    void Describe(engine::Fields& fields) override;

private:
    void Switch(int count, bool shown);

    std::vector<engine::Ref<engine::Object>> _bricks;
};

} // namespace Code::Logic
