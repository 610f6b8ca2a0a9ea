/*
 * Shows progress by squashing a mask vertically. Loading the layout records the mask's own scale,
 * which every later progress update multiplies.
 */
#include "Classes/GameSystem/LoadingManager/LoadingUI.h"

#include "Classes/Data/LanguageManager.h"
#include "Engine/Scene/Sprite.h"
#include "Library/Extension/StrokeLabel.h"

std::shared_ptr<cLoadingUI> cLoadingUI::Create(bool showTips)
{
    auto screen = Load();
    if (screen)
        screen->_ShowsTips = showTips;
    return screen;
}

void cLoadingUI::SetLoadingPercentage(float fraction)
{
    // At a fraction of 0.25 and a full scale of 2, the mask keeps (1 - 0.25) * 2 = 1.5 of its
    // height scale.
    if (_LoadingMask)
        _LoadingMask->setScaleY((1 - std::clamp(fraction, 0.0f, 1.0f)) * _FullMaskScale);
}

void cLoadingUI::onEnter()
{
    if (_ShowsTips && _TipsLabel)
        _TipsLabel->setText(QVLib::cSingleton<cLanguageManager>::Instance()->GetLoadingTips());
    Layer::onEnter();
}

void cLoadingUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_LoadingMask", _LoadingMask);
    layout.Member("_TipsLabel", _TipsLabel);
}

void cLoadingUI::OnLoaded()
{
    if (_LoadingMask)
        _FullMaskScale = _LoadingMask->scaleY();
}
