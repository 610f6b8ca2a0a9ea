/*
 * Declares the hub screen as a thin front for its manager: the manager creates it, gives it a
 * continuation to run on entering the scene, places pages in its container layer and picks the
 * highlight.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cBarrackUIManager;

/// The barracks hub: five tabs over a place for their contents.
class cBarrackUI : public cLayoutScreen<cBarrackUI>
{
public:
    static constexpr auto CLASS_NAME = "cBarrackUI";

    static std::shared_ptr<cBarrackUI> Create(cBarrackUIManager* manager)
    {
        return LoadFor(&cBarrackUI::_Manager, manager);
    }

    const std::shared_ptr<engine::Layer>& GetContainerLayer() const { return _ContainerLayer; }
    void SetContinuation(std::function<void()> continuation) { _Continuation = std::move(continuation); }

    // Each of these four lights its own sprite and darkens the others; the shop has a button but
    // no sprite, so it has no counterpart here.
    void SetCharacterListOn() { Highlight(_CharacterListSprite); }
    void SetBagOn() { Highlight(_BagSprite); }
    void SetTavernOn() { Highlight(_TavernSprite); }
    void SetMysteryOn() { Highlight(_MysterySprite); }

    void onEnter() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void Highlight(const std::shared_ptr<engine::Node>& chosen);

    // Not owning: the manager holds this screen, and it has to exist for as long as the buttons
    // can be pressed.
    cBarrackUIManager* _Manager = nullptr;
    std::function<void()> _Continuation;
    std::shared_ptr<engine::Layer> _ContainerLayer;
    std::shared_ptr<engine::ControlButton> _CloseButton;
    std::shared_ptr<engine::ControlButton> _CharacterListButton;
    std::shared_ptr<engine::ControlButton> _BagButton;
    std::shared_ptr<engine::ControlButton> _TavernButton;
    std::shared_ptr<engine::ControlButton> _ShopButton;
    std::shared_ptr<engine::ControlButton> _MysteryButton;
    std::shared_ptr<engine::Node> _CharacterListSprite;
    std::shared_ptr<engine::Node> _BagSprite;
    std::shared_ptr<engine::Node> _TavernSprite;
    std::shared_ptr<engine::Node> _MysterySprite;
};

using cBarrackUILoader = cLayoutLoader<cBarrackUI>;
