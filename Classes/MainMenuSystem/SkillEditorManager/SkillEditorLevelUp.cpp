/*
 * Fills the popup from the new level alone, taking the old one as one below it: 5 shows 4 and 5.
 */
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorLevelUp.h"

#include "Classes/Misc/Layout/NumberText.h"

void cSkillEditorLevelUp::SetLevel(int level)
{
    _LastLevelLabel->setText(NumberText(level - 1));
    _CurrentLevelLabel->setText(NumberText(level));
}

void cSkillEditorLevelUp::Bind(cLayoutBinder& layout)
{
    layout.Member("_CurrentLevelLabel", _CurrentLevelLabel);
    layout.Member("_LastLevelLabel", _LastLevelLabel);
}
