#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// Shows a skill's old and new level for a moment, and removes itself.
class cSkillEditorLevelUp : public cLayoutScreen<cSkillEditorLevelUp>
{
public:
    static constexpr auto CLASS_NAME = "cSkillEditorLevelUp";

    void SetLevel(int level);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override { CloseAfterTimeline("Default"); }

    std::shared_ptr<engine::Label> _CurrentLevelLabel;
    std::shared_ptr<engine::Label> _LastLevelLabel;
};

using cSkillEditorLevelUpLoader = cLayoutLoader<cSkillEditorLevelUp>;
