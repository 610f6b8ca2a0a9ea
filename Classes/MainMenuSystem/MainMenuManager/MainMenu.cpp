/*
 * Runs the main menu: a strip of level slots that scrolls past a marker, with parallax planes
 * behind it and the menu's buttons. Loading takes the placeholders out of the strip and keeps
 * their geometry; AddLevel places the slots by it, and onEnter scrolls to the team's level and
 * puts the end piece after the last slot. A battle starts by a tap on an open slot, or by the
 * select button, which takes the slot under the marker. Slots are measured in the strip's content,
 * so GetMarkerBox translates the marker into the space that a caller needs.
 */
#include "Classes/MainMenuSystem/MainMenuManager/MainMenu.h"

#include "Classes/Console/ConsoleManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Classes/MainMenuSystem/MainMenuManager/LevelSlot.h"
#include "Classes/MainMenuSystem/MainMenuManager/LoginRewardButton.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenuManager.h"
#include "Classes/MainMenuSystem/MainMenuManager/ReferralButton.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Setting/CreditUI.h"
#include "Classes/MainMenuSystem/Setting/SettingManager.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Engine/Action/Action.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/ParallaxNode.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/ScrollView.h"

#include <algorithm>

using engine::Point;
using QVLib::cSingleton;

namespace
{

constexpr int FIRST_SLOT_TAG = 0;
constexpr int SECOND_SLOT_TAG = 1;
constexpr int END_PIECE_TAG = 2;

/// How much of the strip's movement each plane follows, from the farthest to the nearest.
constexpr std::array PLANE_RATIOS = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
constexpr int BACKGROUND_Z = -1;

constexpr int STRIP_TOUCH_PRIORITY = 1;
constexpr std::chrono::milliseconds LONGEST_TAP{400};

constexpr float SNAP_SECONDS = 0.2f;
constexpr float SNAP_EASING = 2.0f;
/// How far the marker's top may stand above the last slot's bottom, in slot heights.
constexpr float TOP_SLACK = 1.5f;

/// Removes a placeholder layer and gives the place that it held.
std::optional<engine::Rect> TakeTemplate(engine::Node& content, int tag)
{
    auto* layer = dynamic_cast<engine::Layer*>(content.childByTag(tag));
    if (!layer)
        return std::nullopt;
    // The place is copied before the layer is removed, as the layer may not outlive its removal.
    const engine::Rect place{layer->position(), layer->contentSize()};
    layer->removeFromParent();
    return place;
}

}

// The manager must not be null, since the button handlers call through it.
std::shared_ptr<cMainMenu> cMainMenu::Create(cMainMenuManager* manager)
{
    return LoadFor(&cMainMenu::_Manager, manager);
}

void cMainMenu::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cLoginRewardButton, cReferralButton>(library);
}

void cMainMenu::Bind(cLayoutBinder& layout)
{
    layout.OnMember<engine::ScrollView>("_LevelSlotLayer", [this](const auto& strip) { TakeStrip(strip); });
    // The step is measured from _FirstSlot, so TakeStrip must have run before this handler does.
    layout.OnMember<engine::Node>("_Slot2",
                                  [this](const auto& slot) { _SlotStep = slot->position() - _FirstSlot.origin; });
    layout.Member("_SelectingSlot", _SelectingSlot);
    layout.Members("_Layer%d", _Planes, 1);
    BindButtons(layout);
}

void cMainMenu::BindButtons(cLayoutBinder& layout)
{
    layout.Member("_LoginRewardButton", _LoginRewardButton);
    layout.Member("_ReferralButton", _ReferralButton);
    layout.Member("_IAPButton", _IAPButton);
    layout.Member("_QuestButton", _QuestButton);
    layout.Member("_BarrackCharacterListButton", _BarrackCharacterListButton);
    layout.Member("_BarrackBagButton", _BarrackBagButton);
    layout.Member("_TavernButton", _TavernButton);
    layout.Member("_MysteryButton", _MysteryButton);
    layout.Member("_HelpButton", _HelpButton);
    layout.Member("_SettingButton", _SettingButton);

    layout.Button("OnIAPButtonClicked", this, &cMainMenu::OnIAPButtonClicked);
    layout.Button("OnBarrackCharacterListButtonClicked", [this] { _Manager->ShowCharacterListUI(); });
    layout.Button("OnTavernButtonClicked", [this] { _Manager->ShowTavernUI(); });
    layout.Button("OnMysteryButtonClicked", [this] { _Manager->ShowMysterUI(); });
    layout.Button("OnHelpButtonClicked", this, &cMainMenu::OnHelpButtonClicked);
    layout.Button("OnSettingButtonClicked", this, &cMainMenu::OnSettingButtonClicked);
    layout.Button("OnCreditButtonClicked", this, &cMainMenu::OnCreditButtonClicked);
    layout.Button("OnSelectClicked", this, &cMainMenu::OnSelectClicked);
}

