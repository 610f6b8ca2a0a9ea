/*
 * Shows a message with two priced buttons and runs the payment function that belongs to the one
 * tapped. The caller supplies both functions, and the dialog itself moves no money or coins.
 */
#include "Classes/MainMenuSystem/CureDialogBox/CureDialogBox.h"

#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/Layout/NumberText.h"

std::shared_ptr<cCureDialogBox> cCureDialogBox::Create(const std::string& message, int moneyPrice, int coinPrice,
                                                       std::function<void()> payMoney, std::function<void()> payCoin)
{
    auto dialog = Load();
    // Runs after loading, because init writes to labels and buttons that Bind has to find first.
    if (dialog)
        dialog->init(message, moneyPrice, coinPrice, std::move(payMoney), std::move(payCoin));
    return dialog;
}

bool cCureDialogBox::init(const std::string& message, int moneyPrice, int coinPrice, std::function<void()> payMoney,
                          std::function<void()> payCoin)
{
    _Label->setText(message);
    _MoneyButton->setTitle(NumberText(moneyPrice));
    _CoinButton->setVisible(true);
    _CoinButton->setTitle(NumberText(coinPrice));
    // A balance equal to the price is enough: 5 coins pay a price of 5, while 4 disable the
    // button. The money price is not compared here.
    _CoinButton->setEnabled(PlayerInfo().GetCoin() >= coinPrice);
    _PayMoney = std::move(payMoney);
    _PayCoin = std::move(payCoin);
    return true;
}

void cCureDialogBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_Label", _Label);
    layout.Member("_MoneyButton", _MoneyButton);
    layout.Member("_CoinButton", _CoinButton);
    layout.Button("OnMoneyButtonClicked", [this] { Pay(_PayMoney); });
    layout.Button("OnCoinButtonClicked", [this] { Pay(_PayCoin); });
    layout.Button("OnCloseButtonClicked", [this] { Close(); });
}

void cCureDialogBox::Pay(const std::function<void()>& payment)
{
    // Without a function the tap does nothing and the dialog stays open.
    if (!payment)
        return;
    // Runs before Close, since the function is a member of this dialog and must exist until it
    // returns.
    payment();
    Close();
}
