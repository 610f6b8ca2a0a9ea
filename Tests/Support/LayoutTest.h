#pragma once

#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Tests/Support/GameTest.h"

/// Reads layouts that a test writes itself, with the engine running.
class cLayoutTest : public cGameTest
{
protected:
    /// Puts the text inside <layout> in a new file, all on its first line, and returns the file's path.
    std::string WriteLayout(const std::string& body);
    /// Reads such a file and, if it is good, adds its root to the scene.
    std::shared_ptr<engine::Node> ShowLayout(const std::string& body);

private:
    cTemporaryFolder _Layouts;
    int _LayoutCount = 0;
};
