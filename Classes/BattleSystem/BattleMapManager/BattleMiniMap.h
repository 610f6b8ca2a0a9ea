#pragma once

#include "Classes/Data/Enums.h"
#include "Engine/Scene/Layer.h"
#include "Library/QVLib/String.h"

#include <memory>

namespace engine
{
class SpriteBatch;
class TileMap;
}

/// A small copy of the battle map with a point for each unit.
class cBattleMiniMap : public engine::Layer
{
public:
    /// Empty when the file cannot be read.
    static std::shared_ptr<cBattleMiniMap> create(const QVLib::cBasicString& mapFile);

    explicit cBattleMiniMap(std::shared_ptr<engine::TileMap> tileMap);

    /// Shrinks the minimap to fit the size; it never grows.
    void FitScale(engine::Size size);
    /// Puts the points where the units stand now.
    void Refresh();

    /// The origin is in map points, the size that of a view which shows the map at half scale.
    void SetVisibleRect(const engine::Rect& rect) { _VisibleRect = rect; }
    void SetIsShowVisibleRect(bool isShow) { _IsShowVisibleRect = isShow; }

    void onEnter() override;
    void visit(engine::Canvas& canvas) override;

private:
    void DrawPoints(engine::SpriteBatch& points, ePartyType party);

    engine::Rect _VisibleRect;
    bool _IsShowVisibleRect = false;
    std::shared_ptr<engine::TileMap> _TileMap;
    std::shared_ptr<engine::Layer> _PointLayer;
    std::shared_ptr<engine::SpriteBatch> _CompanionPoints;
    std::shared_ptr<engine::SpriteBatch> _EnemyPoints;
};
