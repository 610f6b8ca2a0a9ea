/*
 * Declares a screen that holds what is displayed but makes no decisions: the manager fills it
 * through the setters and the item methods, and the screen reports taps and scrolls back. The grid
 * entries are kept twice, in the scroll view for display and in a map for lookup, and the item
 * methods keep the two in step.
 */
#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"

class cBatchDeleteCharacterManager;
class cBatchDeleteScrollView;
class cCharacter;
class cCharacterItemUI;

/// The dismissal screen: the roster as a grid, the last tapped character, and what those marked will fetch.
class cBatchDeleteCharacterUI : public cLayoutScreen<cBatchDeleteCharacterUI>
{
public:
    static constexpr auto CLASS_NAME = "cBatchDeleteCharacterUI";

    static std::shared_ptr<cBatchDeleteCharacterUI> Create(cBatchDeleteCharacterManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    /// An empty pointer blanks the panel.
    void SetCharacter(const std::shared_ptr<const cCharacter>& character);
    void SetCharacterCount(int count);
    void SetSelectedCharacterCount(int count);
    void SetCoin(int coins);
    // The manager allows confirming only while at least one character is marked.
    void SetIsEnableConfirm(bool isEnabled) { _ConfirmButton->setEnabled(isEnabled); }

    void AddItem(unsigned characterID, const std::shared_ptr<cCharacterItemUI>& item);
    std::shared_ptr<cCharacterItemUI> GetItem(unsigned characterID) const;
    void RemoveItem(unsigned characterID);
    void RemoveAllItem();
    /// Shows the top of the grid.
    void TuneOffset();

    // Rereads the purse alone; the manager calls it after paying for a dismissal.
    void Refresh() { _Purse.Refresh(); }

    void onEnter() override;
    void onExit() override;

private:
    /// The passive, status, super and ultimate skill.
    static constexpr int SKILL_COUNT = 4;

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    void ClearCharacter();
    void ShowSkills(const cCharacter& character);
    void OnSkillClicked(int slot);

    // Not owned. It must outlive the screen, whose button and scroll handlers use it without a
    // check.
    cBatchDeleteCharacterManager* _Manager = nullptr;
    cPurseLabels _Purse;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _ClassTypeLabel;
    std::shared_ptr<engine::Layer> _ClassSlot;
    std::shared_ptr<engine::Layer> _RankSlot;
    // Filled in the order of ATTRIBUTE_MEMBERS in the .cpp, which has one entry for each place.
    std::array<std::shared_ptr<engine::Label>, 6> _AttributeLabels;
    std::array<std::shared_ptr<engine::Layer>, SKILL_COUNT> _SkillSlots;
    // Set by ShowSkills at the same index as _SkillSlots and read when a slot is tapped.
    std::array<std::string, SKILL_COUNT> _SkillNames;
    std::shared_ptr<engine::Label> _SkillNameLabel;
    std::shared_ptr<engine::Node> _SkillFrame;

    std::shared_ptr<engine::Label> _CharacterCountLabel;
    std::shared_ptr<engine::Label> _SelectedCountLabel;
    std::shared_ptr<engine::Label> _CoinPriceLabel;
    std::shared_ptr<engine::ControlButton> _ConfirmButton;
    std::shared_ptr<cBatchDeleteScrollView> _Scrollview;
    // Keyed by character ID; holds the entries that stand in _Scrollview.
    QVLib::cHashMap<unsigned, std::shared_ptr<cCharacterItemUI>> _Items;
};

using cBatchDeleteCharacterUILoader = cLayoutLoader<cBatchDeleteCharacterUI>;
