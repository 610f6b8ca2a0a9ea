#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cActiveSkill;
class cBattleCharacter;
class cPassiveSkill;
class cSkill;
class cSkillData;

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
    void OnCloseButtonClicked();

    void ShowDescription(const cSkill& skill, const cSkillData& data);

    std::shared_ptr<engine::Label> _SkillNameLabel;
    std::shared_ptr<engine::Label> _HitTypeLabel;
    std::shared_ptr<engine::Label> _RangeLabel;
    std::shared_ptr<engine::Label> _DescLabel;
    std::shared_ptr<engine::Label> _EffectLabel;
    std::shared_ptr<engine::Label> _EffectRangeLabel;
    std::shared_ptr<engine::Label> _HitRangeLabel;
    std::shared_ptr<engine::Label> _HitPowerLabel;
    std::shared_ptr<engine::Label> _SkillLevelLabel;
    std::shared_ptr<engine::Layer> _HitTypeSlot;
    std::shared_ptr<engine::Label> _MaxLevelLabel;
};

using cSkillInfoBoxLoader = cLayoutLoader<cSkillInfoBox>;
