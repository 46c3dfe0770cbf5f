#pragma once

#include "ui/elements/PictureTile.h"
#include "world/maps/MapType.h"

namespace engine {
class Text;
}

namespace Code::UI {

/// The tile of a map in the menu.
class MapItemUI : public PictureTile {
public:
    void Initialize(Logic::MapType mapType, const std::string& id, std::string name,
                    engine::Asset<engine::Sprite> icon);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Text> _mapName;
};

/// The tile of a saved game.
class SaveItemUI final : public MapItemUI {
public:
    void Initialize(Logic::MapType mapType, const std::string& id, std::string name, std::string date,
                    engine::Asset<engine::Sprite> icon);
    const std::string& Date() const;

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Text> _saveData;
};

} // namespace Code::UI
