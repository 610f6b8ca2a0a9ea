#pragma once

#include "Classes/GameSystem/GameState.h"

#include <memory>
#include <string>

namespace engine
{
class Node;
}

/// Makes a new scene the running one, with the node in it if there is one.
void ShowInNewScene(engine::Node* content = nullptr);

/// A state that shows one screen.
class cScreenState : public cGameState
{
public:
    void Exit() override;

protected:
    /// Shows the screen. One that could not be read is reported by its file's name instead, and gives false.
    bool ShowScreen(std::shared_ptr<engine::Node> screen, const std::string& layoutFile);

private:
    std::shared_ptr<engine::Node> _ShownScreen;
};
