/*
 * Passes an active or a passive skill on to the sheet, which fills the labels that Bind has
 * connected.
 */
#include "Classes/Misc/SkillInfoBox/SkillInfoBox.h"

#include "Classes/BattleSystem/BattleCharacter.h"

void cSkillInfoBox::SetUp(const std::shared_ptr<const cBattleCharacter>& unit,
                          const std::shared_ptr<const cActiveSkill>& skill)
{
    // The attributes are read once, here, so a later change to the unit does not reach the open
    // box.
    if (unit && skill)
        _Sheet.Show(skill, {unit->GetStr(), unit->GetMag(), unit->GetMen()});
}

void cSkillInfoBox::SetUp(const std::shared_ptr<const cBattleCharacter>&,
                          const std::shared_ptr<const cPassiveSkill>& skill)
{
    if (skill)
        _Sheet.Show(skill);
}

void cSkillInfoBox::Bind(cLayoutBinder& layout)
{
    _Sheet.Bind(layout);
    layout.Button("OnCloseButtonClicked", [this] { Close(); });
}
