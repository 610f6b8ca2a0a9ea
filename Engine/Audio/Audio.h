#pragma once

#include <memory>
#include <string>

namespace engine
{

class Mixer;

/// Plays one music track and any number of effects; a missing file or sound device gives silence.
class Audio
{
public:
    static Audio& instance();

    /// Replaces the track that is playing. Files are found through the search paths.
    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    void resumeMusic();
    /// The track last asked for, whether or not it can be heard.
    const std::string& currentMusic() const { return _currentMusic; }
    bool isMusicPaused() const { return _musicPaused; }

    /// Loads the file on its first use and keeps it until it is unloaded.
    void playEffect(const std::string& file, bool loop = false);
    /// An effect that is still sounding plays to its end, unless it loops.
    void unloadEffect(const std::string& file);
    bool isEffectLoaded(const std::string& file) const;

    /// Volumes are clamped to [0, 1].
    void setMusicVolume(float volume);
    float musicVolume() const { return _musicVolume; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return _effectsVolume; }

    /// Stops every sound and closes the device; the next sound opens it again.
    void shutDown();

private:
    Audio();
    Mixer& mixer();
    void updateMixer();

    std::unique_ptr<Mixer> _mixer;
    std::string _currentMusic;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
};

}
