/*
 * Stages the recruits of one purchase: each filled slot is given an animated figure, a character
 * card and a light, and the reveal timeline starts whenever the screen enters the scene.
 * SetCharacterList has to run before the screen is added and after any earlier showing has ended,
 * because onExit empties the slots. When the timeline ends, the handler set by the manager runs.
 * Clicks on a character go through the IDs stored per slot, and the offer to recruit again goes
 * back to the manager.
 */
#include "Classes/MainMenuSystem/Tavern/TavernAnimUI.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassData.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Tavern/TavernCharacterInfo.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/CharacterProfileBox/CharacterProfileBox.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Engine/Scene/Sprite.h"

namespace
{

constexpr char REVEAL_TIMELINE[] = "Default";

}

std::shared_ptr<cTavernAnimUI> cTavernAnimUI::Create(cTavernManager* manager)
{
    return LoadFor(&cTavernAnimUI::_Manager, manager);
}

void cTavernAnimUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cCharacterProfileBox>(library);
}

void cTavernAnimUI::SetCharacterList(const QVLib::cVector<std::shared_ptr<cCharacter>>& characters)
{
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
    {
        // Both the entry and the recruit it points to may be null; such a slot is skipped and
        // keeps what it had.
        const auto* character = characters[slot];
        if (character && *character)
            FillSlot(slot, **character);
    }
}

void cTavernAnimUI::ClearCharacterList()
{
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
    {
        _Slots[slot]->removeAllChildren();
        _InfoSlots[slot]->removeAllChildren();
        _Lights[slot]->removeFromParent(false);
    }
    // ShowProfile looks characters up by these, so a stale ID would open the profile of an earlier
    // recruit.
    _CharacterIDs = {};
}

void cTavernAnimUI::SetIsEnableEnlistAgain(bool isEnabled)
{
    _EnlistAgainButton->setVisible(isEnabled);
}

void cTavernAnimUI::SetEnlistAgainPrice(int price, bool isMoney)
{
    _PriceLabel->setText(NumberText(price));
    _CoinIcon->setVisible(!isMoney);
    _MoneyIcon->setVisible(isMoney);
    // Only coin is compared here, so at a price of 999 a purse of 998 disables the button; a money
    // offer stays enabled and its funds are checked on the click.
    _EnlistAgainButton->setEnabled(isMoney || PlayerInfo().GetCoin() >= price);
}

void cTavernAnimUI::onEnter()
{
    Layer::onEnter();
    _Purse.Refresh();
    _Purse.FollowMoney();
    PlayTimeline(REVEAL_TIMELINE);
}

void cTavernAnimUI::onExit()
{
    ClearCharacterList();
    _Purse.StopFollowingMoney();
    Layer::onExit();
}

void cTavernAnimUI::Bind(cLayoutBinder& layout)
{
    _Purse.Bind(layout);
    layout.Members("_Slot%d", _Slots, 0);
    layout.Members("_InfoSlot%d", _InfoSlots, 0);
    layout.Members("_Light%d", _Lights, 0);
    layout.Member("_CharacterProfileBox", _CharacterProfileBox);
    layout.Member("_LightLayer", _LightLayer);
    layout.Member("_EnlistAgainButton", _EnlistAgainButton);
    layout.Member("_PriceLabel", _PriceLabel);
    layout.Member("_CoinIcon", _CoinIcon);
    layout.Member("_MoneyIcon", _MoneyIcon);
    layout.Button("OnCloseClicked", [this] { Close(); });
    layout.Button("OnAgainClicked", [this] { _Manager->EnlistAgain(); });
    layout.Buttons("OnCharacter%dClicked", SLOT_COUNT, 0, [this](int slot) { ShowProfile(slot); });
}

void cTavernAnimUI::OnLoaded()
{
    _CharacterProfileBox->removeFromParent();
    ClearCharacterList();
    SetTimelineEndHandler([this](const std::string& name) { OnTimelineEnded(name); });
}

void cTavernAnimUI::OnTimelineEnded(const std::string& name)
{
    // Runs from a copy, since the handler may clear _EndHandler and would otherwise destroy itself
    // in mid-call.
    const auto handler = _EndHandler;
    if (name == REVEAL_TIMELINE && handler)
        handler();
}

void cTavernAnimUI::FillSlot(std::size_t slot, const cCharacter& character)
{
    // The card slot and the light are not reset here, so ClearCharacterList has to have run since
    // the slot was last filled.
    _Slots[slot]->removeAllChildren();
    if (const auto figure = cAnimator::CreateFromXMLFile(character.GetClassData()->GetCharacterPath(), 0, false))
    {
        figure->PlayIdle(false);
        _Slots[slot]->addChild(figure.get());
    }
    if (const auto card = cTavernCharacterInfo::Create(character.GetCharacterID()))
        _InfoSlots[slot]->addChild(card.get());
    _LightLayer->addChild(_Lights[slot].get());
    _CharacterIDs[slot] = character.GetCharacterID();
}

void cTavernAnimUI::ShowProfile(std::size_t slot)
{
    const auto character = QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(_CharacterIDs[slot]);
    if (!character)
        return;
    _CharacterProfileBox->SetUp(character);
    _CharacterProfileBox->setVisible(true);
    // Taking it out first allows a click while it is already a child, and adding it again makes it
    // the newest one.
    _CharacterProfileBox->removeFromParent();
    addChild(_CharacterProfileBox.get());
}
