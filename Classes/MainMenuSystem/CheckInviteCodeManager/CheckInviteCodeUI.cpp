/*
 * Shows an invite code with a space after its first group, and offers one button to close and one
 * that goes on to the store.
 */
#include "Classes/MainMenuSystem/CheckInviteCodeManager/CheckInviteCodeUI.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Engine/Render/Utf8.h"

#include <string_view>

namespace
{

/// In characters.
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
    // Counted in characters, since a letter outside ASCII takes several bytes, and is never split.
    std::string_view secondGroup = code;
    std::size_t firstGroupLength = 0;
    for (; firstGroupLength < FIRST_GROUP_LENGTH && !secondGroup.empty(); ++firstGroupLength)
        engine::takeCharacter(secondGroup);
    // For "ABCDEFGH" four letters are taken and "EFGH" is left, so the space goes in at 8 - 4 = 4
    // and gives "ABCD EFGH". A shorter code stays in one piece.
    if (firstGroupLength == FIRST_GROUP_LENGTH)
        code.insert(code.size() - secondGroup.size(), " ");
    _CodeLabel->setText(code);
}

void cCheckInviteCodeUI::OnCloseClicked()
{
    Close();
}

void cCheckInviteCodeUI::OnIAPClicked()
{
    // No member is used after this, as closing may release the screen.
    Close();
    QVLib::cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
}
