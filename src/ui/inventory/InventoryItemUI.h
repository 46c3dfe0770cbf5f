#pragma once

#include "ui/elements/PictureTile.h"

namespace Code::UI {

/// The tile of one item, locked until enough rewarded ads have been watched for it.
class InventoryItemUI final : public PictureTile {
public:
    void Initialize(const std::string& id, engine::Asset<engine::Sprite> icon, int rvCost, int rvWatched);
    void AddRvCount();

    int RvCost() const { return _rvCost; }
    int RvWatched() const { return _rvWatched; }
    bool IsLocked() const { return _rvWatched < _rvCost; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Object> _rvUI;
    int _rvCost = 0;
    int _rvWatched = 0;
};

} // namespace Code::UI
