#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

namespace engine
{
class Sprite;
}

class cStrokeLabel;

/// A screen that shows how far loading has come.
class ILoadingUI
{
public:
    virtual ~ILoadingUI() = default;

    virtual engine::Node* GetNode() = 0;
    virtual void RemoveFromParent() = 0;
    virtual void SetLoadingPercentage(float fraction) = 0;
};

/// The loading screen: a mask that shrinks off a picture and, before a battle, a tip.
class cLoadingUI : public cLayoutScreen<cLoadingUI>, public ILoadingUI
{
public:
    static constexpr char CLASS_NAME[] = "cLoadingUI";

    static std::shared_ptr<cLoadingUI> Create(bool showTips);

    engine::Node* GetNode() override { return this; }
    void RemoveFromParent() override { Close(); }
    void SetLoadingPercentage(float fraction) override;

    void onEnter() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    std::shared_ptr<engine::Sprite> _LoadingMask;
    std::shared_ptr<cStrokeLabel> _TipsLabel;
    float _FullMaskScale = 1;
    bool _ShowsTips = false;
};
