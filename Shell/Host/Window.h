#pragma once

#include "Shell/Host/PixelSize.h"

#include <memory>

struct SDL_Window;

namespace shell
{

/// The largest size of the asked one's shape that fits into the room; the asked one when it fits already.
PixelSize fitInside(PixelSize asked, PixelSize room);

/// A window whose OpenGL ES 2 context is current for as long as it lives. One on screen is made to fit the display.
class Window
{
public:
    enum class Kind
    {
        OnScreen,
        OffScreen
    };

    /// Throws std::runtime_error when there is no display or no GL.
    Window(PixelSize size, Kind kind);
    ~Window();

    void present();
    /// In pixels, as it opened.
    PixelSize size() const { return _size; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    PixelSize _size;
};

}
