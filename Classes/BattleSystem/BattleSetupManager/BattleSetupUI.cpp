/*
 * Runs the set-up screen: it borrows the battle map into a scroll view, lists the reserve as
 * character boxes and turns drags into requests to the manager. A drag picks a character up at its
 * start point and moves an icon with the finger. The drop asks the manager to assign or remove,
 * and boxes come and go only when it agrees. A changed class limit comes back as an event that
 * refreshes the counter and the boxes. What onEnter registers, onExit withdraws, while the filled
 * list and the fitted frame are kept from the first entry.
 */
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupUI.h"

#include "Classes/BattleSystem/BattleInfoManager/BattleInfoManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMiniMap.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupCharacterBox.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupMiniMap.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"
#include "Classes/Misc/CharacterList/CharacterCompartor.h"
#include "Classes/Misc/CharacterProfileBox/CharacterProfileBox.h"
#include "Classes/Misc/ItemScrollView/ItemScrollView.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Library/QVLib/Gesture/DragDropGesture.h"
#include "Library/QVLib/Gesture/GestureManager.h"
#include "Library/QVLib/Gesture/TapGesture.h"

using namespace QVLib::QVGesture;

namespace
{

constexpr float MAP_SCALE = 0.5f;
constexpr float DRAG_IMAGE_SCALE = 0.5f;
// The middle of the lower edge, so the dragged icon stands above the finger instead of under it.
constexpr engine::Point DRAG_IMAGE_ANCHOR{0.5f, 0};
constexpr int MAP_VIEW_TOUCH_PRIORITY = 1;
constexpr float DRAG_HOLD_MS = 0.2f;
constexpr float TAP_LIMIT_MS = 400;

std::shared_ptr<cCharacter> FindCharacter(unsigned characterID)
{
    return QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(characterID);
}

std::shared_ptr<cCharacterIcon> MakeIcon(unsigned characterID)
{
    auto icon = cCharacterIcon::Create();
    if (!icon)
        return nullptr;
    icon->SetUp(FindCharacter(characterID));
    // The icon must heed its anchor, or the one that PickUp sets would not count.
    icon->setIgnoresAnchor(false);
    return icon;
}

bool IsInside(const engine::Node& node, engine::Point point)
{
    return engine::Rect{{}, node.contentSize()}.contains(node.toLocal(point));
}

cGestureManager& Gestures()
{
    return *QVLib::cSingleton<cGestureManager>::Instance();
}

}

std::shared_ptr<cBattleSetupUI> cBattleSetupUI::Create(cBattleSetupManager* manager, cBattleSystem* battle)
{
    auto screen = LoadFor(&cBattleSetupUI::_Manager, manager);
    if (screen)
        screen->_BattleSystem = battle;
    return screen;
}

void cBattleSetupUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cBattleSetupMiniMap, cItemScrollView, cBattleSetupCharacterBox, cCharacterProfileBox>(library);
}

void cBattleSetupUI::ShowHelp(std::function<void()> onClosed)
{
    _HelpScreen->setVisible(true);
    _OnHelpClosed = std::move(onClosed);
}

void cBattleSetupUI::onEnter()
{
    Layer::onEnter();
    SetupBattleMapScrollView();
    SetupClassRemainInfo();
    // The list is filled on the first entry only. Later drops keep it up to date, and a second
    // fill would add its boxes again.
    if (!std::exchange(_AreCharactersSetUp, true))
        SetupCharacter();
    GetMap().SetIsShowSlot(true);
    _MiniMap->SetMiniMap(_BattleSystem->GetBattleMapManager()->GetMiniMap());
    RegisterGestures();
    _LimitHandler = _Manager->RegisterEventHandler<cBattleSetupLimitChangedEventHandler>(
        [this](const cBattleSetupManager& manager) {
            RefreshCharacter();
            RefreshClassRemainInfo(manager.GetChangedClassType());
            return true;
        });
}

