/*
 * Draws the turn order as a column of icons and animates its changes through a queue. Updates and
 * removals are pushed as operations, and the next one starts only when every movement of the
 * current one has arrived; when the queue is empty, the stored callback runs. An update first
 * hands the turn over, then moves known icons, places new ones and queues the removal of those no
 * longer in the order. Fades run beside the movements and are not waited for. Icons are keyed by
 * battle character ID, and slot positions come from two sample slots in the layout.
 */
#include "Classes/BattleSystem/CTBManager/CTBView.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/CharacterInfoBox/CharacterInfoBox.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"
#include "Engine/Action/Action.h"
#include "Engine/Scene/Director.h"

#include <algorithm>

namespace actions = engine::actions;

namespace
{

// Indices start one below zero because the acting unit stands in the info box, not in a slot of
// the column. Slots 0 to 4 are the five that show an icon.
constexpr int ACTING_INDEX = -1;
constexpr int LAST_SHOWN_INDEX = 4;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float SWING_WIDTH = 100;
constexpr float REMOVAL_DRIFT = 50;
constexpr auto DEBUG_FONT = "Marker Felt";
constexpr float DEBUG_FONT_SIZE = 15;

bool IsShownSlot(int index)
{
    return index > ACTING_INDEX && index <= LAST_SHOWN_INDEX;
}

/// An icon that falls back in the order swings out, past those that overtake it.
engine::Action* MakeMovement(engine::Point from, engine::Point to)
{
    if (to.y >= from.y)
        return actions::moveTo(MOVE_SECONDS, to);
    const float swing = SWING_WIDTH * engine::director().contentScale() * engine::director().resourceScale();
    // The curve's middle point lies halfway down and one swing to the side: with both scales at 1,
    // going from (0, 200) to (0, 100) passes through (100, 150).
    return actions::splineThrough(MOVE_SECONDS, {from, {from.x + swing, (from.y + to.y) / 2}, to}, 0);
}

engine::Label* MakeDebugLabel(const cBattleCharacter& unit)
{
    const auto name = cLanguageManager::Instance()->GetCharacterName(unit.GetName1(), unit.GetName2());
    return engine::make<engine::Label>(QVLib::MakeFormatString("%d, %s", unit.GetBattleCharacterID(), name), DEBUG_FONT,
                                       DEBUG_FONT_SIZE);
}

}

std::shared_ptr<cCTBView> cCTBView::Create(cCTBManager* manager)
{
    const auto view = Load(LAYOUT_FILE, eLayoutArea::Visible);
    return view && view->init(manager) ? view : nullptr;
}

void cCTBView::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cCharacterInfoBox>(library);
}

bool cCTBView::init(cCTBManager* manager)
{
    _Manager = manager;
    _CharacterInfoBox->SetIsShowDebugInfo(manager->GetBattleSystem()->GetIsShowDebugInfo());
    setPosition(engine::director().visibleOrigin() + engine::Point{0, engine::director().visibleSize().height});
    return true;
}

void cCTBView::Bind(cLayoutBinder& layout)
{
    layout.Member("_CharacterInfoBox", _CharacterInfoBox);
    layout.Member("_IconLayer", _IconLayer);
    layout.OnMember<engine::Node>("_Slot1", [this](const auto& slot) {
        _FirstSlot = {slot->position(), slot->contentSize()};
    });
    // The distance between the two sample slots is the step for the whole column. It is measured
    // from _FirstSlot, so _Slot1 must have been handled before this.
    layout.OnMember<engine::Node>("_Slot2",
                                  [this](const auto& slot) { _SlotStep = slot->position() - _FirstSlot.origin; });
}

void cCTBView::OnLoaded()
{
    // The box stays hidden until UpdateBattleCharacterInfo() has a unit to put in it.
    _CharacterInfoBox->setVisible(false);
}

void cCTBView::UpdateBattleCharacterInfo(const std::shared_ptr<const cBattleCharacter>& character)
{
    if (!character)
        return;
    const auto icons = _Manager->GetBattleSystem()->GetBattleStatusIconManager();
    const unsigned id = character->GetBattleCharacterID();
    _CharacterInfoBox->setVisible(true);
    _CharacterInfoBox->UpdateInfo(character, icons->GetBuffIcon(id), icons->GetDebuffIcon(id), true);
}

