/*
 * Declares the screen that offers one draw for money and one for coins, and that leaves the
 * drawing itself to cMysteryManager.
 */
#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Engine/Widget/ClipLayer.h"

class cMysteryManager;

/// The shrine with its chest, and the prices of the two draws.
class cMysteryUI : public cLayoutScreen<cMysteryUI, engine::ClipLayer>
{
public:
    static constexpr auto CLASS_NAME = "cMysteryUI";

    static std::shared_ptr<cMysteryUI> Create(cMysteryManager* manager);

    void Refresh();

    void onEnter() override;
    void onExit() override;

private:
    void Bind(cLayoutBinder& layout) override;

    // Not owned. The button callbacks and Refresh use it without a null check, so it must outlive
    // the screen.
    cMysteryManager* _Manager = nullptr;
    cPurseLabels _Purse;
    std::shared_ptr<engine::Label> _PriceLabel;
    std::shared_ptr<engine::Label> _CoinPriceLabel;
    std::shared_ptr<engine::ControlButton> _CoinButton;
};

using cMysteryUILoader = cLayoutLoader<cMysteryUI>;
