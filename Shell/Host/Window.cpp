/*
 * Opens an SDL window with an OpenGL ES 2 context, on the desktop or off screen. The constructor
 * picks a video driver, sets the GL attributes and creates the window and its context; only a
 * window on screen then gets vertical sync, a minimum size, an icon and a fit into the display.
 * The driver must be chosen before SDL's video starts, and the attributes set after that but
 * before the window is made.
 */
#include "Shell/Host/Window.h"

#include "Engine/Core/Log.h"
#include "Shell/Host/Environment.h"
#include "Shell/Host/Installation.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

namespace shell
{

namespace
{

constexpr PixelSize smallestWindow{284, 192};

void startVideo(Window::Kind kind)
{
    // The override beats an SDL_VIDEODRIVER in the environment. The plain hints below do not, so
    // there the user's choice wins.
    if (kind == Window::Kind::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!environmentValue({"DISPLAY"}).empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    else if (!environmentValue({"WAYLAND_DISPLAY"}).empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    else if (environmentValue({"SDL_VIDEODRIVER"}).empty())
        // Left to itself, SDL would fall back on a driver that shows nothing.
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");

    // By default SDL swallows the click that focuses a window, asks an X11 compositor to step
    // aside and holds off the screen saver; these hints turn that around.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Only a program with an event loop would notice the request to quit that SDL makes of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::OffScreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

void askForGlEs2()
{
    constexpr int bitsPerChannel = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, bitsPerChannel);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::string describe(PixelSize size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

/// The window's frame drawn by the desktop, which SDL knows only once the window is shown.
SDL_Rect bordersOf(SDL_Window* window)
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return {};
    // The rectangle holds thicknesses, not a place: x and y are the left and top edges, w and h
    // the sums of both sides. Edges of 4, 30, 4 and 4 for left, top, right and bottom give {4, 30,
    // 8, 34}.
    return {left, top, left + right, top + bottom};
}

/// Shrinks a window that is larger than the display's usable area, with its frame, into it, and centres it there.
/// Says so once, since the game then runs at another size than the one asked for.
void fitIntoDisplay(SDL_Window* window, PixelSize asked)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0)
        return;
    const SDL_Rect borders = bordersOf(window);
    const PixelSize room{usable.w - borders.w, usable.h - borders.h};
    const PixelSize size = fitInside(asked, room);
    if (size == asked)
        return;
    SDL_SetWindowSize(window, size.width, size.height);
    // SDL places the inside of the window, so the frame's left and top edges are added.
    SDL_SetWindowPosition(window, usable.x + borders.x + (room.width - size.width) / 2,
                          usable.y + borders.y + (room.height - size.height) / 2);
    engine::log("The window of " + describe(asked) + " and its frame do not fit into the display's usable " +
                describe({usable.w, usable.h}) + ", so it opens at " + describe(size) + ".");
}

void setIcon(SDL_Window* window)
{
    SDL_Surface* icon = IMG_Load((resourceFolder() / "HD/UI/head_general.png").c_str());
    if (icon)
        SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}

PixelSize fitInside(PixelSize asked, PixelSize room)
{
    if (asked.width <= room.width && asked.height <= room.height)
        return asked;
    // The tighter side decides, which keeps the shape: 1136x768 in a room of 568x700 gives
    // min(0.5, 0.91) = 0.5, hence 568x384. Neither side of the result goes below smallestWindow.
    const double scale =
        std::min(static_cast<double>(room.width) / asked.width, static_cast<double>(room.height) / asked.height);
    return {std::max(static_cast<int>(asked.width * scale), smallestWindow.width),
            std::max(static_cast<int>(asked.height * scale), smallestWindow.height)};
}

Window::Window(PixelSize size, Kind kind)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext), _size(size)
{
    startVideo(kind);
    askForGlEs2();
    _window.reset(SDL_CreateWindow("Tarvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // A failed window leaves the context null too, so one check covers both.
    if (!_context)
        throw std::runtime_error(std::string("no OpenGL ES 2: ") + SDL_GetError());
    if (kind == Kind::OffScreen)
        return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window.get(), smallestWindow.width, smallestWindow.height);
    setIcon(_window.get());
    fitIntoDisplay(_window.get(), size);
    // Read back, since the window may have been shrunk; later resizes do not change _size.
    SDL_GetWindowSize(_window.get(), &_size.width, &_size.height);
}

Window::~Window()
{
    // The members would otherwise be destroyed after this body, when SDL's video is already shut
    // down, so both are released by hand, the context before its window.
    _context.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present()
{
    SDL_GL_SwapWindow(_window.get());
}

}
