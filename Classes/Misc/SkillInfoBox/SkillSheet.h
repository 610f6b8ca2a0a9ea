#pragma once

#include "Classes/Misc/Layout/LayoutBinder.h"

namespace engine
{
class Label;
}

class cActiveSkill;
class cPassiveSkill;
class cSkill;
class cSkillData;

/// The labels of a screen that describe one skill.
class cSkillSheet
{
public:
    /// The attributes from which a skill draws its power.
    struct sWielder
    {
        int Str;
        int Mag;
        int Men;
    };

    void Bind(cLayoutBinder& layout);

    /// False, with the sheet half filled, for a skill whose kind of hit is unknown.
    bool Show(const std::shared_ptr<const cActiveSkill>& skill, const sWielder& wielder);
    void Show(const std::shared_ptr<const cPassiveSkill>& skill);

private:
    void ShowDescription(const cSkill& skill, const cSkillData& data);

    std::shared_ptr<engine::Label> _SkillNameLabel;
    std::shared_ptr<engine::Label> _SkillLevelLabel;
    std::shared_ptr<engine::Label> _MaxLevelLabel;
    std::shared_ptr<engine::Label> _HitTypeLabel;
    std::shared_ptr<engine::Label> _RangeLabel;
    std::shared_ptr<engine::Label> _HitRangeLabel;
    std::shared_ptr<engine::Label> _HitPowerLabel;
    std::shared_ptr<engine::Label> _DescLabel;
    std::shared_ptr<engine::Label> _EffectLabel;
    std::shared_ptr<engine::Label> _EffectRangeLabel;
    std::shared_ptr<engine::Layer> _HitTypeSlot;
};
