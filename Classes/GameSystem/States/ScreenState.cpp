#include "Classes/GameSystem/States/ScreenState.h"

#include "Classes/GameSystem/Platform/Platform.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

void ShowInNewScene(engine::Node* content)
{
    auto* scene = engine::make<engine::Scene>();
    if (content)
        scene->addChild(content);
    engine::director().replaceScene(scene);
}

void cScreenState::Exit()
{
    if (_ShownScreen)
        _ShownScreen->removeFromParent();
}

bool cScreenState::ShowScreen(std::shared_ptr<engine::Node> screen, const std::string& layoutFile)
{
    _ShownScreen = std::move(screen);
    ShowInNewScene(_ShownScreen.get());
    if (!_ShownScreen)
    {
        // The layout may have been read whole, and another file that it needs, such as the theme, be the damaged one.
        const std::string damaged = FindUnreadableLayoutFile(layoutFile);
        ShowDamagedFile("The game cannot go on", damaged.empty() ? layoutFile : damaged, EndGame);
        return false;
    }
    // On the next tick, and so once the screen's first frame has been drawn: the log shows how long a start took.
    cTimer::Once([file = layoutFile] { engine::log("Shown: " + file); });
    return true;
}
