/*
 * Plays music and effects through SDL_mixer. The constructor records whether the device opened,
 * and the playing and setting methods check that before they call the library. A loaded effect is
 * shared between the map of names and the channels that play it, and its chunk is freed when the
 * last of them lets go.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

namespace engine
{

namespace
{

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int forever = -1;

int toMixerVolume(float volume)
{
    // A volume of 0.5 gives 64, as the library's loudest is 128.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::shared_ptr<Mix_Chunk> loadEffect(const std::string& path)
{
    // Left to close the file itself, the library forgets to when the format is unknown.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    // A failed load gives a pointer that holds null and tests as false, which playEffect() relies
    // on.
    return {Mix_LoadWAV_RW(file.get(), false), Mix_FreeChunk};
}

void logUnreadable(const std::string& path)
{
    logError("Cannot play " + path + ": " + Mix_GetError());
}

}

Mixer::Mixer() : _open(Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, samplesPerBuffer) == 0)
{
    // Matches the size of _channels, so that a channel number from the library is a valid index
    // into it.
    if (_open)
        Mix_AllocateChannels(channelCount);
}

Mixer::~Mixer()
{
    // Left to the members' own destructors, the sounds would be freed after the device is closed.
    _music.reset();
    _effects.clear();
    _channels = {};
    if (_open)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop)
{
    // Freeing the music stops it, so the old track ends even if the new one cannot be played.
    _music.reset();
    if (!_open || path.empty())
        return;
    _music.reset(Mix_LoadMUS(path.c_str()));
    if (!_music || Mix_PlayMusic(_music.get(), loop ? forever : 1) != 0)
        logUnreadable(path);
}

void Mixer::setMusicPaused(bool paused)
{
    if (!_open)
        return;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Mixer::setVolumes(float music, float effects)
{
    if (!_open)
        return;
    Mix_VolumeMusic(toMixerVolume(music));
    Mix_Volume(allChannels, toMixerVolume(effects));
}

void Mixer::playEffect(const std::string& name, const std::string& path, bool loop)
{
    // The entry is made before anything can fail, so isEffectLoaded() is true for the name even
    // without a device. A null entry is loaded anew on the next call that has one.
    std::shared_ptr<Mix_Chunk>& effect = _effects[name];
    if (!_open)
        return;
    if (!effect)
        effect = loadEffect(path);
    if (!effect)
    {
        logUnreadable(path);
        return;
    }
    // The library counts extra repeats here but whole plays for music, hence 0 for once and not 1.
    // With every channel busy it returns -1 and the effect is not heard.
    const int channel = Mix_PlayChannel(anyChannel, effect.get(), loop ? forever : 0);
    if (channel >= 0)
        _channels[channel] = {effect, loop};
}

void Mixer::unloadEffect(const std::string& name)
{
    // The extracted node holds the chunk until the end of this method, so the channels can still
    // be compared with it.
    const auto unloaded = _effects.extract(name);
    if (!unloaded)
        return;
    for (Channel& channel : _channels)
    {
        // Freeing a chunk stops the channels that play it.
        if (channel.loops && channel.effect == unloaded.mapped())
            channel = {};
    }
}

}
