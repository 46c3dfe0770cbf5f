/*
 * Lets one ad card show at a time and posts its end as a reply instead of calling back directly.
 */
#include "sdk/standins/AdStage.h"

#include "engine/scene/Engine.h"
#include "sdk/standins/AdCard.h"

namespace sdk {

bool AdStage::Show(std::function<void(bool completed)> onEnd) {
    // A refusal drops `onEnd` uncalled, so the caller has to act on false itself.
    if (supply.showFails || IsShowing())
        return false;
    _card = engine.GetScene().Instantiate("Ads/AdCard").Require<AdCard>();
    _card->Play([this, onEnd = std::move(onEnd)](bool completed) { replies.Post(std::bind(onEnd, completed)); });
    return true;
}

bool AdStage::IsShowing() const {
    return _card != nullptr;
}

} // namespace sdk
