#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cWeapon;

/// A toast that removes itself when its timeline ends.
class cNotification : public cLayoutScreen<cNotification>
{
public:
    static constexpr auto CLASS_NAME = "cNotification";

    /// Shows the weapon's name in the colour of its grade.
    void SetWeapon(const std::shared_ptr<const cWeapon>& weapon);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    std::shared_ptr<engine::Label> _Label;
};

using cNotificationLoader = cLayoutLoader<cNotification>;
