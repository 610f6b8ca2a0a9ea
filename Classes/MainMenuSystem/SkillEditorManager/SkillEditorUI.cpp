/*
 * Draws the skill editor: rows of two skills each, a sheet on the selected skill, and the offer to
 * learn or raise it. The manager fills the rows first and then calls SetSkillSelecting, which
 * picks a slot and refreshes. Presses are passed to the manager, which changes the skills
 * themselves; Refresh then reads them again, so the screen keeps no level or equipped state of its
 * own. _Selected points at a slot inside _Rows, and the sheet, the offer and the cursor follow it.
 */
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorUI.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorLevelUp.h"
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorManager.h"
#include "Classes/Misc/CharacterList/CharacterListCursor.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

namespace
{

constexpr engine::Color REFUSED_COLOR{255, 0, 0};
constexpr engine::Color AFFORDABLE_COLOR{0, 225, 244};

// Must keep the order of eSkillEditorUISlotType, because Bind matches names to rows by position.
// The names are also parts of the layout's own names: "PSkill" and "Left" make
// "_PSkillLeftIconSlot" and "OnPSkillLeftClicked".
constexpr const char* ROW_NAMES[] = {"PSkill", "Status", "SSkill", "USkill"};
constexpr const char* SIDE_NAMES[] = {"Left", "Right"};

const cLanguageManager& Language()
{
    return *cLanguageManager::Instance();
}

// Besides a full skill, one that has reached the last level in the level table counts: with a last
// level of 50, a skill at 50 is mastered. The test for a level above 0 keeps an unlearnt skill out
// even if the last level is 0.
bool IsMastered(const cSkill& skill)
{
    const auto lastLevel = static_cast<int>(QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID());
    return skill.IsFullLevel() || (skill.GetLevel() > 0 && skill.GetLevel() >= lastLevel);
}

}

// The slot must have been filled: with no active skill, the passive one is dereferenced without a
// check.
const cSkill& cSkillEditorUI::sSlot::GetSkill() const
{
    if (Active)
        return *Active;
    return *Passive;
}

std::string cSkillEditorUI::sSlot::GetName() const
{
    return Active ? Language().GetActiveSkillName(Active->GetActiveSkillData())
                  : Language().GetPassiveSkillName(Passive->GetPassiveSkillData());
}

// Gives the left slot if both were equipped, and null if neither is. The pointer leads into the
// row itself.
const cSkillEditorUI::sSlot* cSkillEditorUI::sRow::FindEquipped() const
{
    for (const sSlot& slot : Slots)
        if (slot.GetSkill().IsEquipped())
            return &slot;
    return nullptr;
}

std::shared_ptr<cSkillEditorUI> cSkillEditorUI::Create(cSkillEditorManager* manager)
{
    return LoadFor(&cSkillEditorUI::_Manager, manager);
}

void cSkillEditorUI::SetPSkillSlot(const PassiveSkillPtr& left, const PassiveSkillPtr& right)
{
    auto& slots = GetRow(eSkillEditorUISlotType::Passive).Slots;
    slots.front().Passive = left;
    slots.back().Passive = right;
}

void cSkillEditorUI::SetStatusSlot(const ActiveSkillPtr& left, const ActiveSkillPtr& right)
{
    SetActiveRow(eSkillEditorUISlotType::Status, left, right);
}

void cSkillEditorUI::SetSSkillSlot(const ActiveSkillPtr& left, const ActiveSkillPtr& right)
{
    SetActiveRow(eSkillEditorUISlotType::Super, left, right);
}

void cSkillEditorUI::SetUSkillSlot(const ActiveSkillPtr& left, const ActiveSkillPtr& right)
{
    SetActiveRow(eSkillEditorUISlotType::Ultimate, left, right);
}

void cSkillEditorUI::SetSkillSelecting(eSkillEditorUISlotType row)
{
    // A value outside the four rows, such as 0, keeps the earlier selection and never reaches
    // GetRow as a bad index.
    if (row >= eSkillEditorUISlotType::Passive && row <= eSkillEditorUISlotType::Ultimate)
    {
        const sSlot* equipped = GetRow(row).FindEquipped();
        // With nothing equipped in the row, the left skill is selected.
        Select(equipped ? *equipped : GetRow(row).Slots.front());
    }
    Refresh();
}

void cSkillEditorUI::onEnter()
{
    Layer::onEnter();
    _Purse.Refresh();
    // Following covers later changes of money only, which is why the labels are filled by Refresh
    // first.
    _Purse.FollowMoney();
}

void cSkillEditorUI::onExit()
{
    _Purse.StopFollowingMoney();
    Layer::onExit();
}

