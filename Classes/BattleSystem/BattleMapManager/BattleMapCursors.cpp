/*
 * Shows and hides the cursors, arrows and cell markers of the battle map. Single cursors are
 * sprites made once by CreateCursors and then attached, moved and detached as needed. Cell areas
 * are sprite batches that gain one marker per added cell and are emptied as a whole. CreateCursors
 * has to run before the other methods here that use a sprite or batch, since they dereference the
 * pointers without a check.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Engine/Action/Action.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteBatch.h"
#include "Library/Extension/EngineObject.h"

#include <span>

namespace
{
using namespace engine::actions;

constexpr auto SELECT_CURSOR_IMAGE = "UI/SelectCursor.png";
constexpr auto MOVABLE_CURSOR_IMAGE = "UI/MovableCursor.png";
constexpr auto TARGETABLE_CURSOR_IMAGE = "UI/TargetableCursor.png";
constexpr auto EFFECT_CURSOR_IMAGE = "UI/TargetingEffectCursor.png";

// Upwards, in units that ShowArrow multiplies by the resource scale: at a scale of 2 the arrow
// starts 160 above the centre of the cell.
constexpr engine::Point ARROW_OFFSET{0, 80};
constexpr engine::Point ARROW_BOB{0, 10};
constexpr float ARROW_BOB_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 1.0f;
constexpr std::uint8_t PULSE_OPACITY = 180;
constexpr std::uint8_t FULL_OPACITY = 255;

// The values index the SpritesBySide arrays, so they must run from 0 and match the array size of
// 3.
enum eSide
{
    PlayerSide,
    EnemySide,
    ComputerAllySide
};

// The party is tested first, so an enemy counts as EnemySide whether or not the computer plays it.
eSide GetSide(const cBattleCharacter& unit)
{
    if (unit.GetParty() == ePartyType::Enemy)
        return EnemySide;
    return unit.IsAI() ? ComputerAllySide : PlayerSide;
}

std::shared_ptr<engine::Sprite> MakeCursor(const char* image)
{
    return MakeEngineObject<engine::Sprite>(engine::Texture::load(image));
}

std::shared_ptr<engine::SpriteBatch> MakeBatch(const char* image)
{
    return MakeEngineObject<engine::SpriteBatch>(engine::Texture::load(image));
}

// Cursors and batches are often shown again while still attached; the check keeps them from being
// added to a parent twice.
void Attach(engine::Node& child, engine::Node& parent)
{
    if (!child.parent())
        parent.addChild(&child);
}

void DetachAll(std::span<const std::shared_ptr<engine::Sprite>> sprites)
{
    for (const auto& sprite : sprites)
        sprite->removeFromParent();
}

// Detaches the emptied batch as well; AddAreaMarker attaches it again with the next marker.
void Clear(engine::SpriteBatch& batch)
{
    batch.removeAllChildren();
    batch.removeFromParent();
}

// One round takes two seconds: down to an opacity of 180, then back to 255.
engine::Action* MakePulse()
{
    return repeatForever(sequence({fadeTo(FADE_SECONDS, PULSE_OPACITY), fadeTo(FADE_SECONDS, FULL_OPACITY)}));
}

// The skill area and the effect area blink in turn: each rests for as long as the other blinks.
engine::Action* MakeBlink()
{
    return sequence({fadeIn(FADE_SECONDS), fadeOut(FADE_SECONDS)});
}

engine::Action* MakeRest()
{
    return delay(2 * FADE_SECONDS);
}
}

// The terrain and select cursors share an image but are separate sprites, so both can be on the
// map at once. Only the slot markers are attached here for good, since their visibility is
// switched through _SlotLayer.
void cBattleMap::CreateCursors()
{
    _TerrainCursor = MakeCursor(SELECT_CURSOR_IMAGE);
    _SelectCursor = MakeCursor(SELECT_CURSOR_IMAGE);
    _GoalCursor = MakeCursor(MOVABLE_CURSOR_IMAGE);
    _InfoCursors[PlayerSide] = MakeCursor("UI/SelectCursor_a.png");
    _InfoCursors[EnemySide] = MakeCursor("UI/SelectCursor_b.png");
    _InfoCursors[ComputerAllySide] = MakeCursor("UI/SelectCursor_c.png");
    _Arrows[PlayerSide] = MakeCursor("UI/cursors.png");
    _Arrows[EnemySide] = MakeCursor("UI/cursors_a.png");
    _Arrows[ComputerAllySide] = MakeCursor("UI/cursors_b.png");

    _MovableCells = MakeBatch(MOVABLE_CURSOR_IMAGE);
    _TargetableUnits = MakeBatch(TARGETABLE_CURSOR_IMAGE);
    _SkillArea = MakeBatch(TARGETABLE_CURSOR_IMAGE);
    _EffectArea = MakeBatch(EFFECT_CURSOR_IMAGE);
    _SlotMarkers = MakeBatch(SELECT_CURSOR_IMAGE);
    _SlotLayer->addChild(_SlotMarkers.get());
}

void cBattleMap::ShowCursor(engine::Sprite& cursor, const sCell& cell)
{
    Attach(cursor, *_CursorLayer);
    cursor.setPosition(ConvertToPosition(cell));
}

// The arrow must be detached beforehand, because it is added here without the check that Attach
// makes. SetIsShowSelectCursor sees to that.
void cBattleMap::ShowArrow(engine::Sprite& arrow, const sCell& cell)
{
    // Figures use their row as depth, so on a map of 20 rows they reach 19 at most and the arrow,
    // at 20, stands in front. A figure lifted into the spotlight goes higher still.
    const float inFrontOfAllRows = GetMapSize().height;
    _UnitLayer->addChild(&arrow, static_cast<int>(inFrontOfAllRows));
    arrow.setDepth(inFrontOfAllRows);

    const float scale = engine::director().resourceScale();
    const engine::Point bob = ARROW_BOB * scale;
    arrow.setPosition(ConvertToPosition(cell) + ARROW_OFFSET * scale);
    // The two moves are relative and cancel out, so the arrow ends each round where it began.
    arrow.runAction(repeatForever(sequence({moveBy(ARROW_BOB_SECONDS, bob), moveBy(ARROW_BOB_SECONDS, -bob)})));
}

void cBattleMap::ShowTerrainCursor(const sCell& cell)
{
    ShowCursor(*_TerrainCursor, cell);
}

void cBattleMap::HideTerrainCursor()
{
    _TerrainCursor->removeFromParent();
}

void cBattleMap::SetIsShowSelectCursor(bool isShow, const UnitPtr& unit)
{
    // All three arrows are detached, because the unit shown before may have been on another side
    // and used a different sprite.
    DetachAll(_Arrows);
    _SelectCursor->removeFromParent();
    if (!isShow || !unit)
        return;

    ShowArrow(*_Arrows[GetSide(*unit)], unit->GetPosition());
    ShowCursor(*_SelectCursor, unit->GetPosition());
}

void cBattleMap::SetIsShowInfoSelectCursor(bool isShow, const UnitPtr& unit)
{
    DetachAll(_InfoCursors);
    if (isShow && unit)
        ShowCursor(*_InfoCursors[GetSide(*unit)], unit->GetPosition());
}

void cBattleMap::SetIsShowGoalCursor(bool isShow, const sCell& cell)
{
    _GoalCursor->removeFromParent();
    if (!isShow)
        return;

    ShowCursor(*_GoalCursor, cell);
    _GoalCursor->runAction(MakePulse());
}

void cBattleMap::SetIsShowSlot(bool isShow)
{
    _SlotLayer->setVisible(isShow);
}

// The marker uses the batch's own texture, since a sprite batch draws its children from a single
// one. Nothing checks for an earlier marker on the same cell.
engine::Sprite& cBattleMap::AddMarker(engine::SpriteBatch& batch, const sCell& cell)
{
    auto* marker = engine::make<engine::Sprite>(batch.texture());
    marker->setPosition(ConvertToPosition(cell));
    batch.addChild(marker);
    return *marker;
}

engine::Sprite& cBattleMap::AddAreaMarker(engine::SpriteBatch& batch, const sCell& cell)
{
    Attach(batch, *_CursorLayer);
    return AddMarker(batch, cell);
}

void cBattleMap::AddMoveableCursor(const sCell& cell)
{
    AddAreaMarker(*_MovableCells, cell).runAction(MakePulse());
}

void cBattleMap::AddTargetableCursor(const sCell& cell)
{
    AddAreaMarker(*_TargetableUnits, cell).runAction(MakePulse());
}

void cBattleMap::AddTargetingSkillCursor(const sCell& cell)
{
    engine::Sprite& marker = AddAreaMarker(*_SkillArea, cell);
    // Starts invisible so that the first fade-in begins from nothing. The two areas alternate only
    // if their markers are added at about the same time, as each marker's action runs on its own.
    marker.setOpacity(0);
    marker.runAction(repeatForever(sequence({MakeBlink(), MakeRest()})));
}

void cBattleMap::AddTargetingEffectCursor(const sCell& cell)
{
    engine::Sprite& marker = AddAreaMarker(*_EffectArea, cell);
    // This marker rests first, so without the zero opacity it would show at full strength for the
    // first two seconds.
    marker.setOpacity(0);
    marker.runAction(repeatForever(sequence({MakeRest(), MakeBlink()})));
}

void cBattleMap::ClearMovableCursor()
{
    Clear(*_MovableCells);
}

void cBattleMap::ClearTargetableCursor()
{
    Clear(*_TargetableUnits);
}

void cBattleMap::ClearTargetingSkillCursor()
{
    Clear(*_SkillArea);
}

void cBattleMap::ClearTargetingEffectCursor()
{
    Clear(*_EffectArea);
}
