#pragma once

#include <memory>

namespace engine
{
class Layer;
class Node;
}
class cBattleSystem;

/// The root layer of the battle scene, to which every battle view is added.
class cBattleLayer
{
public:
    explicit cBattleLayer(cBattleSystem* battle);

    /// Puts the layer on the running scene, or takes it off.
    void SetIsActive(bool isActive);
    void AddChild(const std::shared_ptr<engine::Node>& view);

    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    cBattleSystem* _BattleSystem;
    std::shared_ptr<engine::Layer> _Layer;
};
