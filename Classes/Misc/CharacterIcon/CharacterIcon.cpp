/*
 * Builds the icon of a roster character or of a battle unit, and fades it in and out during a
 * battle. Both SetUp overloads put the portrait and badges into the layout's slots through
 * AddPicture, which also records each picture in _FadeList. A roster character then gets a
 * favourite mark that follows its data, while a battle unit gets a side marker and a turn order
 * label. StartFade later runs one action for each entry of _FadeList, and the fade's Counter tells
 * when the last has ended. SetUp therefore has to come before UpdateOrder and the fades.
 */
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Action/Action.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Library/Extension/StrokeLabel.h"

namespace
{

// Orders count from 0, so order 6 still shows as "7" and order 7 shows nothing.
constexpr int LAST_SHOWN_ORDER = 6;
constexpr char ORDER_FONT[] = "Arial-BoldItalicMT";
constexpr float ORDER_FONT_SIZE = 14;
constexpr float ORDER_STROKE = 2;

/// How an icon shows whom its unit fights for.
struct sSideLook
{
    const char* Marker;
    engine::Color OrderStroke;
};

constexpr sSideLook ENEMY_LOOK{"UI/ctb_player_e.png", {255, 0, 0}};
constexpr sSideLook GUEST_LOOK{"UI/ctb_player_n.png", {0, 0, 255}};
constexpr sSideLook COMPANION_LOOK{"UI/ctb_player_p.png", {0, 0, 255}};

// The party is tested first, so an enemy keeps the enemy look even when the AI plays it. Only
// units of other parties are split by IsAI into guest and companion, whose looks differ in the
// marker image but share the stroke colour.
sSideLook GetSideLook(const cBattleCharacter& unit)
{
    if (unit.GetParty() == ePartyType::Enemy)
        return ENEMY_LOOK;
    return unit.IsAI() ? GUEST_LOOK : COMPANION_LOOK;
}

}

// The handler registered by FollowFavorite holds a plain pointer to this icon, so it has to be
// unregistered before the icon goes. _CleanUp is empty for a battle unit, which follows no
// favourite.
cCharacterIcon::~cCharacterIcon()
{
    if (_CleanUp)
        _CleanUp();
}

void cCharacterIcon::Bind(cLayoutBinder& layout)
{
    layout.Member("_IconSlot", _IconSlot);
    layout.Member("_RankSlot", _RankSlot);
    layout.Member("_ClassSlot", _ClassSlot);
    layout.Member("_TypeSlot", _TypeSlot);
    layout.Member("_FavoriteIcon", _FavoriteIcon);
    layout.Member("_MarkerSlot", _MarkerSlot);
    layout.Member("_MarkerBG", _MarkerBG);
}

void cCharacterIcon::SetUp(const std::shared_ptr<const cCharacter>& character)
{
    // Without a character, its class data or a portrait image, the set-up ends before any slot is
    // filled or hidden.
    if (!character || !AddPortraitAndBadges(character->GetClassData(), character->GetRank()))
        return;
    SetIsShowTypeIcon(false);
    FollowFavorite(character);
    _MarkerSlot->setVisible(false);
    _MarkerBG->setVisible(false);
}

void cCharacterIcon::SetUp(const std::shared_ptr<const cBattleCharacter>& unit)
{
    if (!unit || !AddPortraitAndBadges(unit->GetClassData(), unit->GetRank()))
        return;
    const sSideLook look = GetSideLook(*unit);
    // If the marker image does not load, the set-up stops here: no order label is made, and
    // UpdateOrder then hides the number's backing for every order.
    if (!AddPicture(_TypeSlot, WrapEngineObject(engine::Sprite::load(look.Marker))))
        return;
    // The marker waits hidden in its slot until SetIsShowTypeIcon(true).
    SetIsShowTypeIcon(false);
    _FavoriteIcon->setVisible(false);

    // The number stays out of the fade list: it is often out of the scene, where its fade would never end.
    const float scale = engine::director().resourceScale();
    _OrderLabel =
        WrapEngineObject(cStrokeLabel::create("", ORDER_FONT, ORDER_FONT_SIZE * scale, ORDER_STROKE, look.OrderStroke));
    // The backing comes from the layout and not through AddPicture, so it has to join the fade
    // list by hand.
    _FadeList.push_back(_MarkerBG);
}

// Only the portrait is required. A missing class or rank badge is skipped, and the icon still
// counts as set up.
bool cCharacterIcon::AddPortraitAndBadges(const std::shared_ptr<const cClassData>& classData, eRank rank)
{
    if (!classData || !AddPicture(_IconSlot, WrapEngineObject(engine::Sprite::load(classData->GetIconPath()))))
        return false;
    AddPicture(_ClassSlot, GetClassTypeOnIcon(classData->GetClassType()));
    AddPicture(_RankSlot, GetRankIcon(rank));
    return true;
}