void cCTBView::UpdateBattleCharacterSequence(const QVLib::cVector<unsigned>& order, Callback done)
{
    // Takes effect at once, even if older operations are still waiting, so those will end with the
    // new callback too.
    _Done = std::move(done);
    // The order is captured by value, since the operation may run long after the caller's list has
    // changed.
    PushOperation([this, order] { ApplySequence(order); });
}

void cCTBView::RemoveBattleCharacter(unsigned battleCharacterID, bool animate)
{
    PushOperation([=, this] { ApplyRemoval(battleCharacterID, animate); });
}

// A set _CurrentOperation means busy. Whatever is pushed while an operation runs, even by that
// operation itself, only joins the queue, so operations never nest.
void cCTBView::PushOperation(Callback operation)
{
    _Operations.push_back(std::move(operation));
    if (!_CurrentOperation)
        RunOperations();
}

// Runs operations until one starts a movement, then leaves; OnActionEnded() comes back here after
// the last arrival. Operations that move nothing are finished at once, and the loop goes straight
// on to the next.
void cCTBView::RunOperations()
{
    while (!_Operations.empty())
    {
        _CurrentOperation = std::move(_Operations.front());
        _Operations.pop_front();
        _CurrentOperation();
        if (_RunningMovements > 0)
            return;
    }
    // Must be cleared before the callback, or an update requested from there would be queued as if
    // the view were busy and nothing would start it.
    _CurrentOperation = nullptr;
    // A copy, because the turn that it starts may ask for the next update.
    if (const Callback done = _Done)
        done();
}

void cCTBView::StartMovement(cCharacterIcon& icon, engine::Action* movement, Callback onArrival)
{
    // The arrival step comes first, because OnActionEnded() may start the next operation, which
    // must find this icon in its final state.
    const auto finish = [this, onArrival = std::move(onArrival)] {
        onArrival();
        OnActionEnded();
    };
    icon.runAction(actions::sequence({movement, actions::call(finish)}));
    ++_RunningMovements;
}

void cCTBView::OnActionEnded()
{
    if (--_RunningMovements == 0)
        RunOperations();
}

// For the order 7, 3, 9, unit 7 gets index -1, unit 3 gets 0 and unit 9 gets 1. The turn is handed
// over before the loop because that may shift an icon, and MoveIcon() starts from where the icon
// stands.
void cCTBView::ApplySequence(const QVLib::cVector<unsigned>& order)
{
    if (!order.empty())
        HandOverTurn(order);

    for (int index = ACTING_INDEX; const unsigned id : order)
    {
        if (const IconPtr icon = FindIcon(id))
            MoveIcon(*icon, index);
        else
            PlaceNewIcon(id, index);
        ++index;
    }

    for (const auto& [id, icon] : _Icons)
    {
        // This only queues the removal, as an operation is running now. Erasing here would change
        // _Icons while the loop walks through it.
        if (std::ranges::find(order, id) == order.end())
            RemoveBattleCharacter(id, true);
    }
}

void cCTBView::HandOverTurn(const QVLib::cVector<unsigned>& order)
{
    // The unit that has just acted comes in from behind the last, instead of swinging down the whole bar.
    if (const IconPtr icon = FindIcon(_ActingID); icon && order.back() == _ActingID)
        icon->setPosition(GetSlotPosition(static_cast<int>(order.size()) - 1));

    _ActingID = order.front();
    // With no icons yet, the box is filled here at once, as the manager may not have stored a
    // refresh for its callback to run.
    if (_Icons.empty())
        UpdateBattleCharacterInfo(_Manager->GetBattleCharacter(_ActingID));
}

// A new icon appears in its slot without a movement, so it doesn't hold up the queue. It is
// stretched to the size of the sample slot, and its order number is the index plus one: 0 for the
// acting unit, 1 for the next.
void cCTBView::PlaceNewIcon(unsigned battleCharacterID, int index)
{
    const IconPtr icon = AddBattleCharacter(battleCharacterID);
    if (!icon)
        return;
    icon->setIgnoresAnchor(false);
    icon->setScaleX(_FirstSlot.size.width / icon->contentSize().width);
    icon->setScaleY(_FirstSlot.size.height / icon->contentSize().height);
    icon->setPosition(GetSlotPosition(index));
    icon->setVisible(IsShownSlot(index));
    icon->UpdateOrder(index + 1);
}

