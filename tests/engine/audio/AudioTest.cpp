/*
 * Checks sounds in two ways. One test reads the samples of the content's sounds directly, and the
 * others install the audio engine with an output that needs no ears: None for timing, Loopback for
 * reading back the mix. In the mix tests a looping hum is placed, something about the scene
 * changes, and Hear turns the mixed samples into one level per ear to compare with an earlier one.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Rendering.h"

#include "support/engine/EngineTest.h"

namespace {

using namespace engine;

class AudioTest : public support::EngineTest {
protected:
    // Left to the tests rather than done in a constructor, because they differ in the output they
    // need and the recipe test installs nothing.
    Audio& Install(AudioOutput output) {
        InstallRendering(_engine);
        InstallAudio(_engine, output);
        return _engine.Get<Audio>();
    }

    AudioSource& MakeHum(Vec3 position) {
        Object& object = Make(R"({"components": {"AudioSource":
            {"clip": "Sounds/GravityGunHum", "loop": true, "playOnStart": true}}})");
        object.SetPosition(position);
        return object.Require<AudioSource>();
    }

    /// The mean level in the left and the right ear, once changes have settled.
    Vec2 Hear() {
        // A frame has to pass before a moved camera or source can show in the mix. The 0.2 s of
        // sound read next are thrown away, so that a level still gliding to its new value does not
        // enter the mean.
        RunFrames(1);
        Audio& audio = _engine.Get<Audio>();
        audio.Listen(0.2f);
        const std::vector<Vec2> samples = audio.Listen(1);
        Vec2 sum(0);
        // Samples swing around zero and would cancel out in a plain sum, hence the absolute
        // values.
        for (const Vec2& sample : samples)
            sum += glm::abs(sample);
        return sum / static_cast<float>(samples.size());
    }
};

TEST_F(AudioTest, EveryRecipeIsAudibleUnclippedAndFreeOfClicks) {
    const std::vector<std::string> paths = _engine.GetContent().List(Sound::Kind);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<std::int16_t>& samples = _engine.GetContent().Load<Sound>(path)->Samples();
        double energy = 0;
        int peak = 0, steepest = 0;
        // Starts at 1 because the steepness compares a sample with the one before it. The products
        // fit an int, as 32768 squared is 2^30.
        for (std::size_t index = 1; index < samples.size(); ++index) {
            energy += samples[index] * samples[index];
            peak = std::max(peak, std::abs(samples[index]));
            steepest = std::max(steepest, std::abs(samples[index] - samples[index - 1]));
        }
        EXPECT_GT(std::sqrt(energy / samples.size()), 500);
        EXPECT_LT(peak, 31000);
        // A looping sound jumps from its last sample to its first. That jump passes unheard if it
        // is no steeper than a step found within the sound itself.
        EXPECT_LE(std::abs(samples.back() - samples.front()), steepest);
    }
}

TEST_F(AudioTest, WithoutADeviceSoundsStillStartAndEndOnTime) {
    Audio& audio = Install(AudioOutput::None);
    int played = 0;
    const auto heard = audio.Played.Subscribe([&](const Asset<Sound>&, AudioSource*) { ++played; });
    AudioSource& source = MakeHum({});
    RunSeconds(2.5);
    // The checks below put the clip at 0.8 to 1.2 s, so after 2.5 s the hum is still playing only
    // because it loops.
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    // At pitch 2 the clip takes half its time: it still sounds after 0.4 s and has ended by 0.6 s.
    source.SetPitch(2);
    source.PlayOneShot(source.Clip());
    RunSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.GetObject().SetActive(false);
    source.PlayOneShot(source.Clip());
    // The two are the hum's own start and the first one-shot; the one asked of an inactive object
    // does not count.
    EXPECT_EQ(played, 2);
}

TEST_F(AudioTest, TheMixFollowsTheCameraTheMixerAndThePause) {
    Audio& audio = Install(AudioOutput::Loopback);
    Object& camera = Make(R"({"components": {"Camera": {}}})");
    AudioSource& source = MakeHum({5, 0, 0});
    // The hum is 5 m to the right of a camera looking along +z, so y, the right ear, is the louder
    // one.
    const Vec2 near = Hear();
    EXPECT_GT(near.y, 0.03f);
    EXPECT_GT(near.y, 2 * near.x);

    // Half a turn puts the hum on the left, where it should be as loud as it was on the right.
    camera.SetRotation(Euler(0, 180, 0));
    EXPECT_NEAR(Hear().x, near.y, 0.1f * near.y);
    EXPECT_TRUE(audio.GetMixer().SetVolume("MasterVolume", -14));
    EXPECT_TRUE(audio.GetMixer().SetVolume("SFXVolume", -6));
    // The two volumes add up in decibels: -14 and -6 make -20 dB, a tenth of the amplitude.
    EXPECT_NEAR(Hear().x, 0.1f * near.y, 0.01f * near.y);

    source.GetObject().SetPosition({500, 0, 0});
    EXPECT_LT(Hear().x, 1e-4f);
    // Without spatial blend distance no longer counts, so the hum 500 m away is heard again.
    source.SetSpatialBlend(0);
    EXPECT_GT(Hear().x, 0.002f);
    _engine.SetPaused(true);
    EXPECT_LT(Hear().x, 1e-4f);
    _engine.SetPaused(false);
    EXPECT_GT(Hear().x, 0.002f);
    source.GetObject().Destroy();
    EXPECT_LT(Hear().x, 1e-4f);
}

TEST_F(AudioTest, ACrowdOfFaintSoundsLeavesAChannelForANearOne) {
    Install(AudioOutput::Loopback);
    // Twice as many looping hums as there are channels, all far to the left. The near hum on the
    // right can be heard only if it takes a channel from one of them.
    for (int index = 0; index < 2 * Audio::ChannelCount; ++index)
        MakeHum({-100, 0, 0});
    const Vec2 faint = Hear();
    MakeHum({2, 0, 0});
    EXPECT_GT(Hear().y, faint.y + 0.03f);
}

} // namespace
