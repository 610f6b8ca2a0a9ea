#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cCharacterIcon;

/// A character waiting in the set-up screen's list, tagged with its ID and dimmed while its class has no place left.
class cBattleSetupCharacterBox : public cLayoutScreen<cBattleSetupCharacterBox>
{
public:
    static constexpr auto CLASS_NAME = "cBattleSetupCharacterBox";

    void SetIcon(const std::shared_ptr<cCharacterIcon>& icon);
    bool GetIsEnable() const { return !_DisableMask->isVisible(); }
    void SetIsEnable(bool isEnabled) { _DisableMask->setVisible(!isEnabled); }
    void SetNameLabel(const std::string& text) { _NameLabel->setText(text); }
    void SetClassNameLabel(const std::string& text) { _ClassNameLabel->setText(text); }

private:
    void Bind(cLayoutBinder& layout) override;

    std::shared_ptr<engine::Layer> _IconSlot;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _ClassNameLabel;
    std::shared_ptr<engine::Layer> _ClassIconSlot;
    std::shared_ptr<engine::ColorLayer> _DisableMask;
};

using cBattleSetupCharacterBoxLoader = cLayoutLoader<cBattleSetupCharacterBox>;
