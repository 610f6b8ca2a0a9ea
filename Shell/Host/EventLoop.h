#pragma once

union SDL_Event;
struct SDL_WindowEvent;

namespace shell
{

class Host;
class Window;

/// Runs the game in real time: the mouse is a finger, the keyboard types, and a minimised window is the background,
/// where the game hears of the time alone.
class EventLoop
{
public:
    EventLoop(Host& host, Window& window) : _host(host), _window(window) {}

    /// Returns when the window is closed or the process is asked to end.
    void run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handleKey(int key);
    void runFrame(float seconds);

    Host& _host;
    Window& _window;
    bool _closed = false;
    bool _minimised = false;
    bool _needsRedraw = true;
};

}
