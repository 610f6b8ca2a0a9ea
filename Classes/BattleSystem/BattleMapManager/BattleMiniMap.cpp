/*
 * Draws a small tile map with a point sprite for each unit of the two parties and, on request, an
 * outline of the visible part. The children keep the map's own coordinates, and scaling is left to
 * the layer as a whole. The points are a snapshot: they change only when Refresh rebuilds them,
 * which also happens on entering the scene.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMiniMap.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteBatch.h"
#include "Engine/TileMap/TileMap.h"
#include "Library/Extension/EngineObject.h"

namespace
{
/// The view that the outline stands for shows the map at half scale.
constexpr float MAP_POINTS_PER_VIEW_POINT = 2.0f;
}

std::shared_ptr<cBattleMiniMap> cBattleMiniMap::create(const QVLib::cBasicString& mapFile)
{
    const auto tileMap = WrapEngineObject(engine::TileMap::load(mapFile));
    return tileMap ? MakeEngineObject<cBattleMiniMap>(tileMap) : nullptr;
}

cBattleMiniMap::cBattleMiniMap(std::shared_ptr<engine::TileMap> tileMap)
    : _TileMap(std::move(tileMap)), _PointLayer(MakeEngineObject<engine::Layer>()),
      _CompanionPoints(MakeEngineObject<engine::SpriteBatch>(engine::Texture::load("UI/CompanionPoint.png"))),
      _EnemyPoints(MakeEngineObject<engine::SpriteBatch>(engine::Texture::load("UI/EnemyPoint.png")))
{
    setContentSize(_TileMap->contentSize());
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(false);

    _PointLayer->setContentSize(_TileMap->contentSize());
    _PointLayer->addChild(_CompanionPoints.get());
    _PointLayer->addChild(_EnemyPoints.get());
    addChild(_TileMap.get());
    addChild(_PointLayer.get());
}

void cBattleMiniMap::FitScale(engine::Size size)
{
    // The smaller ratio wins so that the whole map fits undistorted: 1200 by 800 into 300 by 400
    // gives 0.25 and 0.5, so 0.25.
    setScale(std::min({1.0f, size.width / contentSize().width, size.height / contentSize().height}));
}

void cBattleMiniMap::Refresh()
{
    DrawPoints(*_CompanionPoints, ePartyType::Player);
    DrawPoints(*_EnemyPoints, ePartyType::Enemy);
}

void cBattleMiniMap::DrawPoints(engine::SpriteBatch& points, ePartyType party)
{
    // Starting from nothing drops the points of units that are no longer listed.
    points.removeAllChildren();
    for (const auto& unit : BattleCharacters().FindBattleCharacter(party))
    {
        auto* point = engine::make<engine::Sprite>(points.texture());
        point->setPosition(ComputePosition(unit->GetPosition(), _TileMap->tileSize(), CountCells(*_TileMap)));
        points.addChild(point);
    }
}

void cBattleMiniMap::onEnter()
{
    Layer::onEnter();
    Refresh();
}

void cBattleMiniMap::visit(engine::Canvas& canvas)
{
    // The children come first, so that the outline lies on top of them.
    Layer::visit(canvas);
    if (!_IsShowVisibleRect || !isVisible())
        return;

    // Drawn in the parent's space, so that the line keeps its width however small the minimap is.
    const engine::Rect seen{_VisibleRect.origin, _VisibleRect.size * MAP_POINTS_PER_VIEW_POINT};
    // A rect of 400 by 300 covers 800 by 600 map points, which at a scale of 0.25 is 200 by 150
    // here; what hangs over the minimap's edge is cut off.
    canvas.outlineRect(transformToParent().apply(seen).intersection(boundingBox()), engine::White,
                       engine::director().resourceScale());
}
