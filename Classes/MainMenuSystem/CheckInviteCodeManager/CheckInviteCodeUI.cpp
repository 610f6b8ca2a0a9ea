#include "Classes/MainMenuSystem/CheckInviteCodeManager/CheckInviteCodeUI.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"

namespace
{

constexpr std::size_t FIRST_GROUP_LENGTH = 4;

}

void cCheckInviteCodeUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_CodeLabel", _CodeLabel);
    layout.Button("OnCloseButtonClicked", this, &cCheckInviteCodeUI::OnCloseClicked);
    layout.Button("OnIAPClicked", this, &cCheckInviteCodeUI::OnIAPClicked);
}

void cCheckInviteCodeUI::SetInviteCode(QVLib::cBasicString code)
{
    _CodeLabel->setText(code.insert(FIRST_GROUP_LENGTH, " "));
}

void cCheckInviteCodeUI::OnCloseClicked()
{
    Close();
}

void cCheckInviteCodeUI::OnIAPClicked()
{
    Close();
    QVLib::cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
}
