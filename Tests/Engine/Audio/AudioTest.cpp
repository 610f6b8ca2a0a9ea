/*
 * Plays a generated tone through SDL's disk driver, which writes the mixed sound to a file instead
 * of a loudspeaker, and then reads that file back. The tone holds one level, so the volume shows
 * as the sample value and the playing time as the number of samples at that value. Tests start or
 * change a sound, listen until about a second more has been written, and then look at the count or
 * the last sample. The audio object is shared by the whole process, so the fixture shuts it down
 * after each test.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace
{

constexpr std::int16_t toneLevel = 16000;
constexpr std::uint32_t sampleRate = 44100;
// A fifth of a second: 8820 samples.
constexpr std::size_t toneSamples = sampleRate / 5;

template <class Integer>
std::string bytesOf(Integer value)
{
    // Copies the bytes in the machine's own order, which suits WAV's low-byte-first numbers on
    // little-endian hardware.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A mono WAV file that holds one level, which makes loudness and length easy to read off the output.
std::string steadyTone()
{
    using U16 = std::uint16_t;
    using U32 = std::uint32_t;
    std::string samples;
    for (std::size_t index = 0; index < toneSamples; ++index)
        samples += bytesOf(toneLevel);
    // In order: uncompressed samples, one channel, samples per second, bytes per second, bytes per
    // sample and bits per sample.
    const std::string format = bytesOf<U16>(1) + bytesOf<U16>(1) + bytesOf(sampleRate) + bytesOf(sampleRate * 2) +
                               bytesOf<U16>(2) + bytesOf<U16>(16);
    const std::string body =
        "WAVEfmt " + bytesOf<U32>(format.size()) + format + "data" + bytesOf<U32>(samples.size()) + samples;
    // The RIFF size counts what follows it, here 36 + 17640 = 17676 bytes.
    return "RIFF" + bytesOf<U32>(body.size()) + body;
}

class AudioOutput : public testing::Test
{
protected:
    AudioOutput()
    {
        folder.Write("tone.wav", steadyTone());
        files::setResourceRoot(folder.GetPath());
        // The driver is chosen when the device opens, so these must be set before a test plays its
        // first sound.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", folder.PathOf("output.raw").c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "5", true);
    }

    // Runs before the members are destroyed, so the device is closed while the folder with its
    // output still exists.
    ~AudioOutput() override { audio.shutDown(); }

    /// The left channel of all that the device has been given.
    std::vector<std::int16_t> output() const
    {
        const std::string bytes = folder.Read("output.raw");
        // A frame is two channels of 2 bytes; the division drops a frame that is only partly
        // written.
        std::vector<std::int16_t> samples(bytes.size() / 4);
        for (std::size_t index = 0; index < samples.size(); ++index)
            std::memcpy(&samples[index], &bytes[index * 4], 2);
        return samples;
    }

    /// Lets the device take a second of sound.
    void listen() const
    {
        const std::size_t goal = output().size() + sampleRate;
        // Gives up after about 10 s without failing, so the expectations that follow must notice
        // the lack of sound.
        for (int tries = 0; tries < 500 && output().size() < goal; ++tries)
            std::this_thread::sleep_for(20ms);
    }

    std::size_t samplesAt(int level) const { return std::ranges::count(output(), level); }

    cTemporaryFolder folder;
    Audio& audio = Audio::instance();
};

}

TEST_F(AudioOutput, AnEffectSoundsOnceAtItsVolumeEvenIfUnloadedMeanwhile)
{
    audio.setEffectsVolume(0.5f);
    audio.playEffect("tone.wav");
    EXPECT_TRUE(audio.isEffectLoaded("tone.wav"));
    audio.unloadEffect("tone.wav");
    EXPECT_FALSE(audio.isEffectLoaded("tone.wav"));
    listen();
    // An exact count: unloading must neither cut the sound short nor let it play twice.
    EXPECT_EQ(samplesAt(toneLevel / 2), toneSamples);
}

TEST_F(AudioOutput, UnloadingEndsALoopingEffect)
{
    audio.playEffect("tone.wav", true);
    listen();
    EXPECT_EQ(output().back(), toneLevel);
    audio.unloadEffect("tone.wav");
    listen();
    EXPECT_EQ(output().back(), 0);
}

TEST_F(AudioOutput, MusicLoopsPausesResumesAndIsReplaced)
{
    audio.setMusicVolume(0.25f);
    audio.playMusic("tone.wav", true);
    listen();
    // More than two lengths of the tone can only come from looping; a full second has room for
    // five.
    EXPECT_GT(samplesAt(toneLevel / 4), 2 * toneSamples);

    audio.pauseMusic();
    listen();
    EXPECT_EQ(output().back(), 0);
    audio.resumeMusic();
    listen();
    EXPECT_EQ(output().back(), toneLevel / 4);

    // Played once, the tone ends after 0.2 s, so a second later the output is silent unless the
    // old loop still runs.
    audio.playMusic("tone.wav", false);
    listen();
    EXPECT_EQ(output().back(), 0);
}

TEST_F(AudioOutput, MissingAndBrokenFilesGiveSilence)
{
    folder.Write("broken.wav", "not a sound");
    for (const char* file : {"missing.wav", "broken.wav"})
    {
        audio.playMusic(file, true);
        audio.playEffect(file);
        // Unloading a file that never loaded must do no harm.
        audio.unloadEffect(file);
    }
    listen();
    EXPECT_TRUE(std::ranges::all_of(output(), [](int sample) { return sample == 0; }));
}

TEST_F(AudioOutput, WithoutADeviceVolumesAreStillKeptAndClamped)
{
    setenv("SDL_AUDIODRIVER", "none", true);
    audio.playMusic("tone.wav", true);
    audio.playEffect("tone.wav");
    audio.setMusicVolume(1.1f);
    audio.setEffectsVolume(-0.1f);
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(audio.effectsVolume(), 0);
    // No output file shows that the device was never opened.
    EXPECT_FALSE(folder.Has("output.raw"));
}
