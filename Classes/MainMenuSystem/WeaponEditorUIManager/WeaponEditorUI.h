/*
 * Holds the state behind the editor: two panels of the same shape, the list of spare weapons, the
 * selected ID and the weapon to compare with. The base class drives the loading through the Bind
 * and OnLoaded overrides, and the nodes they fill must exist before a refresh method runs. The
 * public refresh methods let the manager push changes in, and the buttons call back to it.
 */
#pragma once

#include "Classes/Misc/WeaponInfoBox/WeaponFacts.h"
#include "Engine/Scene/Sprite.h"

class cUnequipableAnimation;
class cWeaponEditorUIManager;
class cWeaponListUI;

/// Compares a character's weapon with a spare one from the list below, and equips or discards that.
class cWeaponEditorUI : public cLayoutScreen<cWeaponEditorUI>
{
public:
    static constexpr auto CLASS_NAME = "cWeaponEditorUI";

    using WeaponPtr = std::shared_ptr<const cWeapon>;

    static std::shared_ptr<cWeaponEditorUI> Create(cWeaponEditorUIManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);
    /// The order of the list: new weapons, then legendary ones, then by level, grade and age.
    static std::function<bool(const WeaponPtr&, const WeaponPtr&)> GetSortHandler();

    void onEnter() override;
    void onExit() override;

    void FirstWeapon(unsigned weaponID);
    void SelectWeapon(unsigned weaponID);
    // An empty weapon leaves the panel and the comparison weapon unchanged, unlike
    // RefreshSelectedWeaponInfo.
    void RefreshEquipedWeaponInfo(const WeaponPtr& weapon);
    /// An empty weapon hides the panel.
    void RefreshSelectedWeaponInfo(const WeaponPtr& weapon);

private:
    /// What the equipped and the selected weapon's panels have in common.
    struct sPanel
    {
        void Show(const cWeapon& weapon);
        // Takes a pointer, where Show takes a reference, because an empty weapon is allowed and
        // clears both icons.
        void ShowClassTypeIcons(const WeaponPtr& weapon);

        std::shared_ptr<engine::Layer> NameSlot;
        std::shared_ptr<engine::Label> NameLabel;
        cWeaponValueLabels ValueLabels;
        std::shared_ptr<engine::Layer> AttackTypeSlot;
        std::shared_ptr<engine::Label> RangeLabel;
        std::shared_ptr<engine::Layer> GeneralIconSlot;
        std::shared_ptr<engine::Layer> TypeIconSlot;
        std::shared_ptr<engine::Label> EffectLabel;
        std::shared_ptr<engine::Label> LevelLabel;
    };

    static std::shared_ptr<engine::Sprite> GetWeaponNameBG(eWeaponType grade);

    void Bind(cLayoutBinder& layout) override;
    void BindEquipedPanel(cLayoutBinder& layout);
    void BindSelectedPanel(cLayoutBinder& layout);
    void OnLoaded() override;

    void OnCloseButtonClicked();
    void OnEquipButtonClicked();
    void OnDiscardButtonClicked();
    void Discard(unsigned weaponID);

    void SelectFirstWeaponOf(eWeaponModelType modelType);
    void RefreshItemList();
    void RefreshWeaponCount();
    void RefreshEquipedClassTypeIcon(const WeaponPtr& weapon) { _Equiped.ShowClassTypeIcons(weapon); }
    void RefreshSelectedClassTypeIcon(const WeaponPtr& weapon) { _Selected.ShowClassTypeIcons(weapon); }
    void ShowSelectedPanel(const WeaponPtr& weapon);
    void HideSelectedPanel();
    void ClearWeaponInfo();
    engine::Color GetComparisonColor(const cWeapon& weapon, eAttrType attr) const;

    // Not owned: the manager holds this screen, so a shared pointer back to it would make a cycle.
    cWeaponEditorUIManager* _Manager = nullptr;
    std::shared_ptr<cWeaponListUI> _WeaponList;
    sPanel _Equiped;
    std::shared_ptr<engine::Layer> _EquipedIconSlot;
    sPanel _Selected;
    std::shared_ptr<engine::ControlButton> _EquipButton;
    std::shared_ptr<engine::ControlButton> _DiscardButton;
    std::shared_ptr<engine::Label> _WeaponCountLabel;
    // 0 means that nothing is selected. Hiding the panel does not reset it, but it disables the
    // equip and discard buttons that read it.
    unsigned _SelectedWeaponID = 0;
    // Stays empty until the character has a weapon to show, and comparisons then count each stat
    // as 0.
    WeaponPtr _EquipedWeapon;
    std::shared_ptr<engine::Layer> _NotificationLayer;
    // Empty if its layout could not be loaded, so check it before use.
    std::shared_ptr<cUnequipableAnimation> _UnequipableAnimation;
    std::shared_ptr<engine::Layer> _UnequipableSlot;
    // Keeps the opening timeline from playing again while the panel is already open.
    bool _IsSelectedInfoShown = false;
};

using cWeaponEditorUILoader = cLayoutLoader<cWeaponEditorUI>;
