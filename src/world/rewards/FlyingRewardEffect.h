#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class Rect;
}

namespace Code::UI {

/// Coins that spring out in waves and then fly to the money counter.
class FlyingRewardEffect final : public engine::Component {
public:
    engine::Event<> FinishedPlaying;

    bool IsPlaying() const { return _isPlaying; }
    /// From the middle of its parent. Playing again starts over.
    void Play() { Restart(std::nullopt); }
    /// In screen pixels.
    void PlayAtPosition(engine::Vec3 position) { Restart(position); }
    void SpawnCoins();

    void Describe(engine::Fields& fields) override;

private:
    void OnDisable() override { ResetCoins(); }

    void Restart(std::optional<engine::Vec3> startPos);
    void ResetCoins();
    engine::Routine SpawnWaves();
    void SpreadCoin(engine::Rect& coin, float moveOffset, float longestMoveTime);
    void MoveCoinToCoinDisplay(engine::Rect& coin);
    void HideCoin(engine::Rect& coin);

    std::vector<engine::Ref<engine::Rect>> _coins;
    engine::Ref<engine::Rect> _endPos;
    std::optional<engine::Vec3> _startPos;
    std::size_t _coinsCollected = 0;
    bool _isPlaying = false;
};

} // namespace Code::UI
