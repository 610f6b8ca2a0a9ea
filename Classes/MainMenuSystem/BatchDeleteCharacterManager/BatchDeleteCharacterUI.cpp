/*
 * Draws the dismissal screen and passes the player's actions on to its manager, which decides what
 * they mean. The manager pushes characters, counts and coins in through the setters, while buttons
 * and scrolling call back through _Manager. The panel is always blanked before it is filled.
 * Skills are stored by slot when a character is shown, and a tap on a slot only picks the stored
 * name and moves the frame.
 */
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteCharacterUI.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Registry.h"
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteCharacterManager.h"
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteScrollView.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

namespace
{

// The order decides which place in _AttributeLabels a label takes. Bind and SetCharacter both
// count through this table, so it must not grow longer than that array.
constexpr std::pair<const char*, eAttrType> ATTRIBUTE_MEMBERS[] = {
    {"_STALabel", eAttrType::Sta}, {"_STRLabel", eAttrType::Str}, {"_DEFLabel", eAttrType::Def},
    {"_TECLabel", eAttrType::Tec}, {"_MAGLabel", eAttrType::Mag}, {"_MENLabel", eAttrType::Men}};

/// Ahead of the entries' buttons, so that the grid scrolls from on top of them.
constexpr int GRID_TOUCH_PRIORITY = 0;

}

std::shared_ptr<cBatchDeleteCharacterUI> cBatchDeleteCharacterUI::Create(cBatchDeleteCharacterManager* manager)
{
    return LoadFor(&cBatchDeleteCharacterUI::_Manager, manager);
}

void cBatchDeleteCharacterUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cBatchDeleteScrollView, cCharacterItemUI>(library);
}

void cBatchDeleteCharacterUI::SetCharacter(const std::shared_ptr<const cCharacter>& character)
{
    // Cleared first, so that whatever the new character lacks, such as a class or a skill, shows
    // as blank and not as the last one's.
    ClearCharacter();
    if (!character)
        return;

    const auto& language = cLanguageManager::Instance();
    _NameLabel->setText(language->GetCharacterName(character->GetName1(), character->GetName2()));
    for (std::size_t index = 0; const auto& [member, attribute] : ATTRIBUTE_MEMBERS)
        _AttributeLabels[index++]->setText(NumberText(character->GetAttribute(attribute)));
    if (const auto classData = character->GetClassData())
    {
        _ClassTypeLabel->setText(language->GetClassName(classData->GetClassID()));
        FitIntoSlot(_ClassSlot, GetClassTypeOnIcon(classData->GetClassType()));
    }
    FitIntoSlot(_RankSlot, GetRankIcon(character->GetRank()));
    ShowSkills(*character);
}

void cBatchDeleteCharacterUI::SetCharacterCount(int count)
{
    const int limit = QVLib::cSingleton<cEquationCenter>::Instance()->GetMaxCharacterCount();
    // With 14 characters and a limit of 30 this reads "14/30".
    _CharacterCountLabel->setText(QVLib::MakeFormatString("%d/%d", count, limit));
}

void cBatchDeleteCharacterUI::SetSelectedCharacterCount(int count)
{
    _SelectedCountLabel->setText(NumberText(count));
}

void cBatchDeleteCharacterUI::SetCoin(int coins)
{
    _CoinPriceLabel->setText(NumberText(coins));
}

void cBatchDeleteCharacterUI::AddItem(unsigned characterID, const std::shared_ptr<cCharacterItemUI>& item)
{
    if (!item)
        return;
    // The grid shows the entry and the map finds it by character ID, so both must gain and lose
    // entries together.
    _Scrollview->AddItem(item);
    _Items.insert(characterID, item);
}

std::shared_ptr<cCharacterItemUI> cBatchDeleteCharacterUI::GetItem(unsigned characterID) const
{
    // Callers must check for an empty pointer: the manager also asks for ID 0, before it has shown
    // anyone.
    return FindShared(_Items, characterID);
}

void cBatchDeleteCharacterUI::RemoveItem(unsigned characterID)
{
    // Looked up before the ID is erased, since the grid needs the entry itself.
    _Scrollview->RemoveItem(GetItem(characterID));
    _Items.erase(characterID);
}

void cBatchDeleteCharacterUI::RemoveAllItem()
{
    _Scrollview->RemoveAllItem();
    _Items.clear();
}

