/*
 * Lets the player mark characters on a grid, confirm, and trade them for coins while the roster
 * stands inactive. Active opens the screen and treats the given character as a first tap. An
 * accepted tap ends in Refresh, which redraws the panel, counts, payout and button from _ShownID
 * and _Marked. ConfirmDelete checks the roster's size and asks, and DismissMarked pays, removes
 * and saves. An entry's on state mirrors its presence in _Marked, so the two must change together.
 */
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteCharacterManager.h"

#include "Classes/Command/Prompts.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteCharacterUI.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/CharacterList/CharacterCompartor.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"

namespace
{

// The fewest characters that may remain after a dismissal.
constexpr std::size_t SMALLEST_ROSTER = 11;

}

void cBatchDeleteCharacterManager::Active(unsigned characterID)
{
    _ShownID = 0;
    _Marked.clear();
    if (!_Screen &&
        HasLayout("The dismissal cannot open", cBatchDeleteCharacterUI::LayoutFile(), CharacterAndWeaponPictures()))
        _Screen = cBatchDeleteCharacterUI::Create(this);
    // Without a screen the method ends before the roster is switched off.
    if (!_Screen)
        return;

    _Owner->GetContainerLayer()->addChild(_Screen.get());
    _Owner->GetBarrackCharacterListManager()->SetIsActive(false);
    // The list is filled first, since that lifts any click block and makes the entry which the
    // simulated tap looks up.
    RefreshCharacterList();
    OnCharacterClicked(static_cast<int>(characterID));
    _Screen->TuneOffset();
}

void cBatchDeleteCharacterManager::Deactive()
{
    // The member is emptied before the screen closes, and DismissMarked takes an empty member to
    // mean that the screen has gone.
    std::exchange(_Screen, nullptr)->Close();
    _ShownID = 0;
    _Marked.clear();
    const auto& roster = _Owner->GetBarrackCharacterListManager();
    roster->SelectCharacter(PlayerInfo().GetMainCharacterID());
    roster->SetIsActive(true);
}

void cBatchDeleteCharacterManager::ConfirmDelete()
{
    const auto& language = cLanguageManager::Instance();
    // Added, not subtracted, because unsigned sizes would wrap round below zero. Of 15 characters
    // 4 may go (15 < 15 is false), but not 5 (15 < 16).
    if (PlayerCharacters().FindAllCharacters().size() < _Marked.size() + SMALLEST_ROSTER)
        return ShowAlert(MIN_CHARACTER_ALERT);
    PushConfirmation(language->GetFireConfirmMessage(static_cast<int>(_Marked.size())), [this] { DismissMarked(); });
}

void cBatchDeleteCharacterManager::RefreshCharacterList()
{
    _Screen->RemoveAllItem();
    for (const auto& character : PlayerCharacters().FindAllCharacters(CharacterCompartor<cCharacter>))
    {
        const auto item = cCharacterItemUI::Create(character);
        if (!item)
            continue;
        item->setTag(static_cast<int>(character->GetCharacterID()));
        item->SetIsEnableHighlight(!character->GetIsFavorite());
        item->SetIsOn(false);
        _Screen->AddItem(character->GetCharacterID(), item);
        item->RegisterClicked([this](int id) { OnCharacterClicked(id); });
        item->ShowNameLabel();
    }
    // Filling the grid moves it, but that is no scroll of the player's.
    _IsClickBlocked = false;
}

void cBatchDeleteCharacterManager::OnCharacterClicked(int id)
{
    // The block is used up by this one tap, whatever its ID.
    if (std::exchange(_IsClickBlocked, false) || id < 0)
        return;
    if (const auto previous = _Screen->GetItem(_ShownID))
        previous->Select(false);
    _ShownID = id;
    const auto item = _Screen->GetItem(_ShownID);
    const auto character = PlayerCharacters().FindCharacter(_ShownID);
    if (!item || !character)
        return;

    item->Select(true);
    // A favourite is shown in the panel but not marked.
    if (!character->GetIsFavorite())
    {
        if (item->GetIsOn())
            std::erase(_Marked, character);
        else
            _Marked.push_back(character);
        item->SetIsOn(!item->GetIsOn());
    }
    Refresh();
}

void cBatchDeleteCharacterManager::Refresh()
{
    _Screen->SetCharacter(PlayerCharacters().FindCharacter(_ShownID));
    _Screen->SetCharacterCount(static_cast<int>(PlayerCharacters().FindAllCharacters().size()));
    _Screen->SetSelectedCharacterCount(static_cast<int>(_Marked.size()));
    _Screen->SetCoin(GetPayout());
    _Screen->SetIsEnableConfirm(!_Marked.empty());
}

int cBatchDeleteCharacterManager::GetPayout() const
{
    int coins = 0;
    for (const auto& character : _Marked)
        coins += character->GetFireCoin();
    return coins;
}

void cBatchDeleteCharacterManager::DismissMarked()
{
    if (!_Screen)
        return;
    // Paid before the loop, as the payout is summed from _Marked, which the loop empties.
    PlayerInfo().ModifyCoin(GetPayout());
    QVLib::QVData::RecordList changed{PlayerInfo().GetRow()};
    for (const auto& character : std::exchange(_Marked, {}))
    {
        PlayerCharacters().RemoveCharacter(character->GetCharacterID());
        // The list being walked still holds the character after its removal, so its row can be
        // saved with the others.
        changed.push_back(character->GetRow());
    }
    cData::Instance()->SaveAction(changed);

    RefreshCharacterList();
    Refresh();
    _Screen->Refresh();
}
