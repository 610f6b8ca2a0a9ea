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
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

namespace
{

constexpr engine::Color REFUSED_COLOR{255, 0, 0};
constexpr engine::Color AFFORDABLE_COLOR{0, 225, 244};

constexpr const char* ROW_NAMES[] = {"PSkill", "Status", "SSkill", "USkill"};
constexpr const char* SIDE_NAMES[] = {"Left", "Right"};

const cLanguageManager& Language()
{
    return *cLanguageManager::Instance();
}

bool IsMastered(const cSkill& skill)
{
    const auto lastLevel = static_cast<int>(QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID());
    return skill.IsFullLevel() || (skill.GetLevel() > 0 && skill.GetLevel() >= lastLevel);
}

}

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

bool cSkillEditorUI::SetSkills(const cCharacter& character)
{
    const auto fill = [](sRow& row, auto sSlot::*kind, const auto& skills) {
        if (skills.size() != row.Slots.size())
            return false;
        row.Slots.front().*kind = skills.front();
        row.Slots.back().*kind = skills.back();
        return true;
    };
    return fill(_Rows[0], &sSlot::Passive, character.GetPassiveSkill()) &&
           fill(_Rows[1], &sSlot::Active, character.GetActiveSkill(eActiveSkillType::Status)) &&
           fill(_Rows[2], &sSlot::Active, character.GetActiveSkill(eActiveSkillType::Super)) &&
           fill(_Rows[3], &sSlot::Active, character.GetActiveSkill(eActiveSkillType::Ultimate));
}

void cSkillEditorUI::SetSkillSelecting(eSkillEditorUISlotType row)
{
    const auto index = static_cast<std::size_t>(row) - static_cast<std::size_t>(eSkillEditorUISlotType::Passive);
    if (index < _Rows.size())
    {
        const sSlot* equipped = _Rows[index].FindEquipped();
        _Selected = equipped ? equipped : &_Rows[index].Slots.front();
    }
    Refresh();
}

void cSkillEditorUI::onEnter()
{
    Layer::onEnter();
    _Purse.Refresh();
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
        layout.Button("On" + slotName + "Clicked", [this, &slot] { OnSlotClicked(slot); });
    }
}

void cSkillEditorUI::OnLoaded()
{
    _Cursor = cCharacterListCursor::Create();
}

void cSkillEditorUI::Refresh()
{
    _Purse.Refresh();
    for (const sRow& row : _Rows)
        ShowRow(row);
    if (_Selected)
        ShowSelectedSkill();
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

void cSkillEditorUI::ShowSelectedSkill()
{
    AddSelectedCursor(*_Selected);
    if (_Selected->Passive)
        _Sheet.Show(_Selected->Passive);
    else if (const auto character = _Manager->GetCharacter())
        _Sheet.Show(_Selected->Active, {character->GetStr(), character->GetMag(), character->GetMen()});

    const bool isLearnt = _Selected->GetSkill().IsLearnt();
    _UpgradeButton->setVisible(isLearnt);
    _LevelPriceLabel->setVisible(isLearnt);
    _LearnButton->setVisible(!isLearnt && _IsUpgradable);
    _LearnPriceLabel->setVisible(!isLearnt && _IsUpgradable);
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
    _Selected = &slot;
    if (slot.GetSkill().IsLearnt())
        EquipSelected();
    Refresh();
}

void cSkillEditorUI::OnUpgradeButtonClicked()
{
    if (!_Selected)
        return;
    const cSkill& skill = _Selected->GetSkill();
    const int levelBefore = skill.GetLevel();
    if (_Selected->Active)
        _Manager->UpgradeActiveSkill(_Selected->Active->GetActiveSkillID());
    else
        _Manager->UpgradePassiveSkill(_Selected->Passive->GetPassiveSkillID());
    EquipSelected();
    Refresh();

    if (const auto popup = skill.GetLevel() > levelBefore ? cSkillEditorLevelUp::Create() : nullptr)
    {
        popup->SetLevel(skill.GetLevel());
        _NotificationSlot->removeAllChildren();
        _NotificationSlot->addChild(popup.get());
    }
}

void cSkillEditorUI::EquipSelected() const
{
    if (_Selected->Active)
        _Manager->EquipActiveSkill(_Selected->Active->GetActiveSkillID());
    else
        _Manager->EquipPassiveSkill(_Selected->Passive->GetPassiveSkillID());
}