// Placing and recording go together, so a picture that is in a slot also fades. An empty picture
// changes neither the slot nor the list.
bool cCharacterIcon::AddPicture(const std::shared_ptr<engine::Layer>& slot,
                                const std::shared_ptr<engine::Sprite>& picture)
{
    if (!picture)
        return false;
    AddIntoSlot(slot, picture);
    _FadeList.push_back(picture);
    return true;
}

// Shows the present state at once, then keeps the mark in step through the change event.
void cCharacterIcon::FollowFavorite(const std::shared_ptr<const cCharacter>& character)
{
    const auto showMark = [this](const cCharacter& changed) {
        _FavoriteIcon->setVisible(changed.GetIsFavorite());
        return true;
    };
    showMark(*character);

    // An earlier registration is undone first, so that the icon never follows two characters.
    if (_CleanUp)
        _CleanUp();
    const auto handler = character->RegisterEventHandler<cIsFavoriteChangedEventHandler>(showMark);
    // The closure holds the character by shared pointer, so the character still exists when the
    // handler is unregistered.
    _CleanUp = [character, handler] { character->UnregisterEventHandler(handler); };
}

void cCharacterIcon::SetIsShowTypeIcon(bool isShown)
{
    _TypeSlot->setVisible(isShown);
}

// The label is taken out before every update and put back only if it is shown, so repeated calls
// never add it twice. _OrderLabel keeps it alive in between. With order 2 the text is "3"; with
// order 7, or with IsShowOrder off, both the slot and the backing stay empty or hidden.
void cCharacterIcon::UpdateOrder(int order)
{
    const bool isShown = _OrderLabel && IsShowOrder && order <= LAST_SHOWN_ORDER;
    _MarkerSlot->removeAllChildren();
    _MarkerBG->setVisible(isShown);
    if (!isShown)
        return;
    _OrderLabel->setText(NumberText(order + 1));
    _MarkerSlot->addChild(_OrderLabel.get());
}

void cCharacterIcon::FadeOut(Callback done, float seconds, const std::shared_ptr<cBattleScheduler>& scheduler)
{
    // A Counter above 0 means that this kind of fade still runs. Returning before Done is set
    // keeps the callback of the running fade.
    if (_FadeOut.Counter != 0)
        return;
    _FadeOut.Done = std::move(done);
    StartFade(_FadeOut, *engine::actions::fadeOut(seconds), &cCharacterIcon::OnFadeOutEnded, *scheduler);
}

void cCharacterIcon::FadeIn(Callback done, float seconds, const std::shared_ptr<cBattleScheduler>& scheduler)
{
    if (_FadeIn.Counter != 0)
        return;
    _FadeIn.Done = std::move(done);
    // The pictures start from transparent, whatever opacity they had before.
    for (const auto& picture : _FadeList)
        picture->setOpacity(0);
    StartFade(_FadeIn, *engine::actions::fadeIn(seconds), &cCharacterIcon::OnFadeInEnded, *scheduler);
}

// Starts one copy of the action on each picture, each followed by its own report to onEnded. With
// a portrait and two badges Counter rises to 3, and the three reports bring it back to 0.
void cCharacterIcon::StartFade(sFade& fade, const engine::Action& action, void (cCharacterIcon::*onEnded)(),
                               const cBattleScheduler& scheduler)
{
    const Callback reportEnd = WhileAlive(std::bind_front(onEnded, this));
    for (const auto& picture : _FadeList)
    {
        scheduler.ScheduleNode(picture);
        picture->runAction(engine::actions::sequence({action.clone(), engine::actions::call(reportEnd)}));
        ++fade.Counter;
    }
    // The battle waits for the end of the fade even when there is nothing to see.
    if (_FadeList.empty())
    {
        // One timer of the same length stands in for the pictures: Counter becomes 1, and its
        // single report ends the fade.
        cTimer::Once(reportEnd, action.duration(), scheduler.GetScheduler());
        ++fade.Counter;
    }
}

void cCharacterIcon::OnFadeOutEnded()
{
    CountFadeEnd(_FadeOut, true);
}

void cCharacterIcon::OnFadeInEnded()
{
    CountFadeEnd(_FadeIn, false);
}

// IsFadedOut changes only when the last picture reports, not when the fade starts.
void cCharacterIcon::CountFadeEnd(sFade& fade, bool isFadedOut)
{
    if (--fade.Counter > 0)
        return;
    IsFadedOut = isFadedOut;
    // Done is emptied before the call and Counter is already 0, so the callback may itself start
    // another fade of the same kind.
    if (const Callback done = std::exchange(fade.Done, nullptr))
        done();
}
