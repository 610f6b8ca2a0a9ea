#pragma once

#include "Engine/Core/Geometry.h"
#include "Shell/Host/DataFolder.h"
#include "Shell/Host/PixelSize.h"

#include <jni.h>

#include <string>

namespace shell
{

/// What the game is told about its surroundings.
struct HostSettings
{
    std::filesystem::path dataFolder;
    /// The web server's scheme and host.
    std::string server;
    std::string helpDesk;
    std::string locale;
    /// How the sandbox store repeats its answer for a purchase, as a real store may (see Settings.java); empty for
    /// never. Only the tests and the play tools set it.
    std::string storeRepeat;
};

/// The game's library, loaded under the Java classes that stand for the device. A process can have one, once.
/// Positions are in pixels from the surface's top-left corner. Failures throw std::runtime_error.
class Host
{
public:
    explicit Host(const HostSettings& settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void launchGame(PixelSize surface);
    void resize(PixelSize surface);
    void tick(float seconds);
    /// False when the picture has not changed and nothing was drawn.
    bool drawFrame(bool force);

    void pointerDown(engine::Point position);
    void pointerMove(engine::Point position);
    void pointerUp(engine::Point position);
    void pointerLost();
    void insertText(const std::string& text);
    void deleteBackward();

    void enterBackground();
    void enterForeground();
    /// Goes to the background, if it is not there yet, and lets the game save what waits before the process ends.
    void close();

private:
    jclass findClass(const char* name);
    jmethodID findMethod(const char* name, const std::string& signature);
    template <class... Arguments>
    void call(const char* method, Arguments... arguments);

    DataFolder _dataFolder;
    JNIEnv* _env;
    jclass _rendererClass = nullptr;
    jobject _renderer = nullptr;
};

}