// The handlers capture this screen, so they must be gone before it is. The exchange also leaves no
// stale handler behind for the next entry.
void cBattleSetupUI::onExit()
{
    _Manager->UnregisterEventHandler(std::exchange(_LimitHandler, nullptr));
    Gestures().UnregisterGesture(_DragGestureID);
    Gestures().UnregisterGesture(_TapGestureID);
    GetMap().SetIsShowSlot(false);
    Layer::onExit();
}

void cBattleSetupUI::visit(engine::Canvas& canvas)
{
    // Worked out on each draw, and before the children are drawn, so that the minimap's rectangle
    // follows the scrolling without delay.
    const engine::Point origin = _MapScrollView->container()->toLocal(_MapScrollView->toWorld({}));
    _BattleSystem->GetBattleMapManager()->GetMiniMap()->SetVisibleRect({origin, _MapScrollView->viewSize()});
    Layer::visit(canvas);
}

void cBattleSetupUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_CloseButton", _CloseButton);
    layout.Member("_StartButton", _StartButton);
    layout.Member("_MapScrollView", _MapScrollView);
    layout.Member("_CharacterScrollView", _CharacterScrollView);
    layout.Members("_ClassIconSlot%d", _ClassIconSlots, 1);
    layout.Members("_ClassRemainLabel%d", _ClassRemainLabels, 1);
    layout.Members("_ClassMaxLabel%d", _ClassMaxLabels, 1);
    layout.Member("_MiniMap", _MiniMap);
    layout.Member("_HelpScreen", _HelpScreen);
    layout.Member("_CharacterProfileBox", _CharacterProfileBox);

    layout.Button("OnCloseButtonClicked", this, &cBattleSetupUI::OnCloseButtonClicked);
    layout.Button("OnStartButtonClicked", this, &cBattleSetupUI::OnStartButtonClicked);
    layout.Button("OnStartClicked", this, &cBattleSetupUI::OnStartButtonClicked);
    layout.Button("OnHelpClicked", this, &cBattleSetupUI::OnHelpClicked);
    layout.Button("OnShowClassCount", [this] { PlayTimeline("ShowClassCount"); });
    layout.Button("OnHideClassCount", [this] { PlayTimeline("HideClassCount"); });
    layout.Button("OnShowMap", [this] { PlayTimeline("ShowMap"); });
    layout.Button("OnHideMap", [this] { PlayTimeline("HideMap"); });
}

void cBattleSetupUI::OnLoaded()
{
    // Taken out of the layout at once, because ShowProfile takes a parent as the sign that the
    // profile is already open.
    _CharacterProfileBox->removeFromParent();
    _MapScrollView->setTouchPriority(MAP_VIEW_TOUCH_PRIORITY);
}

void cBattleSetupUI::OnHelpClicked()
{
    _HelpScreen->setVisible(false);
    // The member is emptied before the call, so the callback may itself call ShowHelp without its
    // new callback being lost.
    if (const auto onClosed = std::exchange(_OnHelpClosed, nullptr))
        onClosed();
}

void cBattleSetupUI::OnCloseButtonClicked()
{
    Leave();
    _BattleSystem->GetBattleInfoManager()->Refresh();
}

void cBattleSetupUI::OnStartButtonClicked()
{
    Leave();
    _BattleSystem->GetBattleInfoManager()->BattleStart();
}

void cBattleSetupUI::Leave()
{
    // The map is handed back first, or closing would stop its figures for good.
    _MapScrollView->setContainer(engine::make<engine::Node>());
    Close();
}

cBattleMap& cBattleSetupUI::GetMap() const
{
    return *_BattleSystem->GetBattleMapManager()->GetBattleMap();
}

void cBattleSetupUI::SetupBattleMapScrollView()
{
    // The figures on the map must go on moving, so the map changes parents without a clean-up.
    GetMap().removeFromParent(/*cleanUp=*/false);
    // The scale must be set before FitMapFrame, which measures the scaled bounding box.
    GetMap().setScale(MAP_SCALE);
    _MapScrollView->setContainer(&GetMap());
    if (!std::exchange(_IsMapFrameFitted, true))
        FitMapFrame();
}

