#pragma once

#include "ui/menu/MapListScreen.h"

namespace Code::UI {

/// Lists the maps that have a save, and rebuilds the chosen one from it.
class LoadScreenUI final : public MapListScreen {
public:
    void Initialize(const MenuServices& services);

    void Describe(engine::Fields& fields) override;

private:
    void Refresh() override;

    engine::Ref<engine::Button> _loadButton;
    std::vector<engine::Ref<engine::Object>> _noSavedDataUI;
    std::vector<engine::Ref<engine::Object>> _hasSavedDataUI;
};

} // namespace Code::UI
