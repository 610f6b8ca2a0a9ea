#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/ClipLayer.h"
#include "Library/QVLib/Containers.h"

class cBarrackItem;
class cWeapon;

/// Shows weapons four to a page, in the order given, with a tab for each kind.
class cWeaponListUI : public cLayoutScreen<cWeaponListUI, engine::ClipLayer>
{
public:
    static constexpr auto CLASS_NAME = "cWeaponListUI";

    using Weapons = QVLib::cVector<std::shared_ptr<cWeapon>>;
    using Predicate = std::function<bool(const std::shared_ptr<cWeapon>&)>;

    static std::shared_ptr<cWeaponListUI> Create(Weapons weapons);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    /// The handler is given the ID of the weapon that was tapped.
    void RegisterSelectedHandler(std::function<void(unsigned)> handler) { _SelectedHandler = std::move(handler); }

    /// Takes new weapons and goes to the first page.
    void Refresh(Weapons weapons);
    /// Takes effect when the page is next filled; `None` lets every kind through.
    void Filter(eWeaponModelType modelType);
    /// Fills the page from the weapons that pass, which drops the selection mark.
    void Filter(const Predicate& passes);

    void SelectWeapon(unsigned weaponID);
    void RemoveWeapon(unsigned weaponID);
    /// Goes back to the first page if the weapon is on the shown one.
    void FirstWeapon(unsigned weaponID);
    /// Whatever the filter.
    int GetWeaponCount() const { return static_cast<int>(_Weapons.size()); }

private:
    static constexpr int PAGE_SIZE = 4;

    struct sTab
    {
        std::shared_ptr<engine::ControlButton> Button;
        std::shared_ptr<engine::Sprite> OnSprite;
    };

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void AddCell(const std::shared_ptr<cBarrackItem>& cell);

    void OnTabClicked(eWeaponModelType modelType);
    void OnPageUp();
    void OnPageDown();

    void ShowPage(int page);
    void UpdatePageNumber();
    void MarkTab(eWeaponModelType modelType);
    std::shared_ptr<cBarrackItem> FindCell(unsigned weaponID) const;

    Weapons _Weapons;
    std::map<eWeaponModelType, sTab> _Tabs;
    std::shared_ptr<engine::Sprite> _FilterMark;
    QVLib::cVector<std::shared_ptr<cBarrackItem>> _Cells;
    std::function<void(unsigned)> _SelectedHandler;
    eWeaponModelType _ModelFilter = eWeaponModelType::None;
    std::shared_ptr<cBarrackItem> _SelectedCell;
    std::shared_ptr<engine::Label> _CurrentPageLabel;
    std::shared_ptr<engine::Label> _TotalPageLabel;
    int _LastPage = 0;
    int _Page = 0;
    std::shared_ptr<engine::ControlButton> _PageDownButton;
    std::shared_ptr<engine::ControlButton> _PageUpButton;
};

using cWeaponListUILoader = cLayoutLoader<cWeaponListUI>;
