/*
 * Keeps one hub screen and swaps the contents of its tabs. Activate creates the screen on first
 * use and puts it into the main menu's container; ChangeState hides the old tab's contents, shows
 * the new ones and records the tab. The screen must exist before a tab changes, because the
 * highlight and the pages are reached through it.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUIManager.h"

#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUI.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"

void cBarrackUIManager::Activate(std::function<void()> continuation, eState tab)
{
    if (!_BarrackUI)
        _BarrackUI = cBarrackUI::Create(this);
    if (!_BarrackUI)
        return;
    // Set before addChild, since entering the scene is what runs it.
    _BarrackUI->SetContinuation(std::move(continuation));
    ChangeState(tab);
    _Owner->GetContainerLayer()->addChild(_BarrackUI.get());
}

void cBarrackUIManager::ChangeState(eState tab)
{
    // Reopening on the tab that was last open stops here, which also keeps its page from being
    // added a second time.
    if (tab == _State)
        return;
    SetIsContentShown(_State, false);
    SetIsContentShown(tab, true);
    Highlight(tab);
    _State = tab;
}

void cBarrackUIManager::Close()
{
    _BarrackUI->Close();
    QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnShowMainMenu();
}

std::shared_ptr<engine::Layer> cBarrackUIManager::GetContainLayer() const
{
    return _BarrackUI ? _BarrackUI->GetContainerLayer() : nullptr;
}

void cBarrackUIManager::Highlight(eState tab)
{
    switch (tab)
    {
    case eState::CharacterList:
        return _BarrackUI->SetCharacterListOn();
    case eState::Bag:
        return _BarrackUI->SetBagOn();
    case eState::Tavern:
        return _BarrackUI->SetTavernOn();
    case eState::Mystery:
        return _BarrackUI->SetMysteryOn();
    // Neither has a sprite to light, so the marks stay as they were.
    case eState::Shop:
    case eState::None:
        return;
    }
}

void cBarrackUIManager::SetIsContentShown(eState tab, bool isShown)
{
    // With no character list manager this falls past the other tests and does nothing.
    if (tab == eState::CharacterList && _CharacterListManager)
        _CharacterListManager->SetIsActive(isShown);
    else if (tab == eState::Bag)
        SetIsPageShown(_BagUI, isShown);
    else if (tab == eState::Shop)
        SetIsPageShown(_ShopUI, isShown);
}

void cBarrackUIManager::SetIsPageShown(const std::shared_ptr<engine::Layer>& page, bool isShown)
{
    if (!page)
        return;
    if (isShown)
        GetContainLayer()->addChild(page.get());
    else
        page->removeFromParent();
}