// A map smaller than its view would leave an empty band, into which it could be dragged. So the frame shrinks to the
// map, keeping its top left corner, and what it holds keeps its bottom left one within it.
void cBattleSetupUI::FitMapFrame()
{
    engine::Node* frame = _MapScrollView->parent();
    const engine::Size room = frame->contentSize();
    const engine::Size map = GetMap().boundingBox().size;
    // A frame of 960 by 640 and a scaled map of 800 by 600 give a change of 160 by 40. A side on
    // which the map is larger gives 0, so the frame never grows.
    const engine::Size change{std::max(room.width - map.width, 0.0f), std::max(room.height - map.height, 0.0f)};
    const auto shrink = [change](engine::Node& node, engine::Point kept) {
        // The position refers to this point: the bottom left corner if the node ignores its
        // anchor, and the anchor otherwise. Moving it by the change times the distance from handle
        // to kept corner holds that corner still. With a change of 160 by 40, an anchor of (0.5,
        // 0.5) and the top left corner kept, the node moves 80 to the left and 20 up.
        const engine::Point handle = node.ignoresAnchor() ? engine::Point{} : node.anchor();
        const engine::Size size = node.contentSize();
        node.setContentSize({size.width - change.width, size.height - change.height});
        node.setPosition(node.position() +
                         engine::Point{change.width * (kept.x - handle.x), change.height * (kept.y - handle.y)});
    };
    shrink(*frame, {0, 1});
    for (const auto& part : frame->children())
        shrink(*part, {0, 0});
}

void cBattleSetupUI::SetupClassRemainInfo()
{
    for (std::size_t index = 0; const eClassType type : COUNTED_CLASSES)
    {
        _ClassMaxLabels[index++]->setText(NumberText(_Manager->GetClassTypeLimitation(type)));
        RefreshClassRemainInfo(type);
    }
}

void cBattleSetupUI::RefreshClassRemainInfo(eClassType type)
{
    // A type that the panel does not count, such as None, has no label and is passed over.
    const auto counted = std::ranges::find(COUNTED_CLASSES, type);
    if (counted != COUNTED_CLASSES.end())
        _ClassRemainLabels[counted - COUNTED_CLASSES.begin()]->setText(
            NumberText(_Manager->GetClassTypeRemainder(type)));
}

void cBattleSetupUI::SetupCharacter()
{
    for (const auto& candidate : _Manager->GetCandidates())
    {
        const unsigned id = candidate->GetCharacterID();
        // The map runs from slot to character ID, so the ID is searched among the values. A
        // candidate who already stands on a slot gets no box.
        if (std::ranges::none_of(_Manager->GetSlotCharacters(),
                                 [id](const auto& placed) { return placed.second == id; }))
            AddBox(id);
    }
}

void cBattleSetupUI::RefreshCharacter()
{
    for (const BoxPtr& box : _Boxes)
    {
        const auto classData = FindCharacter(box->tag())->GetClassData();
        // Only a remainder of exactly 0 bars a class, so a negative one leaves its boxes enabled.
        // A character without class data is barred.
        box->SetIsEnable(classData && _Manager->GetClassTypeRemainder(classData->GetClassType()) != 0);
    }
}

void cBattleSetupUI::AddBox(unsigned characterID)
{
    const BoxPtr box = cBattleSetupCharacterBox::Create();
    const auto icon = MakeIcon(characterID);
    if (!box || !icon)
        return;
    box->SetIcon(icon);
    // The tag carries the character ID, by which the box is later found, sorted, refreshed and
    // picked up.
    box->setTag(static_cast<int>(characterID));
    _Boxes.push_back(box);
    _CharacterScrollView->AddItem(box);
    SortCharacterScrollView();
    RefreshCharacter();
}

