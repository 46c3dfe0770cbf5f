#pragma once

#include "player/kit/damage/HealthGunwright.h"

namespace engine {
class AudioSource;
}

namespace Gunwright {

/// The kit's living thing: it feels pain, and its hit zones leave their layer when it dies.
class Character : public HealthGunwright {
public:
    GWKEvent OnPain;

    bool IsNPC() const override { return true; }
    float DamageModifierByDifficulty() const override;
    bool DecrementHealth(int damage) override;
    virtual void PlayPainEffect() { OnPain.Raise(); }

    bool IsActive() const { return GetObject().ActiveSelf(); }
    void SetActive(bool active) { GetObject().SetActive(active); }
    /// Null when its object has none.
    engine::AudioSource* GetAudio() const { return _audio; }

    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { MoveHitZonesTo(_nativeLayer); }
    void OnDie() override;

    /// At its present health.
    bool IsPainful(int damage) const { return damage >= _damageToPain || HealthInPercent() <= _percentToPain; }

private:
    void MoveHitZonesTo(int layer);

    int _damageToPain = 15;
    int _percentToPain = 10;
    int _deathLayer = 2;
    int _nativeLayer = 0;
    engine::Ref<engine::AudioSource> _audio;
};

} // namespace Gunwright
