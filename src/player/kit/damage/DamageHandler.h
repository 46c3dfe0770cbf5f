#pragma once

#include "engine/scene/Component.h"

namespace Gunwright {

class Character;

enum class EDamageType { Unknown, Impact, Melee, Explosion };
enum class EArmorType { None, Lite, Medium, Heavy, Ultra };

/// One hit by the kit's weapons.
struct DamageInfo {
    float value = 0;
    /// Where it came from, and who caused it. Either may be empty.
    engine::Ref<engine::Object> source{};
    engine::Ref<Character> owner{};
    EDamageType type = EDamageType::Unknown;
};

/// Whatever the kit's weapons can hit.
class DamageHandler : public engine::Component {
public:
    const DamageInfo& LastDamage() const { return _lastDamage; }
    const std::string& SurfaceType() const { return _surfaceType; }
    virtual bool IsAlive() const = 0;
    virtual bool IsPlayer() const { return false; }
    virtual bool IsNPC() const { return false; }
    virtual float DamageModifierByDifficulty() const { return 1; }

    virtual void TakeDamage(const DamageInfo& info);
    /// What armour and difficulty leave of that damage.
    int CalcDamage(float value) const;

    void Describe(engine::Fields& fields) override;

protected:
    /// The entry for the present difficulty, from the easiest to the hardest.
    float ByDifficulty(const std::array<float, 5>& modifiers) const;

private:
    EArmorType _armorType = EArmorType::None;
    std::string _surfaceType;
    DamageInfo _lastDamage;
};

} // namespace Gunwright
