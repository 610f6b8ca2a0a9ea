#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"

#include <chrono>

namespace engine
{
class ParallaxNode;
class ScrollView;
class Sprite;
}

class cLevelSlot;
class cLoginRewardButton;
class cMainMenuManager;
class cReferralButton;

inline constexpr unsigned DEBUG_LEVEL_ID = static_cast<unsigned>(-1);

/// The game's home: a strip of levels before a landscape that follows its scrolling, and the ways to the other screens.
class cMainMenu : public cLayoutScreen<cMainMenu>
{
public:
    static constexpr auto CLASS_NAME = "cMainMenu";

    static std::shared_ptr<cMainMenu> Create(cMainMenuManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    const std::shared_ptr<cLoginRewardButton>& GetLoginRewardButton() const { return _LoginRewardButton; }
    const std::shared_ptr<cReferralButton>& GetReferralButton() const { return _ReferralButton; }

    void AddLevel(const std::shared_ptr<cLevelSlot>& slot);
    /// Scrolls at once to the level, or to the last one when it has no slot.
    void MoveTo(unsigned levelID);
    /// The offset of the strip that puts the slot under the marker.
    engine::Point ComputeOffset(const std::shared_ptr<cLevelSlot>& slot) const;
    /// The open slot at a point of the strip's content, if any.
    std::shared_ptr<cLevelSlot> FindSlot(engine::Point point) const;
    /// Enters the level of the open slot at a point of the world, if any.
    bool HandleTap(engine::Point point);
    bool IsTouchInside(const engine::Touch& touch) const;

    /// Slides the slot under the marker to the marker's centre.
    void Snap();
    /// Pulls the strip back when the marker has passed one of its ends.
    void RefineLevelSlotLayerPosition();

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static constexpr std::size_t PLANE_COUNT = 5;

    void Bind(cLayoutBinder& layout) override;
    void BindButtons(cLayoutBinder& layout);
    void TakeStrip(const std::shared_ptr<engine::ScrollView>& strip);
    void OnLoaded() override;

    engine::Rect GetMarkerBox(const engine::Node& space) const;
    std::shared_ptr<cLevelSlot> FindMarkedSlot() const;
    void ShiftStrip(float distance);

    void OnIAPButtonClicked();
    void OnHelpButtonClicked();
    void OnSettingButtonClicked();
    void OnCreditButtonClicked();
    void OnSelectClicked();

    std::shared_ptr<cLoginRewardButton> _LoginRewardButton;
    std::shared_ptr<cReferralButton> _ReferralButton;
    cMainMenuManager* _Manager = nullptr;

    std::shared_ptr<engine::ControlButton> _IAPButton;
    std::shared_ptr<engine::ControlButton> _QuestButton;
    std::shared_ptr<engine::ControlButton> _BarrackCharacterListButton;
    std::shared_ptr<engine::ControlButton> _BarrackBagButton;
    std::shared_ptr<engine::ControlButton> _TavernButton;
    std::shared_ptr<engine::ControlButton> _MysteryButton;
    std::shared_ptr<engine::ControlButton> _HelpButton;
    std::shared_ptr<engine::ControlButton> _SettingButton;

    std::shared_ptr<engine::Sprite> _EndPiece;
    std::shared_ptr<engine::ScrollView> _LevelSlotLayer;
    engine::Rect _FirstSlot;
    engine::Point _SlotStep;
    std::shared_ptr<engine::Layer> _SelectingSlot;
    QVLib::cVector<std::shared_ptr<cLevelSlot>> _Slots;
    engine::Point _EndPieceOffset;

    std::array<std::shared_ptr<engine::Layer>, PLANE_COUNT> _Planes;
    std::shared_ptr<engine::ParallaxNode> _Parallax;
    engine::Point _ParallaxRestPosition;

    std::chrono::microseconds _TouchStartTime{};
    bool _IsTouchMoved = false;
};

using cMainMenuLoader = cLayoutLoader<cMainMenu>;