void cBatchDeleteCharacterUI::TuneOffset()
{
    _Scrollview->scrollToTop();
}

void cBatchDeleteCharacterUI::onEnter()
{
    Layer::onEnter();
    // The labels do not follow the money while the screen is out of the scene, so they are brought
    // up to date on entry.
    _Purse.Refresh();
    _Purse.FollowMoney();
}

void cBatchDeleteCharacterUI::onExit()
{
    _Purse.StopFollowingMoney();
    Layer::onExit();
}

void cBatchDeleteCharacterUI::Bind(cLayoutBinder& layout)
{
    _Purse.Bind(layout);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_ClassTypeLabel", _ClassTypeLabel);
    layout.Member("_ClassSlot", _ClassSlot);
    layout.Member("_RankSlot", _RankSlot);
    for (std::size_t index = 0; const auto& [member, attribute] : ATTRIBUTE_MEMBERS)
        layout.Member(member, _AttributeLabels[index++]);
    layout.Members("_SkillSlot%d", _SkillSlots, 1);
    layout.Member("_SkillNameLabel", _SkillNameLabel);
    layout.Member("_CharacterCountLabel", _CharacterCountLabel);
    layout.Member("_SelectedCountLabel", _SelectedCountLabel);
    layout.Member("_CoinPriceLabel", _CoinPriceLabel);
    layout.Member("_ConfirmButton", _ConfirmButton);
    layout.Member("_Scrollview", _Scrollview);

    // The handlers read _Manager when a button is tapped, not while the layout is being bound.
    layout.Button("OnCloseButtonClicked", [this] { _Manager->Deactive(); });
    layout.Button("OnConfirmButtonClicked", [this] { _Manager->ConfirmDelete(); });
    layout.Buttons("OnSkill%dClicked", SKILL_COUNT, 1, [this](int slot) { OnSkillClicked(slot); });
}

void cBatchDeleteCharacterUI::OnLoaded()
{
    // One frame serves every skill slot. Holding it in a member keeps it alive when ClearCharacter
    // empties the slot it stands in.
    _SkillFrame = WrapEngineObject(engine::Sprite::load("UI/map_player_select.png"));
    _Scrollview->setTouchPriority(GRID_TOUCH_PRIORITY);
    // A drag may end over an entry, and the manager then drops that tap instead of toggling the
    // character's mark.
    _Scrollview->setScrollHandler([this] { _Manager->SetIsBlockClick(true); });
}

void cBatchDeleteCharacterUI::ClearCharacter()
{
    for (const auto& label : {_NameLabel, _ClassTypeLabel})
        label->setText(NO_VALUE_TEXT);
    for (const auto& label : _AttributeLabels)
        label->setText(NO_VALUE_TEXT);
    for (const auto& slot : {_ClassSlot, _RankSlot})
        slot->removeAllChildren();
    // This also takes away the skill frame if a slot was tapped for the previous character.
    for (const auto& slot : _SkillSlots)
        slot->removeAllChildren();
    _SkillNames.fill("");
    _SkillNameLabel->setText("");
}

void cBatchDeleteCharacterUI::ShowSkills(const cCharacter& character)
{
    const auto& language = cLanguageManager::Instance();
    // Slot 0 is for the passive skill. Slots 1 to 3 double as values of eActiveSkillType, so
    // renumbering that enum would move the skills to other slots.
    if (const auto skill = character.GetEquippedPassiveSkill())
    {
        FitImageIntoSlot(_SkillSlots[0], skill->GetIconPath());
        _SkillNames[0] = language->GetPassiveSkillName(skill->GetPassiveSkillData());
    }
    for (int slot = 1; slot < SKILL_COUNT; ++slot)
    {
        if (const auto skill = character.GetEquippedActiveSkill(static_cast<eActiveSkillType>(slot)))
        {
            FitImageIntoSlot(_SkillSlots[slot], skill->GetIconPath());
            _SkillNames[slot] = language->GetActiveSkillName(skill->GetActiveSkillData());
        }
    }
}

// A slot without a skill clears the name label, because ClearCharacter has blanked each name that
// ShowSkills did not set.
void cBatchDeleteCharacterUI::OnSkillClicked(int slot)
{
    AddIntoSlot(_SkillSlots[slot], _SkillFrame);
    _SkillNameLabel->setText(_SkillNames[slot]);
}
