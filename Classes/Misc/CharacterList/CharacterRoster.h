#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"

namespace engine
{
class Sprite;
}
class cBattleCharacter;
class cCharacter;
class cCharacterItemUI;
class cItemScrollView;

/// What both roster screens have: the scrolling entries, the sheet of the selected character and a help overlay.
class cCharacterRoster : public engine::Layer
{
public:
    void AddItem(unsigned id, const std::shared_ptr<cCharacterItemUI>& item);
    /// Empty when the list has no such entry.
    std::shared_ptr<cCharacterItemUI> GetItem(unsigned id) const;
    void RemoveItem(unsigned id);
    void RemoveAllItem();
    /// A click that ends a drag is not meant for the entry under the finger.
    bool IsItemScrollViewDragging() const;

    void ShowAllCharacterName();
    void HideAllCharacterName();

    /// Fills in the portrait, the name, the class with its badge, and the nine values.
    void ShowSheet(const cCharacter& character);
    void ShowSheet(const cBattleCharacter& unit);
    void SetClassTypeIcon(const std::shared_ptr<engine::Sprite>& icon);
    void SetHPValue(int hp);

    /// The callback runs once, when the help is tapped away.
    void ShowHelp(std::function<void()> onClosed);

    // The names show for as long as a finger is on the list.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // The screen's owner keeps these up to date.
    std::shared_ptr<engine::Label> _CureRemainderLabel;
    std::shared_ptr<engine::Label> _CoinLabel;
    std::shared_ptr<engine::Label> _MoneyLabel;
    std::shared_ptr<engine::ControlButton> _CureButton;
    std::shared_ptr<engine::ControlButton> _FireButton;

protected:
    static void RegisterRosterClasses(const NodeLibraryPtr& library);

    void BindRoster(cLayoutBinder& layout);
    void OnRosterLoaded();

    std::shared_ptr<engine::Layer> _HeaderLayer;
    std::shared_ptr<cItemScrollView> _ItemScrollView;

private:
    template <class Character>
    void ShowSheetOf(const Character& character);

    void OnHelpClicked();

    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _TypeNameLabel;
    std::shared_ptr<engine::Label> _STAValueLabel;
    std::shared_ptr<engine::Label> _STRValueLabel;
    std::shared_ptr<engine::Label> _DEFValueLabel;
    std::shared_ptr<engine::Label> _TECValueLabel;
    std::shared_ptr<engine::Label> _MAGValueLabel;
    std::shared_ptr<engine::Label> _MENValueLabel;
    std::shared_ptr<engine::Label> _MOVValueLabel;
    std::shared_ptr<engine::Label> _CTValueLabel;
    std::shared_ptr<engine::Label> _APValueLabel;
    std::shared_ptr<engine::Label> _HPLabel;
    std::shared_ptr<engine::Layer> _ClassIconSlot;
    std::shared_ptr<engine::Layer> _PortraitSlot;
    std::shared_ptr<engine::ControlButton> _HelpScreen;
    QVLib::cHashMap<unsigned, std::shared_ptr<cCharacterItemUI>> _Items;
    std::function<void()> _OnHelpClosed;
};