void cMainMenu::TakeStrip(const std::shared_ptr<engine::ScrollView>& strip)
{
    _LevelSlotLayer = strip;
    engine::Node& content = *strip->container();
    // Without a first placeholder the slots start from a default rectangle. The second one gives
    // the step: origins at y 10 and y 130 put each slot 120 further than the one before.
    _FirstSlot = TakeTemplate(content, FIRST_SLOT_TAG).value_or(engine::Rect{});
    if (const auto secondSlot = TakeTemplate(content, SECOND_SLOT_TAG))
        _SlotStep = secondSlot->origin - _FirstSlot.origin;

    _EndPiece = WrapEngineObject(dynamic_cast<engine::Sprite*>(content.childByTag(END_PIECE_TAG)));
    // Tutorials find characters and weapons by their IDs as tags, and must not find the end piece.
    if (_EndPiece)
        _EndPiece->setTag(NoTag);
}

void cMainMenu::OnLoaded()
{
    // The designed distance is kept because onEnter moves the end piece: if it stood 290 from the
    // first slot, it will stand 290 from the last one.
    if (_EndPiece)
        _EndPieceOffset = _EndPiece->position() - _FirstSlot.origin;

    _Parallax = MakeEngineObject<engine::ParallaxNode>();
    for (std::size_t i = 0; i < PLANE_COUNT; ++i)
    {
        engine::Layer& plane = *_Planes[i];
        plane.removeFromParent(false);
        // A plane follows the parallax node fully in x, but in y only by its ratio: a scroll of
        // 100 moves the first plane by 5.
        _Parallax->addPlane(&plane, BACKGROUND_Z, {1, PLANE_RATIOS[i]}, plane.position());
    }
    _ParallaxRestPosition = _Parallax->position();
    addChild(_Parallax.get(), BACKGROUND_Z);

    _LevelSlotLayer->setTouchPriority(STRIP_TOUCH_PRIORITY);
    setTouchPriority(STRIP_TOUCH_PRIORITY);
}

void cMainMenu::onEnter()
{
    cLayoutScreen::onEnter();
    _LevelSlotLayer->setScrollHandler(
        [this] { _Parallax->setPosition(_LevelSlotLayer->contentOffset() + _ParallaxRestPosition); });
    MoveTo(PlayerInfo().GetTeamLevel());
    if (_EndPiece && !_Slots.empty())
        _EndPiece->setPosition(_Slots.back()->position() + _EndPieceOffset);
}

void cMainMenu::onExit()
{
    // The handler captures this, so it is taken off when the menu leaves the scene.
    _LevelSlotLayer->setScrollHandler(nullptr);
    cLayoutScreen::onExit();
}

// Slots stack in the order of the calls, since the count before the push gives the new slot's
// place. The content is sized to hold the slot and the end piece: a slot at y 1000 of height 100,
// with an end piece of 50, needs 1150.
void cMainMenu::AddLevel(const std::shared_ptr<cLevelSlot>& slot)
{
    if (!slot || slot->GetLevelID() == DEBUG_LEVEL_ID)
        return;
    _LevelSlotLayer->addChild(slot.get());
    slot->setPosition(_FirstSlot.origin + _SlotStep * static_cast<float>(_Slots.size()));

    const float endPieceHeight = _EndPiece ? _EndPiece->contentSize().height : 0;
    const float height = slot->position().y + _FirstSlot.size.height + endPieceHeight;
    _LevelSlotLayer->setContainerSize({_LevelSlotLayer->containerSize().width, height});
    _Slots.push_back(slot);
}

// A level without a slot falls back to the last slot, as when the team's level is beyond the last
// level.
void cMainMenu::MoveTo(unsigned levelID)
{
    if (_Slots.empty())
        return;
    const auto match = std::find_if(_Slots.begin(), _Slots.end(),
                                    [levelID](const auto& slot) { return slot->GetLevelID() == levelID; });
    _LevelSlotLayer->setContentOffset(ComputeOffset(match != _Slots.end() ? *match : _Slots.back()));
}

// Gives the content offset that brings the slot's centre to the marker's: with the marker at 240
// in the strip and the slot at 600 in the content, it is -360.
Point cMainMenu::ComputeOffset(const std::shared_ptr<cLevelSlot>& slot) const
{
    return GetMarkerBox(*_LevelSlotLayer).centre() - slot->boundingBox().centre();
}

// The point is in the content's coordinates. A closed slot gives null just as a gap does, so it
// can be neither entered nor snapped to.
std::shared_ptr<cLevelSlot> cMainMenu::FindSlot(Point point) const
{
    for (const auto& slot : _Slots)
    {
        if (slot->boundingBox().contains(point))
            return slot->GetIsOpen() ? slot : nullptr;
    }
    return nullptr;
}

