#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

/// Shows the code that the player's friends can enter in the store.
class cCheckInviteCodeUI : public cLayoutScreen<cCheckInviteCodeUI>
{
public:
    static constexpr auto CLASS_NAME = "cCheckInviteCodeUI";

    void SetInviteCode(QVLib::cBasicString code);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnCloseClicked();
    void OnIAPClicked();

    std::shared_ptr<engine::Label> _CodeLabel;
};

using cCheckInviteCodeUILoader = cLayoutLoader<cCheckInviteCodeUI>;
