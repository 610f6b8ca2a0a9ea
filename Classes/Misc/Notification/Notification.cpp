/*
 * Shows a weapon's name in the colour of its type and closes once the "Default" timeline has
 * ended; the end of another timeline leaves it open.
 */
#include "Classes/Misc/Notification/Notification.h"

#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Weapon.h"

void cNotification::Bind(cLayoutBinder& layout)
{
    layout.Member("_Label", _Label);
}

void cNotification::OnLoaded()
{
    SetTimelineEndHandler([this](const std::string& timeline) {
        if (timeline == "Default")
            Close();
    });
}

void cNotification::SetWeapon(const std::shared_ptr<const cWeapon>& weapon)
{
    // Without a weapon the label keeps the text and colour that it had.
    if (!weapon)
        return;
    _Label->setText(cLanguageManager::Instance()->GetWeaponName(*weapon));
    _Label->setColor(GetWeaponTypeColor(weapon->GetWeaponType()));
}
