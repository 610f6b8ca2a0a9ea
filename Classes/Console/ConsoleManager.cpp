/*
 * Builds the console and then its pages, filing each page in _Pages under the index that its menu
 * item carries as a tag, so that a click finds the page again.
 */
#include "Classes/Console/ConsoleManager.h"

#include "Classes/Console/AnimationTest.h"
#include "Classes/Console/Console.h"
#include "Classes/Console/EquationConsole.h"
#include "Classes/Console/GameInfoConsole.h"
#include "Classes/Console/IAPConsole.h"

cConsoleManager::cConsoleManager() : _Console(cConsole::Create(this))
{
    AddTest(cAnimationTest::create());
    AddTest(cEquationConsole::create());
    AddTest(cGameInfoConsole::create());
    AddTest(cIAPConsole::create());
}

void cConsoleManager::AddTest(std::shared_ptr<cConsoleBase> page)
{
    // The size is read before push_back, so the tag equals the page's index: 0 for the first, 3
    // for the fourth.
    _Console->AddItem(page->GetName(), static_cast<int>(_Pages.size()));
    _Pages.push_back(std::move(page));
}

void cConsoleManager::OnItemClicked(int index)
{
    const auto* page = _Pages.at(static_cast<std::size_t>(index));
    // A page already on show has a parent and is not added a second time.
    if (page && !(*page)->parent())
        _Console->addChild(page->get());
}
