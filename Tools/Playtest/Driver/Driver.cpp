/*
 * Hosts the game in this process and moves it frame by frame on a clock of its own. Frames pass in
 * step(), on which the waiting functions are built, so their patience is counted in game time.
 * Logged errors and faulty texts on screen gather in one list until takeProblems() empties it or
 * expectNoProblems() throws. The clock and the log sink belong to the whole process and point back
 * at the driver, which therefore has to unhook them when it goes.
 */
#include "Tools/Playtest/Driver/Driver.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"
#include "Library/QVLib/Random.h"
#include "Shell/Host/DesktopNatives.h"
#include "Shell/Host/Host.h"
#include "Shell/Host/Window.h"

#include <utility>

namespace playtest
{

namespace
{

using std::chrono::microseconds;

constexpr microseconds frameTime = microseconds(std::chrono::seconds(1)) / framesPerSecond;
constexpr std::chrono::seconds longestReplyWait{10};

// Rounds up, so that any wait above zero lasts at least one frame.
int toFrames(float seconds)
{
    return static_cast<int>(std::ceil(seconds * framesPerSecond));
}

}

Driver::Driver(const Options& options) : _options(options), _timeOfDay(microseconds(options.startTime).count())
{
    // A folder or server that the options leave out is made here and kept by the driver. Its path
    // or address goes into the options, which the host reads further down.
    if (_options.dataFolder.empty())
        _options.dataFolder = _scratchFolder.emplace().path();
    if (_options.server.empty())
        _options.server = _server.emplace(_options.serverPages, _options.serverRequests).address();
    // No driver has this name, which is as good as having no sound device.
    setenv("SDL_AUDIODRIVER", "none", false);
    _host = std::make_unique<shell::Host>(shell::HostSettings{_options.dataFolder, _options.server, _options.helpDesk,
                                                              _options.locale, _options.storeRepeat});

    QVLib::SetRandomState(_options.seed);
    // Lua's generator is the C library's.
    std::srand(_options.seed);
    // The game's time moves only when step() or skipTime() changes this count, however long a
    // frame really takes.
    engine::clock::setSource([this] { return microseconds(_timeOfDay); });
    _previousSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            noteProblem(std::string(line));
    });
}

Driver::~Driver()
{
    // The host goes first, while its server, the clock and the log sink are still in place for
    // whatever it does as it closes.
    _host.reset();
    _server.reset();
    engine::setLogSink(std::move(_previousSink));
    engine::clock::setSource(nullptr);
}

bool Driver::hasEnded()
{
    return shell::isEndRequested();
}

void Driver::launch()
{
    _host->launchGame(_options.size);
    if (_options.overlayFolder.empty())
        return;
    // The overlay is put in front of the paths as they stand after launchGame(), so this cannot
    // move ahead of the launch.
    std::vector<std::string> searchPaths = engine::files::searchPaths();
    searchPaths.insert(searchPaths.begin(), _options.overlayFolder);
    engine::files::setSearchPaths(std::move(searchPaths));
}

void Driver::launchAndLoad()
{
    launch();
    // The loading screen must be seen before its end is awaited: waitUntilGone() alone would be
    // content at once if the screen had not yet appeared.
    waitFor("cLoadingUI");
    waitUntilGone("cLoadingUI");
    // A change of state takes two ticks, and its scene runs from the third.
    step(3);
}

void Driver::startEngine()
{
    constexpr int lowestHdHeight = 720;
    constexpr engine::Size sdDesignSize{568, 384};
    // A height of 720 or more gives scale 2 and a design size of 1136 x 768; a height of 640 gives
    // scale 1 and 568 x 384.
    const bool isHd = _options.size.height >= lowestHdHeight;
    engine::Director& director = engine::director();
    director.setResourceScale(isHd ? 2 : 1);
    director.view().setFrameSize({static_cast<float>(_options.size.width), static_cast<float>(_options.size.height)});
    director.view().setDesignSize(sdDesignSize * director.resourceScale());
    engine::files::setSearchPaths({isHd ? "HD" : "SD"});
    clearScene();
}

void Driver::clearScene()
{
    engine::director().replaceScene(engine::make<engine::Scene>());
    step();
}

void Driver::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        // Waits in real time, before the game's clock moves, so that a slow reply does not cost
        // the game extra frames.
        if (_options.waitsForReplies)
            engine::HttpClient::instance().waitForTransfers(longestReplyWait);
        // The clock moves before the tick, so the game sees the time of the frame it is in.
        _timeOfDay += frameTime.count();
        ++_frameCount;
        _host->tick(1.0f / framesPerSecond);
    }
}

void Driver::wait(float seconds)
{
    step(toFrames(seconds));
    noteFaultyTexts();
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, float patience)
{
    // The condition is tested before any frame passes, so one that already holds costs nothing. A
    // patience of N frames allows N steps and N + 1 tests.
    for (int framesLeft = toFrames(patience); !condition(); --framesLeft)
    {
        if (framesLeft <= 0)
            throw Failure("waited in vain for " + std::string(what) + "\nTexts on screen:" + listOf(screen::texts()) +
                          "\nProblems:" + listOf(_problems));
        step();
    }
    noteFaultyTexts();
}

engine::Node& Driver::waitFor(std::string_view target, float patience)
{
    waitUntil([target] { return screen::shows(target); }, target, patience);
    // No frame has passed since the condition held, so the node is still there to be found.
    return *screen::find(target);
}

void Driver::waitUntilGone(std::string_view target, float patience)
{
    waitUntil([target] { return !screen::shows(target); }, std::string(target) + " to go", patience);
}

void Driver::waitForText(std::string_view fragment, float patience)
{
    waitUntil([fragment] { return screen::showsText(fragment); }, "the text " + std::string(fragment), patience);
}

// Moves the clock without a tick: the game finds the time gone at its next frame, and the frame
// count stays the same.
void Driver::skipTime(std::chrono::seconds span)
{
    _timeOfDay += microseconds(span).count();
}

Picture Driver::takePicture()
{
    // Made for the first picture and then kept, so a run that takes none does without a window.
    if (!_window)
        _window = std::make_unique<shell::Window>(_options.size, shell::Window::Kind::OffScreen);
    noteFaultyTexts();
    _host->drawFrame(true);
    return Picture::fromFrame(_options.size);
}

void Driver::savePicture(const std::filesystem::path& file)
{
    takePicture().save(file);
}

std::vector<std::string> Driver::takeProblems()
{
    // Looks at the screen once more, so that a faulty text which appeared since the last wait is
    // included.
    noteFaultyTexts();
    return std::exchange(_problems, {});
}

void Driver::expectNoProblems()
{
    const std::vector<std::string> problems = takeProblems();
    if (!problems.empty())
        throw Failure("the game had problems:" + listOf(problems));
}

void Driver::noteFaultyTexts()
{
    for (const std::string& key : screen::rawTextKeys())
        noteProblem("Raw text key on screen: " + key);
    for (const std::string& text : screen::unfilledTexts(_typedInputs))
        noteProblem("Unfilled marker on screen: " + text);
}

void Driver::noteProblem(std::string problem)
{
    // A faulty text may stay on screen through many checks, but it is listed once until the list
    // is taken.
    if (std::ranges::find(_problems, problem) == _problems.end())
        _problems.push_back(std::move(problem));
}

}
