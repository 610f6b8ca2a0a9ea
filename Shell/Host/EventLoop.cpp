/*
 * Drives the game from SDL events and the clock. Each pass hands waiting events to the host, ticks
 * the game with the time gone by, draws unless minimised, and sleeps until the next frame is due.
 * The event handlers steer the loop through three flags: closed, minimised and needing a redraw.
 */
#include "Shell/Host/EventLoop.h"

#include "Engine/Scene/Director.h"
#include "Shell/Host/Host.h"
#include "Shell/Host/Window.h"

#include <SDL_events.h>

#include <thread>
#include <utility>

namespace shell
{

namespace
{

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was, rather than leaping over its animations.
constexpr Seconds longestStep{0.1f};
// Ten ticks a second are enough while nothing is drawn.
constexpr Seconds minimisedInterval{0.1f};

engine::Point toPoint(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

}

void EventLoop::run()
{
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    // Closing is noticed at the top of the loop, so the pass that handles the quit still ticks
    // once more.
    while (!_closed)
    {
        handleEvents();
        const Clock::time_point now = Clock::now();
        // Stores the new time and measures from the old one in a single step, so no time is lost
        // between frames.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        // In the background the full time is passed on. In the foreground a stall of 3 seconds
        // counts as 0.1.
        if (_minimised)
            _host.tick(elapsed.count());
        else
            runFrame(std::min(elapsed, longestStep).count());

        const Seconds interval = _minimised ? minimisedInterval : Seconds(engine::director().frameInterval());
        // Counting from the last due time keeps the pace steady despite short delays, and a late
        // frame does not cause a burst. With a 16 ms interval and a due time of 100, being at 105
        // gives 116, and being at 130 gives 130, hence no sleep.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void EventLoop::runFrame(float seconds)
{
    _host.tick(seconds);
    // Reading the redraw flag also clears it. The window is presented only if something was drawn.
    if (_host.drawFrame(std::exchange(_needsRedraw, false)))
        _window.present();
}

void EventLoop::handleEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        handle(event);
        // The game answers some taps on its next tick, so a second tap waits for that tick.
        if (event.type == SDL_MOUSEBUTTONUP)
            return;
    }
}

void EventLoop::handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        _host.close();
        _closed = true;
        break;
    case SDL_WINDOWEVENT:
        handle(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            _host.pointerDown(toPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Movement is passed on whether or not a button is held.
        _host.pointerMove(toPoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _host.pointerUp(toPoint(event.button.x, event.button.y));
        break;
    case SDL_TEXTINPUT:
        _host.insertText(event.text.text);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key.keysym.sym);
        break;
    }
}

void EventLoop::handle(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _host.resize({event.data1, event.data2});
        _needsRedraw = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        _needsRedraw = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may happen outside the window and never arrive here, so the touch is given
        // up now.
        _host.pointerLost();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _minimised = true;
        _host.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Several of these events can arrive in a row, or without an earlier minimising, so the
        // host may hear of the foreground more than once.
        _minimised = false;
        _needsRedraw = true;
        _host.enterForeground();
        break;
    }
}

// SDL's text input events do not deliver these keys, so they are translated here.
void EventLoop::handleKey(int key)
{
    if (key == SDLK_BACKSPACE)
        _host.deleteBackward();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        _host.insertText("\n");
}

}
