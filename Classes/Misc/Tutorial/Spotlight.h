#pragma once

#include "Engine/Scene/Layer.h"

#include <functional>
#include <memory>

namespace engine
{
class ControlButton;
}
class cScaleEdge9Sprite;

/// How the hole is scaled to its target.
enum class eSpotlightType
{
    /// Evenly, so that it covers the target.
    Cover,
    /// Evenly, so that it fits inside the target.
    Fit,
    /// To the target's proportions.
    Stretch
};

/// What a spotlight draws, as a bit set; it takes touches in every case.
enum class eSpotlightDisplayType
{
    None = 0,
    Finger = 1,
    Mask = 2,
    Both = Finger | Mask
};

/// Darkens the screen around one element and waits for a tap on it, which it can then hand on to that element.
class cSpotlight : public engine::Layer
{
public:
    /// The target is given by its centre in the world. Empty when the spotlight's files are missing.
    static std::shared_ptr<cSpotlight> Create(engine::Point centre, engine::Size size, eSpotlightType type,
                                              eSpotlightDisplayType displayType, bool replaysTap, bool takesWholeScreen,
                                              std::function<void()> onTapped);
    /// Also empty when no node of the running scene has the tag.
    static std::shared_ptr<cSpotlight> Create(int tag, eSpotlightType type, eSpotlightDisplayType displayType,
                                              bool replaysTap, bool takesWholeScreen, std::function<void()> onTapped);

    /// Looks among a node's children before it looks below them. Without a root it searches the running scene.
    static std::shared_ptr<engine::Node> FindUITag(int tag, engine::Node* root = nullptr);

    /// In the spotlight's own space.
    engine::Rect GetHole() const { return _Hole; }

private:
    void AddBackgroundButton();
    bool AddMask(engine::Point centre, engine::Size targetSize, eSpotlightType type);
    void AddHoleButton(bool takesWholeScreen);
    bool AddFinger();

    void OnClicked();

    std::shared_ptr<cScaleEdge9Sprite> _Mask;
    std::shared_ptr<engine::ControlButton> _HoleButton;
    std::shared_ptr<engine::ControlButton> _BackgroundButton;
    std::shared_ptr<engine::Layer> _Finger;
    std::function<void()> _OnTapped;
    engine::Rect _Hole;
    /// In the world; it becomes a frame position only when it is replayed, since the window may be resized before.
    engine::Point _TouchPoint;
    bool _ReplaysTap = false;
};
