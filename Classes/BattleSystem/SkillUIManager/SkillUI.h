#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

namespace engine
{
class Sprite;
}
class cBattleUIManager;
class cSkillUIManager;

inline constexpr char SELECT_CURSOR[] = "UI/CCB/battle_skill_icon_on.png";
inline constexpr char ARROW_CCB_FILE[] = "UI/CCB/SkillArrow.ccbi";

/// The panel that offers the acting unit's skills and shows what the chosen one would do to the target.
class cSkillUI : public cLayoutScreen<cSkillUI>
{
public:
    static constexpr auto CLASS_NAME = "cSkillUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/SkillUI.ccbi";

    cSkillUI();

    static std::shared_ptr<cSkillUI> Create(cSkillUIManager* manager, std::weak_ptr<cBattleUIManager> hud);

    /// The first skill added that can reach the target becomes the chosen one.
    void AddSkill(unsigned skillID, const QVLib::cBasicString& iconPath, unsigned slot, bool isTargetable);
    void ClearSkill();

    void SetPowerLabel(int power);
    void SetHitRateLabel(float rate);
    void SetCriticalRateLabel(float rate);
    void SetIsHealing(bool isHealing);
    void SetSkillName(const QVLib::cBasicString& name);
    void SetBuffLabel(const QVLib::cBasicString& text);
    void SetWarningLabel(const QVLib::cBasicString& text);
    void SetIsSelfTargetBuff(bool isSelf);
    /// Shows the prediction while the button is enabled, and the warning while it is not.
    void SetOkButtonEnable(bool isEnabled);
    /// The plate of skills and prediction along the bottom of the display.
    const engine::Node* GetPanel() const { return _Panel.get(); }

private:
    static constexpr std::size_t SLOT_COUNT = 4;

    template <class T>
    using PerSlot = std::array<std::shared_ptr<T>, SLOT_COUNT>;

    void Bind(cLayoutBinder& layout) override;
    void BindButtons(cLayoutBinder& layout);
    void ChooseSlot(unsigned slot);
    void RemoveMarks();
    void TellHUD(void (cBattleUIManager::*action)()) const;

    cSkillUIManager* _Manager = nullptr;
    std::weak_ptr<cBattleUIManager> _BattleUIManager;
    std::shared_ptr<engine::Node> _Panel;
    std::shared_ptr<engine::ControlButton> _OKButton;
    PerSlot<engine::Layer> _SkillIconSlots;
    PerSlot<engine::ControlButton> _SkillButtons;
    PerSlot<engine::Sprite> _SkillDisables;
    PerSlot<engine::Layer> _ArrowSlots;
    std::array<unsigned, SLOT_COUNT> _SkillIDs{};
    std::shared_ptr<engine::Sprite> _Cursor;
    std::shared_ptr<engine::Label> _PowerLabel;
    std::shared_ptr<engine::Label> _HitRateLabel;
    std::shared_ptr<engine::Label> _CriticalRateLabel;
    std::shared_ptr<engine::Sprite> _AttackSprite;
    std::shared_ptr<engine::Sprite> _HealSprite;
    std::shared_ptr<engine::Layer> _SkillInfoLayer;
    std::shared_ptr<engine::Label> _WarningLabel;
    std::shared_ptr<engine::Label> _BuffLabel;
    std::shared_ptr<engine::Label> _SkillNameLabel;
    std::shared_ptr<engine::Sprite> _SelfBuffIcon;
    std::shared_ptr<engine::Sprite> _NonSelfBuffIcon;
    std::shared_ptr<engine::Layer> _Arrow;
};

using cSkillUILoader = cLayoutLoader<cSkillUI>;