void cSkillEditorUI::Bind(cLayoutBinder& layout)
{
    _Purse.Bind(layout);
    _Sheet.Bind(layout);
    for (std::size_t index = 0; sRow & row : _Rows)
        BindRow(layout, ROW_NAMES[index++], row);
    layout.Member("_UpgradeButton", _UpgradeButton);
    layout.Member("_LearnButton", _LearnButton);
    layout.Member("_LevelPriceLabel", _LevelPriceLabel);
    layout.Member("_LearnPriceLabel", _LearnPriceLabel);
    layout.Member("_NotLearnableLabel", _NotLearnableLabel);
    layout.Member("_NotificationSlot", _NotificationSlot);
    layout.Button("OnCloseButtonClicked", [this] { _Manager->Close(); });
    layout.Button("OnUpgradeButtonClicked", this, &cSkillEditorUI::OnUpgradeButtonClicked);
}

void cSkillEditorUI::BindRow(cLayoutBinder& layout, const std::string& name, sRow& row)
{
    layout.Member("_Equiped" + name + "NameLabel", row.EquippedNameLabel);
    layout.Member("_Equiped" + name + "LevelLabel", row.EquippedLevelLabel);
    for (std::size_t side = 0; sSlot & slot : row.Slots)
    {
        const std::string slotName = name + SIDE_NAMES[side++];
        layout.Member("_" + slotName + "IconSlot", slot.IconSlot);
        layout.Member("_" + slotName + "SelectSlot", slot.SelectSlot);
        layout.Member("_" + slotName + "Equiped", slot.EquippedMark);
        layout.Member("_" + slotName + "EquipedBG", slot.EquippedBackground);
        // The callback holds a reference to the slot, so the slots must not move in memory while
        // the button exists.
        layout.Button("On" + slotName + "Clicked", [this, &slot] { OnSlotClicked(slot); });
    }
}

void cSkillEditorUI::OnLoaded()
{
    // One cursor serves all the slots; Refresh puts it into the selected one.
    _Cursor = cCharacterListCursor::Create();
}

cSkillEditorUI::sRow& cSkillEditorUI::GetRow(eSkillEditorUISlotType row)
{
    // The rows count from 1 and the indices from 0: Passive, 1, gives index 0 and Ultimate, 4,
    // gives index 3.
    return _Rows.at(static_cast<std::size_t>(row) - static_cast<std::size_t>(eSkillEditorUISlotType::Passive));
}

// These rows fill Active and the passive row fills Passive. Select, Equip and the others tell the
// two kinds of slot apart by whether Active is set.
void cSkillEditorUI::SetActiveRow(eSkillEditorUISlotType row, const ActiveSkillPtr& left, const ActiveSkillPtr& right)
{
    auto& slots = GetRow(row).Slots;
    slots.front().Active = left;
    slots.back().Active = right;
}

void cSkillEditorUI::Select(const sSlot& slot)
{
    if (slot.Active)
        SelectActiveSkill(slot);
    else
        SelectPassiveSkill(slot);
}

void cSkillEditorUI::SelectActiveSkill(const sSlot& slot)
{
    const auto character = _Manager->GetCharacter();
    // The sheet shows an active skill with the character's own values. Without a character, or if
    // the sheet does not show the skill, the earlier selection and its offer stay.
    if (!character || !_Sheet.Show(slot.Active, {character->GetStr(), character->GetMag(), character->GetMen()}))
        return;
    _Selected = &slot;
    ShowOffer();
}

void cSkillEditorUI::SelectPassiveSkill(const sSlot& slot)
{
    _Sheet.Show(slot.Passive);
    _Selected = &slot;
    ShowOffer();
}

void cSkillEditorUI::Refresh()
{
    _Purse.Refresh();
    for (const sRow& row : _Rows)
        ShowRow(row);
    if (!_Selected)
        return;
    // Selecting the same slot again redraws the sheet and the offer, whose level and price may
    // have changed since.
    Select(*_Selected);
    AddSelectedCursor(*_Selected);
}

void cSkillEditorUI::ShowRow(const sRow& row)
{
    for (const sSlot& slot : row.Slots)
    {
        const cSkill& skill = slot.GetSkill();
        FitImageIntoSlot(slot.IconSlot, skill.GetIconPath());
        if (!skill.IsLearnt())
            AddDisableCursor(slot);
        slot.EquippedMark->setVisible(skill.IsEquipped());
        slot.EquippedBackground->setVisible(skill.IsEquipped());
    }
    const sSlot* equipped = row.FindEquipped();
    row.EquippedNameLabel->setText(equipped ? equipped->GetName() : NO_VALUE_TEXT);
    row.EquippedLevelLabel->setText(equipped ? NumberText(equipped->GetSkill().GetLevel()) : NO_VALUE_TEXT);
}

