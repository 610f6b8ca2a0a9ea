#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUIManager.h"

#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUI.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"

void cBarrackUIManager::Activate(std::function<void()> continuation, eState tab)
{
    if (!_BarrackUI)
        _BarrackUI = cBarrackUI::Create(this);
    if (!_BarrackUI)
        return;
    _BarrackUI->SetContinuation(std::move(continuation));
    ChangeState(tab);
    _Owner->GetContainerLayer()->addChild(_BarrackUI.get());
}

void cBarrackUIManager::ChangeState(eState tab)
{
    if (std::exchange(_State, tab) == tab)
        return;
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
    case eState::Shop:
    case eState::None:
        return;
    }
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
