/*
 * Plays a fixed set of coins from a start point to the money counter. A routine releases them in
 * waves; a coin springs outwards, and the end of that move raises `CoinSpawnedCallback`, which
 * sends it on to the counter. Its arrival raises `CoinCollectedCallback`, which puts it away and
 * counts it, and the last one counted raises `FinishedPlaying`. These steps are joined by the
 * component's own events, subscribed in `OnEnable`, so it has to be enabled to play through.
 */
#include "world/rewards/FlyingRewardEffect.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "engine/ui/Rect.h"

namespace Code::UI {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

const Vec2 Middle{0.5f};
const Vec2 TopRight{1};

void PutAway(Rect& coin) {
    // Back to middle anchors, so that a zero anchored position means the parent's middle on the
    // next play.
    coin.SetAnchorsKeepingPlace(Middle, Middle);
    coin.GetObject().SetActive(false);
}

} // namespace

void FlyingRewardEffect::SpawnCoins() {
    StartRoutine(SpawnWaves());
}

void FlyingRewardEffect::Describe(engine::Fields& fields) {
    engine::Ref<engine::Object> coins;
    fields.Required("_coins", coins);
    for (const engine::Object* coin : coins->Children())
        _coins.emplace_back(coin->Require<Rect>());
    fields.Required("_endPos", _endPos);
}

void FlyingRewardEffect::OnEnable() {
    KeepWhileEnabled(CoinSpawnedCallback.Subscribe([this](Rect& coin) { MoveCoinsToCoinDisplay(coin); }));
    KeepWhileEnabled(CoinCollectedCallback.Subscribe([this](Rect& coin) { HideCoinCallback(coin); }));
}

void FlyingRewardEffect::Restart(std::optional<Vec3> startPos) {
    // Has to come first: it stops the old waves and clears the playing flag that is set below.
    ResetCoins();
    _startPos = startPos;
    _isPlaying = true;
    SpawnCoins();
}

void FlyingRewardEffect::ResetCoins() {
    // Waves still to come would spread, and so count, their coins twice.
    StopAllRoutines();
    _isPlaying = false;
    _coinsCollected = 0;
    for (Rect* coin : _coins) {
        tween::Kill(coin->GetObject());
        PutAway(*coin);
    }
}

engine::Routine FlyingRewardEffect::SpawnWaves() {
    constexpr std::size_t WaveSize = 10;
    constexpr float WavePause = 0.15f, FurtherEachWave = 10, FasterEachWave = 0.05f;
    float moveOffset = 20;
    float longestMoveTime = 0.7f;
    for (std::size_t index = 0; index < _coins.size(); ++index) {
        SpreadCoin(*_coins[index], moveOffset, longestMoveTime);
        // With 25 coins the waves hold 10, 10 and 5; the second has an offset of 30 and at most
        // 0.65 s per move.
        if ((index + 1) % WaveSize == 0) {
            co_await engine::Seconds(WavePause);
            moveOffset += FurtherEachWave;
            longestMoveTime -= FasterEachWave;
        }
    }
}

void FlyingRewardEffect::SpreadCoin(Rect& coin, float moveOffset, float longestMoveTime) {
    constexpr std::size_t FewCoins = 7;
    constexpr float NarrowSpread = 10, WideSpread = 20;
    constexpr float SmallestScale = 0.15f, LargestScale = 0.4f, Growth = 0.4f, GrowSeconds = 0.3f;
    constexpr int Nearest = 50, Furthest = 400;
    constexpr float ShortestMoveTime = 0.5f;

    const float spread = _coins.size() <= FewCoins ? NarrowSpread : WideSpread;
    const Vec2 direction = engine::Normalized(Vec2{Random().Range(-spread, spread), Random().Range(-spread, spread)});
    coin.GetObject().SetActive(true);
    coin.SetAnchoredPosition({});
    if (_startPos)
        coin.SetWorldPosition(*_startPos);
    const float scale = Random().Range(SmallestScale, LargestScale);
    coin.GetObject().SetLocalScale(Vec3(scale));

    const float distance = moveOffset + static_cast<float>(Random().Range(Nearest, Furthest));
    // The target is taken from the place just set, so the spread works alike from the middle and
    // from `_startPos`. The first wave travels at least 20 + 50 = 70 units.
    tween::AnchoredMove(coin, coin.AnchoredPosition() + direction * distance,
                        Random().Range(ShortestMoveTime, longestMoveTime))
        .OnComplete(*this, [this, &coin] { CoinSpawnedCallback.Raise(coin); });
    tween::Scale(coin.GetObject(), Vec3(scale + Growth), GrowSeconds);
}

void FlyingRewardEffect::MoveCoinsToCoinDisplay(Rect& coin) {
    constexpr float FlightSeconds = 0.8f, FlightDelay = 0.25f;
    // Anchored positions count from the anchors, so these change before the move starts; keeping
    // the place avoids a jump.
    coin.SetAnchorsKeepingPlace(TopRight, TopRight);
    tween::AnchoredMove(coin, _endPos->AnchoredPosition(), FlightSeconds)
        .SetDelay(FlightDelay)
        .OnComplete(*this, [this, &coin] { CoinCollectedCallback.Raise(coin); });
}

void FlyingRewardEffect::HideCoinCallback(Rect& coin) {
    PutAway(coin);
    if (++_coinsCollected < _coins.size())
        return;
    // Cleared before the event, so a listener may start a new play without having its flag
    // overwritten.
    _isPlaying = false;
    FinishedPlaying.Raise();
}

} // namespace Code::UI
