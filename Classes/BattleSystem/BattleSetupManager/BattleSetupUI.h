/*
 * Declares the set-up screen, which holds the controls bound from the layout and the state of one
 * drag at a time. Create ties it to its manager and battle, and onEnter then brings in the map and
 * starts the gestures. Boxes stand for the reserve and slots for the placed characters, and a drag
 * carries a character from one to the other. The dragged ID, the source slot and the image belong
 * together: they are set as a drag begins and reset by EndDrag.
 */
#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"

namespace engine
{
class ScrollView;
}

namespace QVLib::QVGesture
{
class cDragDropGesture;
class cTapGesture;
}

class cBattleMap;
class cBattleSetupCharacterBox;
class cBattleSetupManager;
class cBattleSetupMiniMap;
class cBattleSystem;
class cCharacterIcon;
class cCharacterProfileBox;
class cItemScrollView;

/// The screen on which the player drags companions between the reserve and the starting places of the borrowed map.
class cBattleSetupUI : public cLayoutScreen<cBattleSetupUI>
{
public:
    static constexpr auto CLASS_NAME = "cBattleSetupUI";
    static constexpr auto LAYOUT_FILE = "UI/CCB/BattleSetupUI.ccbi";

    static std::shared_ptr<cBattleSetupUI> Create(cBattleSetupManager* manager, cBattleSystem* battle);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    /// The callback runs once, when the help is tapped away.
    void ShowHelp(std::function<void()> onClosed);

    void onEnter() override;
    void onExit() override;
    void visit(engine::Canvas& canvas) override;

private:
    using BoxPtr = std::shared_ptr<cBattleSetupCharacterBox>;

    // Stands for a point that lies on no slot, and for a drag that began in the list.
    static constexpr int NO_SLOT = -1;
    // The order decides which label shows which class, so it must agree with the layout's panel.
    // Knight, for one, uses index 2 of the label arrays.
    static constexpr std::array COUNTED_CLASSES = {eClassType::Swordsman, eClassType::Priest, eClassType::Knight,
                                                   eClassType::Wizard,    eClassType::Archer, eClassType::Infantry};
    // The counter panel has one place more than it counts: a spare icon and remainder that nothing fills.
    static constexpr std::size_t PANEL_PLACES = COUNTED_CLASSES.size() + 1;

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnHelpClicked();
    void OnCloseButtonClicked();
    void OnStartButtonClicked();
    void Leave();

    cBattleMap& GetMap() const;
    void SetupBattleMapScrollView();
    void FitMapFrame();
    void SetupClassRemainInfo();
    void RefreshClassRemainInfo(eClassType type);

    void SetupCharacter();
    void RefreshCharacter();
    void AddBox(unsigned characterID);
    void RemoveBox(unsigned characterID);
    void SortCharacterScrollView();

    // Points are in the world's space.
    int GetSlotID(engine::Point point) const;
    unsigned GetCharacterOnSlot(int slot) const;
    unsigned GetCharacterInList(engine::Point point) const;

    void RegisterGestures();
    void RegisterDragEvent(QVLib::QVGesture::cDragDropGesture& gesture);
    void RegisterDraggingEvent(QVLib::QVGesture::cDragDropGesture& gesture);
    void RegisterDropEvent(QVLib::QVGesture::cDragDropGesture& gesture);
    void RegisterTapEvent(QVLib::QVGesture::cTapGesture& gesture);

    void HandleCharacterListDrag(engine::Point point);
    void HandleMapDrag(engine::Point point);
    void HandleCharacterListDrop();
    void HandleMapDrop(engine::Point point);
    void PickUp(unsigned characterID, engine::Point point);
    void EndDrag();
    void SetViewsScrollable(bool isScrollable);
    void ShowProfile(unsigned characterID);

    // The screen owns neither the manager nor the battle. Both must outlive it, since onExit still
    // uses them.
    cBattleSetupManager* _Manager = nullptr;
    cBattleSystem* _BattleSystem = nullptr;

    std::shared_ptr<engine::ControlButton> _CloseButton;
    std::shared_ptr<engine::ControlButton> _StartButton;
    std::shared_ptr<engine::ScrollView> _MapScrollView;
    std::shared_ptr<cItemScrollView> _CharacterScrollView;
    std::array<std::shared_ptr<engine::Layer>, PANEL_PLACES> _ClassIconSlots;
    std::array<std::shared_ptr<engine::Label>, PANEL_PLACES> _ClassRemainLabels;
    std::array<std::shared_ptr<engine::Label>, COUNTED_CLASSES.size()> _ClassMaxLabels;
    std::shared_ptr<cBattleSetupMiniMap> _MiniMap;
    std::shared_ptr<engine::ControlButton> _HelpScreen;
    std::shared_ptr<cCharacterProfileBox> _CharacterProfileBox;

    unsigned _DragGestureID = 0;
    unsigned _TapGestureID = 0;
    // The boxes of the reserve. The scroll view holds the same ones, so both must change together,
    // as in AddBox and RemoveBox.
    QVLib::cVector<BoxPtr> _Boxes;
    bool _AreCharactersSetUp = false;
    bool _IsMapFrameFitted = false;
    // Empty unless a character is being carried, which is how the drop handler tells.
    std::shared_ptr<cCharacterIcon> _DragImage;
    unsigned _DraggedCharacterID = 0;
    // The slot a drag from the map started on, needed to take the character off it.
    int _SourceSlot = NO_SLOT;
    // Kept from onEnter so that onExit can unregister it.
    QVLib::EventHandlerPtr _LimitHandler;
    std::function<void()> _OnHelpClosed;
};

using cBattleSetupUILoader = cLayoutLoader<cBattleSetupUI>;
