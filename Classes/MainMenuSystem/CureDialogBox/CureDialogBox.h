#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// Offers to bring a fallen companion back, for money or for coins.
class cCureDialogBox : public cLayoutScreen<cCureDialogBox>
{
public:
    static constexpr auto CLASS_NAME = "cCureDialogBox";

    /// A payment is a function that takes the price; the dialog closes after either.
    static std::shared_ptr<cCureDialogBox> Create(const std::string& message, int moneyPrice, int coinPrice,
                                                  std::function<void()> payMoney, std::function<void()> payCoin);
    /// Whether the coins suffice is worked out once, here.
    bool init(const std::string& message, int moneyPrice, int coinPrice, std::function<void()> payMoney,
              std::function<void()> payCoin);

private:
    void Bind(cLayoutBinder& layout) override;
    void Pay(const std::function<void()>& payment);

    std::shared_ptr<engine::Label> _Label;
    std::shared_ptr<engine::ControlButton> _MoneyButton;
    std::shared_ptr<engine::ControlButton> _CoinButton;
    std::function<void()> _PayMoney;
    std::function<void()> _PayCoin;
};

using cCureDialogBoxLoader = cLayoutLoader<cCureDialogBox>;
