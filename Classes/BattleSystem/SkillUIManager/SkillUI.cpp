/*
 * Draws four skill slots and the prediction for the chosen skill, and passes presses on: OK and
 * the choice of a slot go to the skill manager, the other buttons to the battle HUD. AddSkill
 * fills a slot and may choose it; ChooseSlot moves the cursor and arrow there and reports the
 * slot's skill ID, and the manager answers through the setters. The cursor's parent doubles as the
 * record of whether anything is chosen. ClearSkill therefore has to run between two units, or the
 * second would get no default choice.
 */
#include "Classes/BattleSystem/SkillUIManager/SkillUI.h"

#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/SkillUIManager/SkillUIManager.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"

namespace
{

// The cast drops the fraction instead of rounding, so a rate of 0.755 reads 75%.
QVLib::cBasicString GetRateText(float rate)
{
    return QVLib::MakeFormatString("%d%%", static_cast<int>(rate * 100.0f));
}

}

cSkillUI::cSkillUI()
    : _Cursor(WrapEngineObject(engine::Sprite::load(SELECT_CURSOR))),
      _Arrow(std::dynamic_pointer_cast<engine::Layer>(ReadLayoutFile(ARROW_CCB_FILE, CreateNodeLoaderLibrary())))
{
    // A cursor that failed to load is passed over here, and Create then rejects the whole screen.
    if (_Cursor)
        _Cursor->setIgnoresAnchor(true);
}

// Returns null if the layout, the cursor or the arrow is missing. A screen that gets out of here
// has both marks, which is why the other methods use them without a check.
std::shared_ptr<cSkillUI> cSkillUI::Create(cSkillUIManager* manager, std::weak_ptr<cBattleUIManager> hud)
{
    const auto screen = LoadFor(&cSkillUI::_Manager, manager, eLayoutArea::Visible);
    if (!screen || !screen->_Cursor || !screen->_Arrow)
        return nullptr;
    screen->_BattleUIManager = std::move(hud);
    screen->setPosition(engine::director().visibleOrigin());
    return screen;
}

void cSkillUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_Panel", _Panel);
    layout.Member("_OKButton", _OKButton);
    layout.Members("_SkillIconSlot%d", _SkillIconSlots, 1);
    layout.Members("_SkillButton%d", _SkillButtons, 1);
    layout.Members("_SkillDisable%d", _SkillDisables, 1);
    layout.Members("_ArrowSlot%d", _ArrowSlots, 1);
    layout.Member("_PowerLabel", _PowerLabel);
    layout.Member("_HitRateLabel", _HitRateLabel);
    layout.Member("_CriticalRateLabel", _CriticalRateLabel);
    layout.Member("_AttackSprite", _AttackSprite);
    layout.Member("_HealSprite", _HealSprite);
    layout.Member("_SkillInfoLayer", _SkillInfoLayer);
    layout.Member("_WarningLabel", _WarningLabel);
    layout.Member("_BuffLabel", _BuffLabel);
    layout.Member("_SkillNameLabel", _SkillNameLabel);
    layout.Member("_SelfBuffIcon", _SelfBuffIcon);
    layout.Member("_NonSelfBuffIcon", _NonSelfBuffIcon);
    BindButtons(layout);
}

void cSkillUI::BindButtons(cLayoutBinder& layout)
{
    layout.Button("OnOKButtonClicked", [this] { _Manager->OnOK(); });
    layout.Buttons("OnSkill%dClicked", SLOT_COUNT, 1, [this](int slot) { ChooseSlot(slot); });
    layout.Button("OnTurnOverClicked", [this] { TellHUD(&cBattleUIManager::OnTurnOver); });
    layout.Button("OnBackClicked", [this] { TellHUD(&cBattleUIManager::OnBack); });
    layout.Button("OnBattleInfoButtonClicked", [this] { TellHUD(&cBattleUIManager::OnBattleInfo); });
}

// The HUD is held weakly: the lock keeps it alive during the call, and a press that comes after it
// has gone does nothing.
void cSkillUI::TellHUD(void (cBattleUIManager::*action)()) const
{
    if (const auto hud = _BattleUIManager.lock())
        std::invoke(action, *hud);
}

void cSkillUI::AddSkill(unsigned skillID, const QVLib::cBasicString& iconPath, unsigned slot, bool isTargetable)
{
    // A slot number of 4 or more, or an icon that could not be fitted, ends the call before the
    // button is enabled or an ID is stored.
    if (slot >= SLOT_COUNT || !FitImageIntoSlot(_SkillIconSlots[slot], iconPath))
        return;

    _SkillButtons[slot]->setEnabled(true);
    // The ID must be stored before ChooseSlot runs, because that reads it back from the array to
    // tell the manager.
    _SkillIDs[slot] = skillID;
    // If slots 0 and 2 can both reach the target, slot 0 takes the cursor, and slot 2 then finds
    // it attached and leaves the choice alone.
    if (isTargetable && !_Cursor->parent())
        ChooseSlot(slot);
    // The overlay marks a skill that cannot be used, but its button stays enabled, so the player
    // can still pick it and read the reason.
    _SkillDisables[slot]->setVisible(!isTargetable);
}

void cSkillUI::ChooseSlot(unsigned slot)
{
    // One cursor and one arrow serve all the slots, so they have to leave the old slot before they
    // join the new one.
    RemoveMarks();
    _SkillButtons[slot]->addChild(_Cursor.get());
    _ArrowSlots[slot]->addChild(_Arrow.get());
    _Manager->OnSkill(_SkillIDs[slot]);
}

void cSkillUI::RemoveMarks()
{
    _Cursor->removeFromParent();
    _Arrow->removeFromParent(false);
}

void cSkillUI::ClearSkill()
{
    RemoveMarks();
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
    {
        _SkillIconSlots[slot]->removeAllChildren();
        _SkillButtons[slot]->setEnabled(false);
        _SkillDisables[slot]->setVisible(false);
    }
    _SkillIDs = {};
}

void cSkillUI::SetPowerLabel(int power)
{
    _PowerLabel->setText(NumberText(power));
}

void cSkillUI::SetHitRateLabel(float rate)
{
    _HitRateLabel->setText(GetRateText(rate));
}

void cSkillUI::SetCriticalRateLabel(float rate)
{
    _CriticalRateLabel->setText(GetRateText(rate));
}

void cSkillUI::SetIsHealing(bool isHealing)
{
    _AttackSprite->setVisible(!isHealing);
    _HealSprite->setVisible(isHealing);
    // Replaces the number that SetCriticalRateLabel wrote, so for a healing skill this setter has
    // to be called after that one.
    if (isHealing)
        _CriticalRateLabel->setText(NO_VALUE_TEXT);
}

void cSkillUI::SetSkillName(const QVLib::cBasicString& name)
{
    _SkillNameLabel->setText(name);
}

void cSkillUI::SetBuffLabel(const QVLib::cBasicString& text)
{
    _BuffLabel->setText(text);
}

void cSkillUI::SetWarningLabel(const QVLib::cBasicString& text)
{
    _WarningLabel->setText(text);
}

void cSkillUI::SetIsSelfTargetBuff(bool isSelf)
{
    _SelfBuffIcon->setVisible(isSelf);
    _NonSelfBuffIcon->setVisible(!isSelf);
}

void cSkillUI::SetOkButtonEnable(bool isEnabled)
{
    _OKButton->setEnabled(isEnabled);
    _SkillInfoLayer->setVisible(isEnabled);
    _WarningLabel->setVisible(!isEnabled);
}
