#pragma once

#include "Engine/Core/Log.h"
#include "Shell/LocalServer/LocalServer.h"
#include "Tools/Playtest/Driver/Failure.h"
#include "Tools/Playtest/Driver/Picture.h"
#include "Tools/Playtest/Driver/ScratchFolder.h"
#include "Tools/Playtest/Driver/Screen.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace shell
{
class Host;
class Window;
}

namespace playtest
{

inline constexpr int framesPerSecond = 60;

/// The circumstances of one run of the game; the same options play out the same way.
struct Options
{
    shell::PixelSize size = shell::defaultWindowSize;
    unsigned seed = 1;
    /// Empty for a fresh temporary folder.
    std::filesystem::path dataFolder;
    /// A folder whose files hide the game's own, as "Script/main.zem"; empty for none.
    std::filesystem::path overlayFolder;
    /// The web server's scheme and host; empty for a local server on the driver's clock.
    std::string server;
    /// What the local server serves in the place of its standard pages.
    shell::Pages serverPages;
    /// Whether the local server keeps what is posted to it, for Driver::server().requestsTo.
    shell::LocalServer::Requests serverRequests = shell::LocalServer::Requests::Forgotten;
    std::string helpDesk;
    std::string locale = "en_US";
    /// The time of day at the first frame, as a span since 1970.
    std::chrono::seconds startTime{1'750'000'000};
    /// Whether the clock stands still while a request is under way, so that each reply arrives on the next frame.
    bool waitsForReplies = true;
    /// How the sandbox store answers a second time for each purchase: "now", "event", "verify" or "restart"; empty for
    /// never.
    std::string storeRepeat;
};

/// Plays the real game, under its Java classes, with a stepped clock and without display or sound.
/// A process can have one, once. Points are in design points, targets as Screen.h says; what goes wrong throws a
/// Failure.
class Driver
{
public:
    /// Seconds of the game's time.
    static constexpr float defaultPatience = 30;

    explicit Driver(const Options& options = {});
    ~Driver();

    /// Starts the game as a device does; the splash screen comes next.
    void launch();
    /// Launches and plays on until the loading screen has gone.
    void launchAndLoad();
    /// Starts only the engine, with the game's files and an empty scene, for what needs no game.
    void startEngine();
    /// Puts an empty scene in the place of the running one, to stage something on.
    void clearScene();

    void step(int frames = 1);
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& condition, std::string_view what, float patience = defaultPatience);
    engine::Node& waitFor(std::string_view target, float patience = defaultPatience);
    void waitUntilGone(std::string_view target, float patience = defaultPatience);
    void waitForText(std::string_view fragment, float patience = defaultPatience);
    /// Moves the time of day on without running any frame.
    void skipTime(std::chrono::seconds span);
    int frameCount() const { return _frameCount; }

    /// Waits for the target to appear and come to rest. Fails when it is, or lies in, a button that does not get the
    /// touch.
    void tap(std::string_view target);
    /// Touches the place of the target and tells whether its button got the touch, where something may cover it.
    bool tryTap(std::string_view target);
    void tapAt(engine::Point point);
    /// Taps a cell of the front-most tile map, counted from its top-left corner, dragging it into view if need be.
    void tapCell(int column, int row);
    /// Rests before it lifts the finger, so that nothing is flung.
    void drag(engine::Point from, engine::Point to, int frames = 12);
    void press(engine::Point point);
    void moveTo(engine::Point point);
    void release(engine::Point point);
    /// "\n" is the enter key and "\b" the backspace key.
    void type(std::string_view text);

    Picture takePicture();
    void savePicture(const std::filesystem::path& file);

    /// The errors logged (missing files, Lua errors, error boxes), raw text keys and texts with unfilled markers seen
    /// since the last call.
    std::vector<std::string> takeProblems();
    /// Fails if there are any.
    void expectNoProblems();

    shell::Host& host() const { return *_host; }
    /// Whether the game has asked to end, which closes a window.
    static bool hasEnded();
    shell::LocalServer& server() { return _server.value(); }
    const std::filesystem::path& dataFolder() const { return _options.dataFolder; }

private:
    bool touchNode(engine::Node& node);
    engine::Point waitUntilAtRest(const std::function<engine::Point()>& locate);
    void noteFaultyTexts();
    void noteProblem(std::string problem);
    void noteTypedInput();

    Options _options;
    std::optional<ScratchFolder> _scratchFolder;
    std::optional<shell::LocalServer> _server;
    std::unique_ptr<shell::Host> _host;
    std::unique_ptr<shell::Window> _window;
    engine::LogSink _previousSink;
    std::vector<std::string> _problems;
    /// What typing has left in a field, where it reads like a marker: "%s" typed is the player's text, and no marker
    /// that the game forgot to fill.
    std::set<std::string> _typedInputs;
    /// In microseconds; a server's thread may ask for the time too.
    std::atomic<std::int64_t> _timeOfDay;
    int _frameCount = 0;
};

}