void cBattleSetupUI::RemoveBox(unsigned characterID)
{
    const auto box = std::ranges::find(_Boxes, static_cast<int>(characterID), &engine::Node::tag);
    if (box == _Boxes.end())
        return;
    _CharacterScrollView->RemoveItem(*box);
    _Boxes.erase(box);
}

void cBattleSetupUI::SortCharacterScrollView()
{
    _CharacterScrollView->Sort([](const auto& first, const auto& second) {
        return CharacterCompartor(FindCharacter(first->tag()), FindCharacter(second->tag()));
    });
}

// The point loses the map's scroll and scale in toLocal, becomes a cell of the grid, and is then
// compared with the cell of each slot until one matches.
int cBattleSetupUI::GetSlotID(engine::Point point) const
{
    const sCell touched = GetMap().ConvertToCoordinate(GetMap().toLocal(point));
    for (const auto& [slot, cell] : _Manager->GetSlotMap())
        if (cell == touched)
            return slot;
    return NO_SLOT;
}

// An ID of 0 stands for nobody. A slot number without an entry gives it too, so callers may pass
// on the result of GetSlotID unchecked.
unsigned cBattleSetupUI::GetCharacterOnSlot(int slot) const
{
    const unsigned* characterID = _Manager->GetSlotCharacters().find(slot);
    return characterID ? *characterID : 0;
}

// Disabled boxes are skipped, so their characters can be neither dragged nor looked at.
unsigned cBattleSetupUI::GetCharacterInList(engine::Point point) const
{
    for (const BoxPtr& box : _Boxes)
        if (box->GetIsEnable() && IsInside(*box, point))
            return box->tag();
    return 0;
}

void cBattleSetupUI::RegisterGestures()
{
    // Touches are not swallowed and still reach the scroll views, which is why the drag handlers
    // turn scrolling off while a character is carried.
    const auto dragAndDrop = cDragDropGesture::create(DRAG_HOLD_MS, /*swallowsTouches=*/false);
    RegisterDragEvent(*dragAndDrop);
    RegisterDraggingEvent(*dragAndDrop);
    RegisterDropEvent(*dragAndDrop);
    dragAndDrop->TieTo(_MapScrollView.get());
    _DragGestureID = Gestures().RegisterGesture(dragAndDrop);

    const auto tap = cTapGesture::create(1, TAP_LIMIT_MS);
    RegisterTapEvent(*tap);
    tap->TieTo(_MapScrollView.get());
    _TapGestureID = Gestures().RegisterGesture(tap);
}

void cBattleSetupUI::RegisterDragEvent(cDragDropGesture& gesture)
{
    gesture.RegisterEventHandler<cDragEventHandler>([this](const cDragDropGesture& drag) {
        const engine::Point point = drag.GetActiveDragDropInfo()->_StartPoint;
        if (IsInside(*_CharacterScrollView, point))
            HandleCharacterListDrag(point);
        else if (IsInside(*_MapScrollView, point))
            HandleMapDrag(point);
        return true;
    });
}

void cBattleSetupUI::RegisterDraggingEvent(cDragDropGesture& gesture)
{
    gesture.RegisterEventHandler<cDraggingEventHandler>([this](const cDragDropGesture& drag) {
        if (_DragImage)
            _DragImage->setPosition(toLocal(drag.GetActiveDragDropInfo()->_LastPoint));
        return true;
    });
}

void cBattleSetupUI::RegisterDropEvent(cDragDropGesture& gesture)
{
    gesture.RegisterEventHandler<cDropEventHandler>([this](const cDragDropGesture& drag) {
        const engine::Point point = drag.GetActiveDragDropInfo()->_LastPoint;
        // Without a drag image nothing was picked up, and the drop only cleans up.
        if (_DragImage && IsInside(*_CharacterScrollView, point))
            HandleCharacterListDrop();
        else if (_DragImage && IsInside(*_MapScrollView, point))
            HandleMapDrop(point);
        // Runs for a drop anywhere, even outside both views, or they would stay locked against
        // scrolling. It comes last because the drop handlers still need the dragged ID and the
        // source slot.
        EndDrag();
        return true;
    });
}

