#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Classes/Misc/SkillInfoBox/SkillSheet.h"

class cBattleCharacter;

/// The popup that explains one skill of a battle unit.
class cSkillInfoBox : public cLayoutScreen<cSkillInfoBox>
{
public:
    static constexpr auto CLASS_NAME = "cSkillInfoBox";

    /// The power shown is what the skill has in this unit's hands.
    void SetUp(const std::shared_ptr<const cBattleCharacter>& unit, const std::shared_ptr<const cActiveSkill>& skill);
    void SetUp(const std::shared_ptr<const cBattleCharacter>& unit, const std::shared_ptr<const cPassiveSkill>& skill);

private:
    void Bind(cLayoutBinder& layout) override;

    cSkillSheet _Sheet;
};

using cSkillInfoBoxLoader = cLayoutLoader<cSkillInfoBox>;
