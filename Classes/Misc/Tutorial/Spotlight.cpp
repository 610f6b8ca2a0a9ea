#include "Classes/Misc/Tutorial/Spotlight.h"

#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"
#include "Engine/Widget/ControlButton.h"
#include "Library/Extension/EngineObject.h"
#include "Library/Extension/ScaleEdge9Sprite.h"

#include <algorithm>

namespace
{

constexpr char MASK_IMAGE[] = "UI/spotlight_mask.png";
constexpr char BUTTON_IMAGE[] = "UI/CCB/BlockingLayerBG.png";
constexpr char FINGER_LAYOUT[] = "UI/CCB/SpotlightFinger.ccbi";

/// The rim of the mask's image that is stretched over the rest of the screen.
constexpr float MASK_RIM = 0.5f;
/// In windows: enough to cover the screen wherever the hole is.
constexpr float MASK_SIZE = 2;
constexpr float HOLE_ENLARGEMENT = 1.2f;
constexpr int REPLAYED_TOUCH_ID = 0;

bool Includes(eSpotlightDisplayType displayType, eSpotlightDisplayType part)
{
    return (static_cast<int>(displayType) & static_cast<int>(part)) != 0;
}

engine::Point ComputeHoleScale(engine::Size target, engine::Size hole, eSpotlightType type)
{
    engine::Point scale{target.width / hole.width, target.height / hole.height};
    if (type == eSpotlightType::Cover)
        scale.x = scale.y = std::max(scale.x, scale.y);
    else if (type == eSpotlightType::Fit)
        scale.x = scale.y = std::min(scale.x, scale.y);
    return scale * HOLE_ENLARGEMENT;
}

std::shared_ptr<engine::ControlButton> MakeInvisibleButton(const engine::Rect& area)
{
    const auto button = MakeEngineObject<engine::ControlButton>(engine::NineSlice::load(BUTTON_IMAGE));
    button->setContentSize(area.size);
    button->setPosition(area.centre());
    return button;
}

/// Presses and lifts at once: the player's finger shares the replayed touch's number, so a press in between would
/// cancel it, and the gestures of the map follow only that number.
void ReplayTap(engine::Point point)
{
    const engine::Point framePosition = engine::director().view().toFrame(point);
    engine::director().touchDispatcher().begin(REPLAYED_TOUCH_ID, framePosition);
    engine::director().touchDispatcher().end(REPLAYED_TOUCH_ID, framePosition);
}

}

std::shared_ptr<cSpotlight> cSpotlight::Create(engine::Point centre, engine::Size size, eSpotlightType type,
                                               eSpotlightDisplayType displayType, bool replaysTap,
                                               bool takesWholeScreen, std::function<void()> onTapped)
{
    const auto spotlight = MakeEngineObject<cSpotlight>();
    spotlight->_TouchPoint = centre;
    spotlight->_ReplaysTap = replaysTap;
    spotlight->_OnTapped = std::move(onTapped);

    spotlight->AddBackgroundButton();
    if (!spotlight->AddMask(centre - engine::director().visibleOrigin(), size, type))
        return nullptr;
    spotlight->AddHoleButton(takesWholeScreen);
    if (!spotlight->AddFinger())
        return nullptr;

    spotlight->_Finger->setVisible(Includes(displayType, eSpotlightDisplayType::Finger));
    spotlight->_Mask->setVisible(Includes(displayType, eSpotlightDisplayType::Mask));
    return spotlight;
}

std::shared_ptr<cSpotlight> cSpotlight::Create(int tag, eSpotlightType type, eSpotlightDisplayType displayType,
                                               bool replaysTap, bool takesWholeScreen, std::function<void()> onTapped)
{
    const auto target = FindUITag(tag);
    if (!target)
        return nullptr;
    const engine::Size size = target->contentSize();
    return Create(target->toWorld(size.centre()), size, type, displayType, replaysTap, takesWholeScreen,
                  std::move(onTapped));
}

std::shared_ptr<engine::Node> cSpotlight::FindUITag(int tag, engine::Node* root)
{
    if (!root)
        root = engine::director().runningScene();
    if (!root)
        return nullptr;
    if (engine::Node* child = root->childByTag(tag))
        return WrapEngineObject(child);
    for (const auto& child : root->children())
        if (auto found = FindUITag(tag, child.get()))
            return found;
    return nullptr;
}

void cSpotlight::AddBackgroundButton()
{
    _BackgroundButton = MakeInvisibleButton({{}, contentSize()});
    // Lists and the battle map are offered touches before any button is.
    _BackgroundButton->setTouchBarrier(true);
    addChild(_BackgroundButton.get());
}

bool cSpotlight::AddMask(engine::Point centre, engine::Size targetSize, eSpotlightType type)
{
    _Mask = WrapEngineObject(cScaleEdge9Sprite::create(MASK_IMAGE));
    if (!_Mask)
        return false;
    _Mask->setInsets({MASK_RIM, MASK_RIM, MASK_RIM, MASK_RIM});
    _Mask->setContentSize(engine::director().windowSize() * MASK_SIZE);
    _Mask->setPosition(centre);

    const engine::Size unscaled = _Mask->GetCenterContentSize();
    const engine::Point scale = ComputeHoleScale(targetSize, unscaled, type);
    _Mask->SetCenterScaleX(scale.x);
    _Mask->SetCenterScaleY(scale.y);
    _Hole.size = {unscaled.width * scale.x, unscaled.height * scale.y};
    _Hole.origin = centre - _Hole.size.centre();
    addChild(_Mask.get());
    return true;
}

void cSpotlight::AddHoleButton(bool takesWholeScreen)
{
    _HoleButton = MakeInvisibleButton(takesWholeScreen ? engine::Rect{{}, contentSize()} : _Hole);
    _HoleButton->setName("_HoleButton");
    _HoleButton->addHandler(engine::ControlEvent::TouchUpInside,
                            [this](engine::ControlButton&, engine::ControlEvent) { OnClicked(); });
    addChild(_HoleButton.get());
}

bool cSpotlight::AddFinger()
{
    _Finger = std::dynamic_pointer_cast<engine::Layer>(ReadLayoutFile(FINGER_LAYOUT, CreateNodeLoaderLibrary()));
    if (!_Finger)
        return false;
    // The hand is drawn below and right of its tip; it is mirrored so that it always reaches in from the middle.
    const engine::Point tip = _Hole.centre();
    const engine::Point middle = engine::director().visibleSize().centre();
    _Finger->setPosition(tip);
    _Finger->setScaleX(tip.x > middle.x ? -1 : 1);
    _Finger->setScaleY(tip.y < middle.y ? -1 : 1);
    addChild(_Finger.get());
    return true;
}

void cSpotlight::OnClicked()
{
    // Until the callback has run, the background keeps every other touch from the screen below, so that a quick
    // second tap neither reaches a control out of turn nor stands in for the next step's own.
    _Mask->setVisible(false);
    _Finger->setVisible(false);
    _HoleButton->setVisible(false);
    cTimer::Once([keepAlive = WrapEngineObject(this)] {
        keepAlive->removeFromParent();
        if (keepAlive->_ReplaysTap)
            ReplayTap(keepAlive->_TouchPoint);
        if (keepAlive->_OnTapped)
            keepAlive->_OnTapped();
    });
}
