#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Classes/Misc/SkillInfoBox/SkillSheet.h"

class cCharacter;
class cSkillEditorManager;
enum class eSkillEditorUISlotType;

/// Shows a character's four pairs of skills, and the selected one with the price of its next level.
class cSkillEditorUI : public cLayoutScreen<cSkillEditorUI>
{
public:
    static constexpr auto CLASS_NAME = "cSkillEditorUI";

    static std::shared_ptr<cSkillEditorUI> Create(cSkillEditorManager* manager);

    /// Fills the four rows. False when the character does not have two skills for each.
    bool SetSkills(const cCharacter& character);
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
        std::shared_ptr<cActiveSkill> Active;
        std::shared_ptr<cPassiveSkill> Passive;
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

    void Refresh();
    void ShowRow(const sRow& row);
    void ShowSelectedSkill();
    void ShowLevelPrice();
    void AddSelectedCursor(const sSlot& slot);
    static void AddDisableCursor(const sSlot& slot);

    void OnSlotClicked(const sSlot& slot);
    void OnUpgradeButtonClicked();
    void EquipSelected() const;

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
    std::shared_ptr<engine::Layer> _NotificationSlot;
};

using cSkillEditorUILoader = cLayoutLoader<cSkillEditorUI>;
