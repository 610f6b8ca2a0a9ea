/*
 * Declares the barrack page and the interface through which it reports to its owner. The owner
 * implements IBarrackCharacterListManager, passes itself to Create, and fills the page through the
 * setters. Shared list behaviour comes from the cCharacterRoster base.
 */
#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Misc/CharacterList/CharacterRoster.h"

// Declarations suffice here because the types appear only behind pointers. Turning a cActiveSkill
// or cPassiveSkill into a cSkill needs the full definitions, which the source file includes.
class cActiveSkill;
class cPassiveSkill;
class cSkill;
class cWeapon;

/// What the buttons of a cBarrackCharacterListUI ask of its owner; most concern the selected character.
class IBarrackCharacterListManager
{
public:
    virtual ~IBarrackCharacterListManager() = default;

    virtual void Cure() = 0;
    virtual void Fire() = 0;
    virtual void SwitchFavorite() = 0;
    virtual void ShowWeaponEditor() = 0;
    virtual void ShowSkillEditor() = 0;
    // The close button calls this with false.
    virtual void SetIsActive(bool isActive) = 0;
};

/// The company's roster in the main menu, where the player looks after each character.
class cBarrackCharacterListUI : public cLayoutScreen<cBarrackCharacterListUI, cCharacterRoster>
{
public:
    static constexpr auto CLASS_NAME = "cBarrackCharacterListUI";

    // The page keeps only a plain pointer to the manager, so the manager has to outlive it or at
    // least its last click.
    static std::shared_ptr<cBarrackCharacterListUI> Create(IBarrackCharacterListManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void SetRank(eRank rank);
    void SetIsFavorite(bool isFavorite);
    void SetIsEnableFavoriteButton(bool isEnabled);

    // An empty pointer clears the slot.
    void SetWeapon(const std::shared_ptr<const cWeapon>& weapon);
    void SetPSkill(const std::shared_ptr<const cPassiveSkill>& skill);
    void SetStatus(const std::shared_ptr<const cActiveSkill>& skill);
    void SetSSkill(const std::shared_ptr<const cActiveSkill>& skill);
    void SetUSkill(const std::shared_ptr<const cActiveSkill>& skill);

    /// The team level.
    std::shared_ptr<engine::Label> _LevelLabel;

private:
    /// The nodes that show one equipped skill.
    struct sSkillSlot
    {
        void Bind(cLayoutBinder& layout, const std::string& prefix);
        // Const because it changes the nodes and not the pointers to them. The skill is only read
        // during the call, and null shows an empty slot.
        void Show(const cSkill* skill) const;

        std::shared_ptr<engine::Layer> Slot;
        std::shared_ptr<engine::Label> LevelLabel;
        // Hidden while the slot is empty, unlike the label, which then shows "--".
        std::shared_ptr<engine::Sprite> LevelBacking;
    };

    void Bind(cLayoutBinder& layout) override;
    // Passes the end of loading on to the roster part, which has its own work to do then.
    void OnLoaded() override { OnRosterLoaded(); }

    void OnCureButtonClicked();
    void OnFireButtonClicked();
    void OnFavoriteButtonClicked();
    void OnCloseButtonClicked();
    void OnWeaponButtonClicked();
    void OnSkillButtonClicked();

    std::shared_ptr<engine::Layer> _RankLayer;
    std::shared_ptr<engine::Sprite> _FavoriteIcon;
    std::shared_ptr<engine::ControlButton> _FavoriteOnButton;
    std::shared_ptr<engine::ControlButton> _FavoriteOffButton;
    std::shared_ptr<engine::Layer> _WeaponSlot;
    std::shared_ptr<engine::Label> _WeaponLevelLabel;
    // Each of these is bound under its own member name as the prefix.
    sSkillSlot _PSkill;
    sSkillSlot _Status;
    sSkillSlot _SSkill;
    sSkillSlot _USkill;
    // Not owned. Every click handler checks it for null before use.
    IBarrackCharacterListManager* _Manager = nullptr;
};

using cBarrackCharacterListUILoader = cLayoutLoader<cBarrackCharacterListUI>;
