#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Classes/Misc/SkillInfoBox/SkillSheet.h"

class cSkillEditorManager;
enum class eSkillEditorUISlotType;

/// Shows a character's four pairs of skills, and the selected one with the price of its next level.
class cSkillEditorUI : public cLayoutScreen<cSkillEditorUI>
{
public:
    static constexpr auto CLASS_NAME = "cSkillEditorUI";

    using ActiveSkillPtr = std::shared_ptr<const cActiveSkill>;
    using PassiveSkillPtr = std::shared_ptr<const cPassiveSkill>;

    static std::shared_ptr<cSkillEditorUI> Create(cSkillEditorManager* manager);

    // Each gives a row its two skills. All four rows need theirs before a skill is selected.
    void SetPSkillSlot(const PassiveSkillPtr& left, const PassiveSkillPtr& right);
    void SetStatusSlot(const ActiveSkillPtr& left, const ActiveSkillPtr& right);
    void SetSSkillSlot(const ActiveSkillPtr& left, const ActiveSkillPtr& right);
    void SetUSkillSlot(const ActiveSkillPtr& left, const ActiveSkillPtr& right);

    /// Whether skills that are not learnt yet are offered.
    void SetIsUpgradable(bool isUpgradable) { _IsUpgradable = isUpgradable; }
    /// Selects the row's equipped skill, or its first.
    void SetSkillSelecting(eSkillEditorUISlotType row);

    void onEnter() override;
    void onExit() override;

private:
    /// The place of one skill, which is either active or passive.
    struct sSlot
    {
        ActiveSkillPtr Active;
        PassiveSkillPtr Passive;
        std::shared_ptr<engine::Layer> IconSlot;
        std::shared_ptr<engine::Layer> SelectSlot;
        std::shared_ptr<engine::Node> EquippedMark;
        std::shared_ptr<engine::Node> EquippedBackground;

        const cSkill& GetSkill() const;
        std::string GetName() const;
    };

    struct sRow
    {
        std::array<sSlot, 2> Slots;
        std::shared_ptr<engine::Label> EquippedNameLabel;
        std::shared_ptr<engine::Label> EquippedLevelLabel;

        /// Null when neither is.
        const sSlot* FindEquipped() const;
    };

    void Bind(cLayoutBinder& layout) override;
    void BindRow(cLayoutBinder& layout, const std::string& name, sRow& row);
    void OnLoaded() override;

    sRow& GetRow(eSkillEditorUISlotType row);
    void SetActiveRow(eSkillEditorUISlotType row, const ActiveSkillPtr& left, const ActiveSkillPtr& right);

    // Each describes the slot's skill and offers its next level.
    void Select(const sSlot& slot);
    void SelectActiveSkill(const sSlot& slot);
    void SelectPassiveSkill(const sSlot& slot);

    void Refresh();
    void ShowRow(const sRow& row);
    void ShowOffer();
    void ShowLevelPrice();
    void AddSelectedCursor(const sSlot& slot);
    static void AddDisableCursor(const sSlot& slot);

    void OnSlotClicked(const sSlot& slot);
    void OnUpgradeButtonClicked();
    void Equip(const sSlot& slot) const;
    void ShowLevelUp(int level);

    cSkillEditorManager* _Manager = nullptr;
    cPurseLabels _Purse;
    /// In the order of eSkillEditorUISlotType.
    std::array<sRow, 4> _Rows;
    const sSlot* _Selected = nullptr;
    bool _IsUpgradable = true;

    cSkillSheet _Sheet;
    std::shared_ptr<engine::Node> _Cursor;
    std::shared_ptr<engine::ControlButton> _UpgradeButton;
    std::shared_ptr<engine::ControlButton> _LearnButton;
    std::shared_ptr<engine::Label> _LevelPriceLabel;
    std::shared_ptr<engine::Label> _LearnPriceLabel;
    std::shared_ptr<engine::Label> _NotLearnableLabel;
    std::shared_ptr<engine::Layer> _NotificationSlot;
};

using cSkillEditorUILoader = cLayoutLoader<cSkillEditorUI>;