void cSkillEditorUI::ShowOffer()
{
    // One of three states shows: a learnt skill has the upgrade button and its price, an unlearnt
    // one has the learn button and its price if the character is upgradable, and otherwise the
    // label that says it cannot be learnt.
    const bool isLearnt = _Selected->GetSkill().IsLearnt();
    _UpgradeButton->setVisible(isLearnt);
    _LevelPriceLabel->setVisible(isLearnt);
    _LearnButton->setVisible(!isLearnt && _IsUpgradable);
    _LearnPriceLabel->setVisible(!isLearnt && _IsUpgradable);
    _NotLearnableLabel->setVisible(!isLearnt && !_IsUpgradable);
    if (isLearnt)
        return ShowLevelPrice();
    _LearnPriceLabel->setText(_Selected->Active ? Language().GetActiveSkillLearnPrice(_Selected->Active)
                                                : Language().GetPassiveSkillLearnPrice(_Selected->Passive));
}

void cSkillEditorUI::ShowLevelPrice()
{
    const auto& active = _Selected->Active;
    const auto& passive = _Selected->Passive;
    const int price =
        active ? active->GetActiveSkillData()->GetLevelPrice() : passive->GetPassiveSkillData()->GetLevelPrice();
    const bool isAffordable = PlayerInfo().GetCoin() >= price;
    const bool isMastered = IsMastered(_Selected->GetSkill());
    const bool canRise = !isMastered && _Selected->GetSkill().IsUpgradable(PlayerInfo().GetTeamLevel());

    // A lack of coins goes before the other messages. Take a price of 80 and a skill held back by
    // the team level: with 50 coins the price shows in red, with 100 the message about the
    // required level does. A skill that can rise shows its price in either case.
    if (!isAffordable || canRise)
        _LevelPriceLabel->setText(active ? Language().GetActiveSkillLevelPrice(active)
                                         : Language().GetPassiveSkillLevelPrice(passive));
    else
        _LevelPriceLabel->setText(isMastered ? Language().GetSkillFullLevelMessage()
                                             : Language().GetSkillLevelRequireMessage());
    _LevelPriceLabel->setColor(isAffordable && canRise ? AFFORDABLE_COLOR : REFUSED_COLOR);
    _UpgradeButton->setEnabled(isAffordable && canRise);
}

void cSkillEditorUI::AddSelectedCursor(const sSlot& slot)
{
    AddIntoSlot(slot.SelectSlot, _Cursor);
}

void cSkillEditorUI::AddDisableCursor(const sSlot& slot)
{
    // The two pictures are independent: if one fails to load, the other is still added.
    for (const char* path : {"UI/CCB/skill_window_lock.png", "UI/CCB/skill_lock_icon.png"})
    {
        if (engine::Sprite* picture = engine::Sprite::load(path))
        {
            picture->setPosition(slot.IconSlot->contentSize().centre());
            slot.IconSlot->addChild(picture);
        }
    }
}

void cSkillEditorUI::OnSlotClicked(const sSlot& slot)
{
    Select(slot);
    // An unlearnt skill is only selected, which shows its offer, while a learnt one is equipped by
    // the same press. Refresh follows, so that the marks and the names match.
    if (slot.GetSkill().IsLearnt())
        Equip(slot);
    Refresh();
}

void cSkillEditorUI::OnUpgradeButtonClicked()
{
    if (!_Selected)
        return;
    const cSkill& skill = _Selected->GetSkill();
    // The manager returns no result, so success is read from the level: 3 before and 4 after
    // brings up the popup, while a refused payment leaves the level equal and shows none.
    const int levelBefore = skill.GetLevel();
    // The manager tells learning from raising by the skill's level, so only the kind of skill
    // matters here.
    if (_Selected->Active)
        _Manager->UpgradeActiveSkill(_Selected->Active->GetActiveSkillID());
    else
        _Manager->UpgradePassiveSkill(_Selected->Passive->GetPassiveSkillID());
    Refresh();
    if (skill.GetLevel() > levelBefore)
        ShowLevelUp(skill.GetLevel());
}

void cSkillEditorUI::Equip(const sSlot& slot) const
{
    if (slot.Active)
        _Manager->EquipActiveSkill(slot.Active->GetActiveSkillID());
    else
        _Manager->EquipPassiveSkill(slot.Passive->GetPassiveSkillID());
}

void cSkillEditorUI::ShowLevelUp(int level)
{
    // The popup is an extra: if its layout is missing or does not load, the level already gained
    // is not affected.
    if (!HasLayout("The skill's new level cannot be shown", cSkillEditorLevelUp::LayoutFile()))
        return;
    const auto popup = cSkillEditorLevelUp::Create();
    if (!popup)
        return;
    popup->SetLevel(level);
    // Removes a popup that is still showing from an earlier press, so that quick presses do not
    // pile them up.
    _NotificationSlot->removeAllChildren();
    _NotificationSlot->addChild(popup.get());
}
