#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Menu.h"
#include "Library/QVLib/String.h"

#include <memory>

class cConsoleManager;

/// The first page of the development console: two actions, and an item for each further page.
class cConsole : public engine::Layer
{
public:
    static std::shared_ptr<cConsole> Create(cConsoleManager* manager);

    explicit cConsole(cConsoleManager* manager);

    void AddItem(const QVLib::cBasicString& text, int tag);

private:
    void AddCloseButton();
    engine::MenuItem& PlaceItem(const std::string& text, engine::MenuItem::Handler handler);

    void OnMenuItemClicked(const engine::MenuItem& sender);
    static void OnPrintClicked();
    static void OnPushEventClicked();
    void OnClose();

    cConsoleManager* _Manager;
    std::shared_ptr<engine::Menu> _Menu;
    int _ItemCount = 0;
};
