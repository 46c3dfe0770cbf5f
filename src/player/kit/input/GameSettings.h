#pragma once

#include "player/kit/utils/SharedSettings.h"

namespace Gunwright {

enum class EDamageIndication { OnlyCharacters, ForAll, OFF };
enum class EDifficultyLevel { Easy, Normal, Hard, Delta, Extreme };
enum class EVolumeType { Master, Music, SFX, Voice };

/// The kit's options, which may be changed while the game runs.
class GameSettings final : public SharedSettings<GameSettings> {
public:
    explicit GameSettings(engine::Engine& engine);

    bool ShowHud = true;
    EDamageIndication DamageIndication = EDamageIndication::ForAll;
    EDifficultyLevel DifficultyLevel = EDifficultyLevel::Normal;
    bool InvertLookX = false;
    bool InvertLookY = false;
    float LookSensitivity = 1;
    /// The names of mixer groups.
    std::string SFXOutput;
    std::string MusicOutput;
    std::string VoiceOutput;

    /// -1 on an inverted axis, else 1.
    engine::Vec2 InvertLookPosNegValue() const { return {InvertLookX ? -1 : 1, InvertLookY ? -1 : 1}; }
    engine::Vec2 GetLookSensitivityByInvert() const { return InvertLookPosNegValue() * LookSensitivity; }

    /// In decibels.
    float Volume(EVolumeType type) const { return _volumes.at(static_cast<std::size_t>(type)); }
    /// Stores it, and tells the mixer if it differs from what was stored.
    void SetVolume(EVolumeType type, float value);
    /// Tells the mixer only.
    void SetVolumeByType(EVolumeType type, float value);
    void UpdateMixerVolumes();

    void Describe(engine::Fields& fields);

private:
    float& Stored(EVolumeType type) { return _volumes.at(static_cast<std::size_t>(type)); }

    engine::Engine& _engine;
    std::array<float, 4> _volumes{};
};

} // namespace Gunwright
