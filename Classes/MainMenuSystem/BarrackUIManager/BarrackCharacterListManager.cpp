/*
 * Opens and closes the roster, fills it with the player's characters and carries out the actions
 * on the selected one. SetIsActive creates the screen on the first opening and keeps it; the
 * private methods use _ListUI without a test, so that opening has to succeed first. _SelectedID
 * links the steps: a click sets it, Refresh draws the character it names, and the editors, the
 * dismissal and the cure act on it. Changes go to the model first, then to the screen, then to
 * SaveAction.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteCharacterManager.h"
#include "Classes/MainMenuSystem/CureDialogBox/CureDialogBox.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorManager.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"
#include "Classes/Misc/CharacterList/CharacterCompartor.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Classes/Misc/Layout/NumberText.h"

namespace
{

constexpr int CURE_MONEY_PRICE = 30;
constexpr int CURE_COIN_PRICE = 5000;

}

void cBarrackCharacterListManager::SetIsActive(bool isActive)
{
    // Loading is tried only while there is no screen; if the check or the creation fails, _ListUI
    // stays empty, the call ends at the next test and a later opening tries again.
    if (isActive && !_ListUI &&
        HasLayout("The company cannot open", cBarrackCharacterListUI::LayoutFile(), CharacterAndWeaponPictures()))
        _ListUI = cBarrackCharacterListUI::Create(this);
    if (!_ListUI)
        return;

    if (!isActive)
    {
        _Purse.StopFollowingMoney();
        _ListUI->Close();
        return QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnShowMainMenu();
    }
    // The purse gets its labels first, because the selection and the Refresh below lead to
    // _Purse.Refresh.
    _Purse.Use(_ListUI->_CoinLabel, _ListUI->_MoneyLabel, _ListUI->_LevelLabel);
    RefreshCharacterList();
    SelectCharacter(PlayerInfo().GetMainCharacterID());
    // SelectCharacter redraws only when the character has an item and the list is not being
    // dragged, so this call brings the labels and details up to date in the other cases.
    Refresh();
    if (!_ListUI->parent())
        _Owner->GetContainerLayer()->addChild(_ListUI.get());
    _Purse.FollowMoney();
}

void cBarrackCharacterListManager::SelectCharacter(unsigned characterID)
{
    if (_ListUI)
        OnCharacterClicked(static_cast<int>(characterID));
}

void cBarrackCharacterListManager::ShowHelp(std::function<void()> onClosed)
{
    if (_ListUI)
        _ListUI->ShowHelp(std::move(onClosed));
}

void cBarrackCharacterListManager::SwitchFavorite()
{
    const auto character = PlayerCharacters().FindCharacter(_SelectedID);
    if (!character)
        return;
    character->SetIsFavorite(!character->GetIsFavorite());
    Refresh();
    cData::Instance()->SaveAction({character->GetRow()});
}

void cBarrackCharacterListManager::Cure()
{
    const auto character = PlayerCharacters().FindCharacter(_SelectedID);
    if (!character)
        return;
    // A free cure is used up before any price is offered: a remainder of 2 becomes 1, the
    // character revives and no dialog appears. At 0 the dialog offers the two payments instead.
    if (PlayerInfo().GetCureRemainder() > 0)
    {
        PlayerInfo().ModifyCureRemainder(-1);
        Revive(*character, "cure_remainder");
        return GetAnalyzer()->ItemUsed(PRODUCT_ITEM_RESTORE, 1);
    }

    if (!HasLayout("The cure cannot be offered", cCureDialogBox::LayoutFile()))
        return;
    const auto dialog = cCureDialogBox::Create(
        cLanguageManager::Instance()->GetCureMessage(character), CURE_MONEY_PRICE, CURE_COIN_PRICE,
        [this, character] { CureForMoney(*character); }, [this, character] { CureForCoin(*character); });
    if (dialog)
        dialog->Show();
}

void cBarrackCharacterListManager::Fire()
{
    _Owner->GetBatchDeleteCharacterManager()->Active(_SelectedID);
}

void cBarrackCharacterListManager::ShowWeaponEditor()
{
    const auto& editor = _Owner->GetWeaponEditorUIManager();
    editor->Activate(_SelectedID);
    editor->RegisterEventHandler<cWeaponEditorUIDisappearedEventEventHandler>([this](const auto&) {
        Refresh();
        return false;
    });
}

void cBarrackCharacterListManager::ShowSkillEditor()
{
    const auto& editor = _Owner->GetSkillEditorManager();
    editor->Activate(_SelectedID, eSkillEditorUISlotType::Ultimate);
    editor->RegisterEventHandler<cSkillEditorDisappearedEventHandler>([this](const auto&) {
        Refresh();
        return false;
    });
}

void cBarrackCharacterListManager::RefreshCharacterList()
{
    _ListUI->RemoveAllItem();
    for (const auto& character : PlayerCharacters().FindAllCharacters(CharacterCompartor<cCharacter>))
    {
        const auto item = cCharacterItemUI::Create(character);
        if (!item)
            continue;
        // The item is tagged and filed under the same character ID, so that the selection can find
        // it again with GetItem.
        item->setTag(static_cast<int>(character->GetCharacterID()));
        item->RegisterClicked([this](int id) { OnCharacterClicked(id); });
        _ListUI->AddItem(character->GetCharacterID(), item);
    }
}

void cBarrackCharacterListManager::OnCharacterClicked(int id)
{
    if (id < 0 || _ListUI->IsItemScrollViewDragging())
        return;
    // The old item is unmarked before the ID changes, since the ID is the only way to it. Clicking
    // the selected item again unmarks and then marks it, leaving it selected.
    if (const auto previous = _ListUI->GetItem(_SelectedID))
        previous->Select(false);
    _SelectedID = id;
    if (const auto item = _ListUI->GetItem(_SelectedID))
    {
        item->Select(true);
        Refresh();
    }
}

void cBarrackCharacterListManager::Refresh()
{
    _Purse.Refresh();
    _ListUI->_CureRemainderLabel->setText(NumberText(PlayerInfo().GetCureRemainder()));
    if (const auto character = PlayerCharacters().FindCharacter(_SelectedID))
        ShowDetails(*character);
}

void cBarrackCharacterListManager::ShowDetails(const cCharacter& character)
{
    _ListUI->ShowSheet(character);
    _ListUI->SetHPValue(character.GetMaxHP());
    _ListUI->SetRank(character.GetRank());
    _ListUI->SetIsFavorite(character.GetIsFavorite());
    // Cure takes the character's death for granted, so this button state is what limits it to the
    // dead.
    _ListUI->_CureButton->setEnabled(character.GetIsDead());
    // The hero stays a favourite, which is what keeps him from being dismissed.
    _ListUI->SetIsEnableFavoriteButton(!character.IsUpgradable());

    _ListUI->SetWeapon(character.GetWeapon());
    _ListUI->SetPSkill(character.GetEquippedPassiveSkill());
    _ListUI->SetStatus(character.GetEquippedActiveSkill(eActiveSkillType::Status));
    _ListUI->SetSSkill(character.GetEquippedActiveSkill(eActiveSkillType::Super));
    _ListUI->SetUSkill(character.GetEquippedActiveSkill(eActiveSkillType::Ultimate));
}

void cBarrackCharacterListManager::CureForMoney(cCharacter& character)
{
    if (!RequireMoney(CURE_MONEY_PRICE))
        return;
    // Paid before Revive, because Revive saves the player's row along with the character's:
    // starting from 100 money, the row is saved with 70.
    PlayerInfo().ModifyMoney(-CURE_MONEY_PRICE);
    Revive(character, "money");
    GetAnalyzer()->PurchaseProduct(PRODUCT_MONEY_RESTORE, 1, CURE_MONEY_PRICE);
}

void cBarrackCharacterListManager::CureForCoin(cCharacter& character)
{
    // ModifyCoin both takes the 5000 coins and reports whether it could; false ends the cure with
    // the character still dead.
    if (!PlayerInfo().ModifyCoin(-CURE_COIN_PRICE))
        return;
    Revive(character, "coin");
    GetAnalyzer()->ItemUsed(PRODUCT_COIN_RESTORE, 1);
}

void cBarrackCharacterListManager::Revive(cCharacter& character, const char* paymentName)
{
    character.SetIsDead(false);
    // The character may have no item, as RefreshCharacterList skips those that could not be
    // created.
    if (const auto item = _ListUI->GetItem(character.GetCharacterID()))
        item->SetIsDead(false);
    Refresh();
    cData::Instance()->SaveAction({character.GetRow(), PlayerInfo().GetRow()});

    // A character without class data is logged with class 0.
    const unsigned classID = character.GetClassData() ? character.GetClassData()->GetClassID() : 0;
    GetAnalyzer()->LogEvent(ANALYSIS_REVIVE_CHARACTER, {{"class_data_id", NumberText(classID)},
                                                        {"rank_type", NumberText(RankToPower(character.GetRank()))},
                                                        {"type", paymentName}});
}
