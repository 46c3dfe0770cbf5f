/*
 * Loads the options from the "GameSettings" data when built and pushes volumes to the audio mixer.
 * Reading fills only the stored volumes, so the mixer follows them once UpdateMixerVolumes or a
 * changing SetVolume passes them on.
 */
#include "player/kit/input/GameSettings.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace Gunwright {

using enum EVolumeType;

GameSettings::GameSettings(engine::Engine& engine) : _engine(engine) {
    engine::ReadValue(engine.GetContent().Open("GameSettings", "data"), *this);
}

void GameSettings::SetVolume(EVolumeType type, float value) {
    // The value is stored first and compared after, so setting an equal volume again never reaches
    // the mixer.
    if (std::exchange(Stored(type), value) != value)
        SetVolumeByType(type, value);
}

void GameSettings::SetVolumeByType(EVolumeType type, float value) {
    // The mixer's parameter is named after the enumerator: Music sets "MusicVolume". Renaming an
    // enumerator therefore breaks the link to the mixer.
    _engine.Get<engine::Audio>().GetMixer().SetVolume(std::string(engine::EnumName(type)) + "Volume", value);
}

void GameSettings::UpdateMixerVolumes() {
    for (const EVolumeType type : {Master, Music, SFX, Voice})
        SetVolumeByType(type, Volume(type));
}

void GameSettings::Describe(engine::Fields& fields) {
    fields("showHud", ShowHud);
    fields("damageIndication", DamageIndication);
    fields("difficultyLevel", DifficultyLevel);
    fields("invertLookX", InvertLookX);
    fields("invertLookY", InvertLookY);
    fields("lookSensitivity", LookSensitivity);
    fields("masterVolume", Stored(Master));
    fields("musicVolume", Stored(Music));
    fields("sfxVolume", Stored(SFX));
    fields("voiceVolume", Stored(Voice));
    fields.Required("sfxOutput", SFXOutput);
    fields.Required("musicOutput", MusicOutput);
    fields.Required("voiceOutput", VoiceOutput);
}

} // namespace Gunwright
