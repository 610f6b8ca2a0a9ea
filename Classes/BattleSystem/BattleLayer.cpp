/*
 * Owns the engine layer that battle views hang from; views attach to this layer and not to the
 * scene, so they can be added while it is off the scene.
 */
#include "Classes/BattleSystem/BattleLayer.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Library/Extension/EngineObject.h"

cBattleLayer::cBattleLayer(cBattleSystem* battle) : _BattleSystem(battle), _Layer(MakeEngineObject<engine::Layer>()) {}

void cBattleLayer::SetIsActive(bool isActive)
{
    if (isActive)
        engine::director().runningScene()->addChild(_Layer.get());
    else
        _Layer->removeFromParent();
}

void cBattleLayer::AddChild(const std::shared_ptr<engine::Node>& view)
{
    if (view)
        _Layer->addChild(view.get());
}
