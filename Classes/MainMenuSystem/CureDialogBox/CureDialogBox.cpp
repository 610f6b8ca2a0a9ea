#include "Classes/MainMenuSystem/CureDialogBox/CureDialogBox.h"

#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/Layout/NumberText.h"

std::shared_ptr<cCureDialogBox> cCureDialogBox::Create(const std::string& message, int moneyPrice, int coinPrice,
                                                       std::function<void()> payMoney, std::function<void()> payCoin)
{
    auto dialog = Load();
    if (!dialog)
        return nullptr;
    dialog->_Label->setText(message);
    dialog->_MoneyButton->setTitle(NumberText(moneyPrice));
    dialog->_CoinButton->setTitle(NumberText(coinPrice));
    dialog->_CoinButton->setEnabled(PlayerInfo().GetCoin() >= coinPrice);
    dialog->_PayMoney = std::move(payMoney);
    dialog->_PayCoin = std::move(payCoin);
    return dialog;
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
    if (!payment)
        return;
    payment();
    Close();
}
