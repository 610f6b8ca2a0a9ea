/*
 * Keeps the wanted volumes, pause state and track name, and passes them to a Mixer that is created
 * when the first sound is played. Settings made before then are just stored; mixer() hands them
 * over on creation through updateMixer(), which later changes use as well.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace engine
{

namespace
{

std::string findSound(const std::string& file)
{
    std::string path = files::find(file);
    if (path.empty())
        logError("Missing file: " + file);
    return path;
}

float clampVolume(float volume)
{
    // A NaN fails the comparison and so becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}

Audio& Audio::instance()
{
    // Not deleted, so that static destructors may still use it.
    static auto* audio = new Audio;
    return *audio;
}

Audio::Audio() = default;

void Audio::playMusic(const std::string& file, bool loop)
{
    _currentMusic = file;
    _musicPaused = false;
    // A missing file gives an empty path, which is passed on all the same because it stops the old
    // track.
    mixer().playMusic(findSound(file), loop);
}

void Audio::pauseMusic()
{
    _musicPaused = true;
    updateMixer();
}

void Audio::resumeMusic()
{
    _musicPaused = false;
    updateMixer();
}

void Audio::playEffect(const std::string& file, bool loop)
{
    const std::string path = findSound(file);
    if (!path.empty())
        mixer().playEffect(file, path, loop);
}

void Audio::unloadEffect(const std::string& file)
{
    // Uses the member and not mixer(), which would open the device just to unload something.
    if (_mixer)
        _mixer->unloadEffect(file);
}

bool Audio::isEffectLoaded(const std::string& file) const
{
    return _mixer && _mixer->isEffectLoaded(file);
}

void Audio::setMusicVolume(float volume)
{
    _musicVolume = clampVolume(volume);
    updateMixer();
}

void Audio::setEffectsVolume(float volume)
{
    _effectsVolume = clampVolume(volume);
    updateMixer();
}

void Audio::shutDown()
{
    // The volumes and the pause state stay and are applied to the next mixer.
    _mixer.reset();
    _currentMusic.clear();
}

Mixer& Audio::mixer()
{
    if (!_mixer)
    {
        _mixer = std::make_unique<Mixer>();
        updateMixer();
    }
    return *_mixer;
}

void Audio::updateMixer()
{
    if (!_mixer)
        return;
    _mixer->setVolumes(_musicVolume, _effectsVolume);
    _mixer->setMusicPaused(_musicPaused);
}

}
