#pragma once

#include "Shell/Host/PixelSize.h"

#include <memory>

struct SDL_Window;

namespace shell
{

/// A window whose OpenGL ES 2 context is current for as long as it lives.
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

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}