void cBattleSetupUI::RegisterTapEvent(cTapGesture& gesture)
{
    gesture.RegisterEventHandler<cTapEventHandler>([this](const cTapGesture& tap) {
        if (_CharacterScrollView->isDragging() || _MapScrollView->isDragging())
            return true;
        if (IsInside(*_CharacterScrollView, tap._TapPoint))
            ShowProfile(GetCharacterInList(tap._TapPoint));
        else if (IsInside(*_MapScrollView, tap._TapPoint))
            ShowProfile(GetCharacterOnSlot(GetSlotID(tap._TapPoint)));
        return true;
    });
}

void cBattleSetupUI::HandleCharacterListDrag(engine::Point point)
{
    _SourceSlot = NO_SLOT;
    if (const unsigned characterID = GetCharacterInList(point))
    {
        SetViewsScrollable(false);
        PickUp(characterID, point);
    }
}

void cBattleSetupUI::HandleMapDrag(engine::Point point)
{
    _SourceSlot = GetSlotID(point);
    // Off the slots, the touch is left to scroll the map. On an empty slot scrolling stops
    // although nothing is picked up, until the drop allows it again.
    if (_SourceSlot == NO_SLOT)
        return;
    SetViewsScrollable(false);
    if (const unsigned characterID = GetCharacterOnSlot(_SourceSlot))
        PickUp(characterID, point);
}

void cBattleSetupUI::HandleCharacterListDrop()
{
    // A character dragged from the list itself comes with NO_SLOT. The box is added only when the
    // manager reports a removal, so a refusal leaves the list as it was.
    if (_Manager->RemoveCharacter(_SourceSlot))
        AddBox(_DraggedCharacterID);
}

void cBattleSetupUI::HandleMapDrop(engine::Point point)
{
    const int slot = GetSlotID(point);
    // Must be read before AssignCharacter, which changes who holds the slot.
    const unsigned occupantID = GetCharacterOnSlot(slot);
    if (slot == NO_SLOT || !_Manager->AssignCharacter(_DraggedCharacterID, slot))
        return;
    // When character 7 is dropped on a slot held by 9, the box of 7 goes and one for 9 appears. If
    // 7 came from another slot it has no box, and RemoveBox does nothing. Dropped back on its own
    // slot, 7 is itself the occupant and gets no box.
    RemoveBox(_DraggedCharacterID);
    if (occupantID != 0 && occupantID != _DraggedCharacterID)
        AddBox(occupantID);
}

void cBattleSetupUI::PickUp(unsigned characterID, engine::Point point)
{
    _DraggedCharacterID = characterID;
    // If the icon cannot be made, the drop will find no image and change no slot.
    _DragImage = MakeIcon(characterID);
    if (!_DragImage)
        return;
    _DragImage->setAnchor(DRAG_IMAGE_ANCHOR);
    _DragImage->setScale(DRAG_IMAGE_SCALE);
    _DragImage->setPosition(toLocal(point));
    addChild(_DragImage.get());
}

void cBattleSetupUI::EndDrag()
{
    _DraggedCharacterID = 0;
    _SourceSlot = NO_SLOT;
    if (const auto image = std::exchange(_DragImage, nullptr))
        image->removeFromParent();
    SetViewsScrollable(true);
}

void cBattleSetupUI::SetViewsScrollable(bool isScrollable)
{
    _CharacterScrollView->setTouchEnabled(isScrollable);
    _MapScrollView->setTouchEnabled(isScrollable);
}

void cBattleSetupUI::ShowProfile(unsigned characterID)
{
    if (characterID == 0 || _CharacterProfileBox->parent())
        return;
    _CharacterProfileBox->SetUp(FindCharacter(characterID));
    _CharacterProfileBox->setVisible(true);
    addChild(_CharacterProfileBox.get());
}
