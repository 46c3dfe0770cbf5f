/*
 * Places, sizes and colours a strip of arrow sprites, which is switched on only after it has its
 * place and width.
 */
#include "world/buildings/FacingArrows.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void FacingArrows::ShowArrows(engine::Vec3 position, float buildingWidth) {
    GetObject().SetPosition(position);
    _spriteRenderer->SetDrawMode(engine::SpriteDrawMode::Tiled);
    // Whole arrows only: a width of 10 holds seven, so the strip is 8.96 wide. Below 1.28 the
    // width is zero.
    _spriteRenderer->SetSize({std::floor(buildingWidth / ArrowWidth) * ArrowWidth, _spriteRenderer->Size().y});
    GetObject().SetActive(true);
}

void FacingArrows::SetGreenColor() {
    _spriteRenderer->SetColor(_greenColor);
}

void FacingArrows::SetRedColor() {
    _spriteRenderer->SetColor(_redColor);
}

void FacingArrows::Describe(engine::Fields& fields) {
    fields.OrOwn("_spriteRenderer", _spriteRenderer);
    fields("_greenColor", _greenColor);
    fields("_redColor", _redColor);
}

} // namespace Code::Logic
