#pragma once

class cMainMenuSystem;

/// Opens the screen with the player's own invite code.
class cCheckInviteCodeManager
{
public:
    explicit cCheckInviteCodeManager(cMainMenuSystem* owner) : _Owner(owner) {}

    void Activate();

private:
    cMainMenuSystem* _Owner;
};
