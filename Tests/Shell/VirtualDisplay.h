#pragma once

#include "Engine/Core/Color.h"
#include "Shell/Host/PixelSize.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/TemporaryFolder.h"

/// An X server of the test's own, which this process and its children use as their display.
class cVirtualDisplay
{
public:
    explicit cVirtualDisplay(shell::PixelSize size);
    ~cVirtualDisplay();

    /// What the server shows at a pixel, counted from the top-left corner.
    engine::Color GetPixel(int x, int y) const;

private:
    cTemporaryFolder _Folder;
    playtest::ChildProcess _Server;
};

/// Asks again and again, in real time, until the condition holds or a minute has passed.
bool Eventually(const std::function<bool()>& condition);
