#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace engine
{

/// The sound device and the sounds loaded for it; without a device every operation does nothing.
class Mixer
{
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// An empty path only stops the track that is playing.
    void playMusic(const std::string& path, bool loop);
    void setMusicPaused(bool paused);
    void setVolumes(float music, float effects);

    void playEffect(const std::string& name, const std::string& path, bool loop);
    void unloadEffect(const std::string& name);
    bool isEffectLoaded(const std::string& name) const { return _effects.contains(name); }

private:
    /// A channel keeps what it plays, so that an effect outlasts its unloading.
    struct Channel
    {
        std::shared_ptr<Mix_Chunk> effect;
        bool loops = false;
    };

    static constexpr int channelCount = 16;

    bool _open = false;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _effects;
    std::array<Channel, channelCount> _channels;
};

}