// A bounding box is in its parent's coordinates, so the parent's transform takes it to the world,
// and the inverse of the target's brings it into that space.
engine::Rect cMainMenu::GetMarkerBox(const engine::Node& space) const
{
    const engine::Rect inWorld = _SelectingSlot->parent()->transformToWorld().apply(_SelectingSlot->boundingBox());
    return space.transformToWorld().inverse().apply(inWorld);
}

std::shared_ptr<cLevelSlot> cMainMenu::FindMarkedSlot() const
{
    return FindSlot(GetMarkerBox(*_LevelSlotLayer->container()).centre());
}

void cMainMenu::Snap()
{
    const auto slot = FindMarkedSlot();
    if (!slot)
        return;
    // Going from an offset of -340 to one of -360 is a move by -20. The planes are given the same
    // move, to keep up with the strip.
    const Point distance = ComputeOffset(slot) - _LevelSlotLayer->contentOffset();
    _LevelSlotLayer->runAction(
        engine::actions::easeInOut(engine::actions::moveBy(SNAP_SECONDS, distance), SNAP_EASING));
    _Parallax->runAction(engine::actions::easeInOut(engine::actions::moveBy(SNAP_SECONDS, distance), SNAP_EASING));
}

void cMainMenu::RefineLevelSlotLayerPosition()
{
    if (_Slots.empty())
        return;
    // The slots stand in the strip's content, which scrolls; the marker must be measured there too.
    const engine::Rect marker = GetMarkerBox(*_LevelSlotLayer->container());
    // With the last slot at y 1000 and a height of 100 the limit is 1150, so a marker top of 1200
    // shifts the strip by 50, which lowers the marker within the content by as much.
    const float highestTop = _Slots.back()->position().y + TOP_SLACK * _FirstSlot.size.height;
    if (marker.top() > highestTop)
        ShiftStrip(marker.top() - highestTop);
    // AddLevel gives the debug level no slot, so with it the marker may stay below the first slot,
    // where OnSelectClicked finds none and enters that level.
    if (!_Manager->GetOwner()->GetIsDebugLevel() && _FirstSlot.bottom() > marker.bottom())
        ShiftStrip(marker.bottom() - _FirstSlot.bottom());
}

void cMainMenu::ShiftStrip(float distance)
{
    _LevelSlotLayer->setPosition(_LevelSlotLayer->position() + Point{0, distance});
    _Parallax->setPosition(_Parallax->position() + Point{0, distance});
}

bool cMainMenu::IsTouchInside(const engine::Touch& touch) const
{
    return boundingBox().contains(parent()->toLocal(touch.location));
}

bool cMainMenu::onTouchBegan(const engine::Touch& touch)
{
    const bool isOnStrip = _LevelSlotLayer->boundingBox().contains(parent()->toLocal(touch.location));
    if (!isShown() || !IsTouchInside(touch) || !isOnStrip)
        return false;
    _TouchStartTime = engine::clock::now();
    return true;
}

void cMainMenu::onTouchMoved(const engine::Touch&)
{
    _IsTouchMoved = true;
}

// A tap is a touch with no reported movement that lasts at most 400 ms. The flag is cleared here
// and on cancel, because onTouchBegan does not clear it and the next touch could otherwise not be
// a tap.
void cMainMenu::onTouchEnded(const engine::Touch& touch)
{
    if (!_IsTouchMoved && engine::clock::now() - _TouchStartTime <= LONGEST_TAP)
        HandleTap(touch.location);
    _IsTouchMoved = false;
}

void cMainMenu::onTouchCancelled(const engine::Touch&)
{
    _IsTouchMoved = false;
}

bool cMainMenu::HandleTap(Point point)
{
    if (const auto slot = FindSlot(_LevelSlotLayer->container()->toLocal(point)))
        _Manager->EnterBattle(slot->GetLevelID());
    return true;
}

void cMainMenu::OnSelectClicked()
{
    const auto slot = FindMarkedSlot();
    if (slot && slot->GetLevelID() != 0)
        _Manager->EnterBattle(slot->GetLevelID());
    else if (!slot && _Manager->GetOwner()->GetIsDebugLevel())
        _Manager->EnterBattle(DEBUG_LEVEL_ID);
}

void cMainMenu::OnIAPButtonClicked()
{
    cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
}

void cMainMenu::OnHelpButtonClicked()
{
    cSingleton<cConsoleManager>::Instance()->Activate();
}

void cMainMenu::OnSettingButtonClicked()
{
    _Manager->GetOwner()->GetSettingManager()->Activate();
}

void cMainMenu::OnCreditButtonClicked()
{
    // The layout file is checked first, so that Create is tried only when it is there.
    if (!HasLayout("The credits cannot open", cCreditUI::LayoutFile()))
        return;
    if (const auto credits = cCreditUI::Create())
        _Manager->GetOwner()->GetContainerLayer()->addChild(credits.get());
}
