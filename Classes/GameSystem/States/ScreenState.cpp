#include "Classes/GameSystem/States/ScreenState.h"

#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/MessageBox.h"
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

bool cScreenState::ShowScreen(std::shared_ptr<engine::Node> screen, const char* layoutFile)
{
    _ShownScreen = std::move(screen);
    ShowInNewScene(_ShownScreen.get());
    if (!_ShownScreen)
    {
        engine::showMessageBox("Error", std::string(layoutFile) + " cannot be read.");
        return false;
    }
    // On the next tick, and so once the screen's first frame has been drawn: the log shows how long a start took.
    cTimer::Once([file = std::string(layoutFile)] { engine::log("Shown: " + file); });
    return true;
}
