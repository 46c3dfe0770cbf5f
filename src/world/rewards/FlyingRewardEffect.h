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
    /// A coin has sprung out as far as it goes.
    engine::Event<engine::Rect&> CoinSpawnedCallback;
    /// A coin has reached the counter.
    engine::Event<engine::Rect&> CoinCollectedCallback;
    engine::Event<> FinishedPlaying;

    bool IsPlaying() const { return _isPlaying; }
    /// From the middle of its parent. Playing again starts over.
    void Play() { Restart(std::nullopt); }
    /// In screen pixels.
    void PlayAtPosition(engine::Vec3 position) { Restart(position); }
    void SpawnCoins();

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { ResetCoins(); }

    void Restart(std::optional<engine::Vec3> startPos);
    void ResetCoins();
    engine::Routine SpawnWaves();
    void SpreadCoin(engine::Rect& coin, float moveOffset, float longestMoveTime);
    void MoveCoinsToCoinDisplay(engine::Rect& coin);
    void HideCoinCallback(engine::Rect& coin);

    std::vector<engine::Ref<engine::Rect>> _coins;
    engine::Ref<engine::Rect> _endPos;
    std::optional<engine::Vec3> _startPos;
    std::size_t _coinsCollected = 0;
    bool _isPlaying = false;
};

} // namespace Code::UI
