#pragma once

#include <functional>
#include <memory>

namespace engine
{
class Layer;
}

class cBarrackCharacterListManager;
class cBarrackUI;
class cMainMenuSystem;

namespace BarrackUIManager
{

enum class eBarrackUIState
{
    None = -1,
    CharacterList,
    Bag,
    Tavern,
    Shop,
    Mystery
};

}

/// Runs a hub with a tab for each part of the barracks. Nothing opens it, and its tabs lead nowhere.
class cBarrackUIManager
{
public:
    using eState = BarrackUIManager::eBarrackUIState;
    explicit cBarrackUIManager(cMainMenuSystem* owner) : _Owner(owner) {}

    /// The continuation runs each time that the hub enters the scene.
    void Activate(std::function<void()> continuation, eState tab);
    void ChangeState(eState tab);
    /// Keeps the screen and its tab for the next opening.
    void Close();
    std::shared_ptr<engine::Layer> GetContainLayer() const;

private:
    void Highlight(eState tab);
    void SetIsContentShown(eState tab, bool isShown);
    void SetIsPageShown(const std::shared_ptr<engine::Layer>& page, bool isShown);

    // The tabs' contents. A tab that has none only moves the highlight.
    std::shared_ptr<cBarrackCharacterListManager> _CharacterListManager;
    std::shared_ptr<engine::Layer> _BagUI;
    std::shared_ptr<engine::Layer> _ShopUI;

    cMainMenuSystem* _Owner;
    std::shared_ptr<cBarrackUI> _BarrackUI;
    eState _State = eState::None;
};