void cCTBView::MoveIcon(cCharacterIcon& icon, int index)
{
    icon.UpdateOrder(index + 1);
    // Nobody would see this icon travel, so it jumps to its slot and adds no movement to wait for.
    if (index > LAST_SHOWN_INDEX && !icon.isVisible())
        return icon.setPosition(GetSlotPosition(index));

    // A visible icon that drops out of the column goes just one slot past the last shown: index 7
    // becomes min(7, 5) = 5. It is hidden on arrival.
    const engine::Point target = GetSlotPosition(std::min(index, LAST_SHOWN_INDEX + 1));
    StartMovement(icon, MakeMovement(icon.position(), target),
                  [&icon, index] { HandleInvisible(icon, IsShownSlot(index)); });
    FadeIcon(icon, index);
    // Shown for the length of the trip, even if it was hidden or will be. The arrival callback
    // then settles visibility by slot.
    icon.setVisible(true);
}

// The icon fades out as it becomes the acting one and fades in on reaching slot 4, the way into
// the column. Slots 0 to 3 need a fade in only for an icon that was faded out, such as that of a
// unit that has just acted. Icons further back are left as they are.
void cCTBView::FadeIcon(cCharacterIcon& icon, int index)
{
    const auto scheduler = _Manager->GetBattleSystem()->GetBattleScheduler();
    if (index == ACTING_INDEX)
        icon.FadeOut(nullptr, MOVE_SECONDS, scheduler);
    else if (index == LAST_SHOWN_INDEX || (index < LAST_SHOWN_INDEX && icon.IsFadedOut))
        icon.FadeIn(nullptr, MOVE_SECONDS, scheduler);
}

void cCTBView::ApplyRemoval(unsigned battleCharacterID, bool animate)
{
    const IconPtr icon = FindIcon(battleCharacterID);
    if (!icon)
        return;

    // The movement ends the operation, not the fade: an icon that is fading already would never report back.
    icon->FadeOut(nullptr, MOVE_SECONDS, _Manager->GetBattleSystem()->GetBattleScheduler());
    // Without animation the drift is 0, but the movement still lasts its full time, which leaves
    // room for the fade.
    const float drift = animate ? REMOVAL_DRIFT * engine::director().resourceScale() : 0;
    StartMovement(*icon, actions::moveBy(MOVE_SECONDS, {drift, 0}), [this, battleCharacterID] {
        // The icon is still in the map here: only this step erases entries, and no other operation
        // runs in the meantime.
        FindIcon(battleCharacterID)->removeFromParent();
        _Icons.erase(battleCharacterID);
    });
}

cCTBView::IconPtr cCTBView::AddBattleCharacter(unsigned battleCharacterID)
{
    // A unit that the battle no longer knows gets no icon, and its place stays empty.
    const std::shared_ptr<const cBattleCharacter> unit = _Manager->GetBattleCharacter(battleCharacterID);
    const IconPtr icon = unit ? cCharacterIcon::Create() : nullptr;
    if (!icon)
        return nullptr;

    icon->SetUp(unit);
    icon->SetIsShowTypeIcon(true);
    icon->IsShowOrder = true;
    _Icons.insert(battleCharacterID, icon);
    _Manager->GetBattleSystem()->GetBattleScheduler()->ScheduleNode(icon);
    _IconLayer->addChild(icon.get());
    if (_Manager->GetBattleSystem()->GetIsShowDebugInfo())
        icon->addChild(MakeDebugLabel(*unit));
    return icon;
}

cCTBView::IconPtr cCTBView::FindIcon(unsigned battleCharacterID) const
{
    const IconPtr* icon = _Icons.find(battleCharacterID);
    return icon ? *icon : nullptr;
}

engine::Point cCTBView::GetSlotPosition(int index) const
{
    // With the first slot at (0, -100) and a step of (0, -80), index 2 gives (0, -260) and index
    // -1 gives (0, -20), one step before the first.
    return _FirstSlot.origin + _SlotStep * index;
}

void cCTBView::HandleInvisible(engine::Node& node, bool isVisible)
{
    node.setVisible(isVisible);
}
