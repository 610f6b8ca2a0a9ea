/*
 * Connects the hub's buttons to its manager and marks the open tab. Button presses change nothing
 * here: they go to ChangeState or Close on the manager, which then calls back to move the
 * highlight.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUI.h"

#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUIManager.h"

void cBarrackUI::onEnter()
{
    Layer::onEnter();
    // The test is needed because calling an empty std::function throws.
    if (_Continuation)
        _Continuation();
}

void cBarrackUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_ContainerLayer", _ContainerLayer);
    layout.Member("_CloseButton", _CloseButton);
    layout.Member("_CharacterListButton", _CharacterListButton);
    layout.Member("_BagButton", _BagButton);
    layout.Member("_TavernButton", _TavernButton);
    layout.Member("_ShopButton", _ShopButton);
    layout.Member("_MysteryButton", _MysteryButton);
    layout.Member("_CharacterListSprite", _CharacterListSprite);
    layout.Member("_BagSprite", _BagSprite);
    layout.Member("_TavernSprite", _TavernSprite);
    layout.Member("_MysterySprite", _MysterySprite);

    using eState = cBarrackUIManager::eState;
    // The lambdas read _Manager when a button is pressed, not when it is bound, so the pointer
    // only has to be set by the first press.
    layout.Button("OnCloseButtonClicked", [this] { _Manager->Close(); });
    layout.Button("OnCharacterListButtonClicked", [this] { _Manager->ChangeState(eState::CharacterList); });
    layout.Button("OnBagButtonClicked", [this] { _Manager->ChangeState(eState::Bag); });
    layout.Button("OnTavernButtonClicked", [this] { _Manager->ChangeState(eState::Tavern); });
    layout.Button("OnShopButtonClicked", [this] { _Manager->ChangeState(eState::Shop); });
    layout.Button("OnMysteryButtonClicked", [this] { _Manager->ChangeState(eState::Mystery); });
}

void cBarrackUI::Highlight(const std::shared_ptr<engine::Node>& chosen)
{
    // Compares pointers, so lighting one sprite puts out the other three: with _BagSprite chosen,
    // only that one stays visible.
    for (const auto& highlight : {_CharacterListSprite, _BagSprite, _TavernSprite, _MysterySprite})
        highlight->setVisible(highlight == chosen);
}
