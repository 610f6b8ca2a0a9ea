/*
 * Counts how many statuses show each icon on a unit and tells listeners when an icon first appears
 * and when it finally goes. Adding and removing both look the icon up by unit and path, so calls
 * must come in pairs with the same path. Further statuses with the same icon change only its count
 * and raise no event.
 */
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"

cBattleStatusIconManager::cBattleStatusIconManager(cBattleSystem* battle) : _BattleSystem(battle) {}

bool cBattleStatusIconManager::AddStatusIcon(unsigned battleCharacterID, const QVLib::cBasicString& iconPath,
                                             bool isDebuff)
{
    // A status without an icon is refused, so the path kept for an event is empty only outside a
    // dispatch.
    if (iconPath.empty())
        return false;

    if (const auto icon = FindIcon(battleCharacterID, iconPath))
    {
        // The icon keeps the side it first arrived on; isDebuff is not looked at again.
        ++icon->Count;
        return true;
    }
    _Icons[battleCharacterID].push_back(std::make_shared<sStatusIconInfo>(sStatusIconInfo{iconPath, 1, isDebuff}));
    // Announced after the insertion, so a listener that asks for the icons already finds the new
    // one.
    Announce<sStatusIconAddedEvent>(iconPath);
    return true;
}

bool cBattleStatusIconManager::RemoveStatusIcon(unsigned battleCharacterID, const QVLib::cBasicString& iconPath)
{
    const auto icon = FindIcon(battleCharacterID, iconPath);
    if (!icon)
        return false;
    // With two statuses on one icon, the first removal leaves a count of 1 and stops here; the
    // second reaches 0 and goes on.
    if (--icon->Count > 0)
        return true;

    // Announced before the erasure, so listeners still find the icon in the lists.
    Announce<sStatusIconRemovedEvent>(iconPath);
    auto& icons = _Icons[battleCharacterID];
    std::erase(icons, icon);
    if (icons.empty())
        _Icons.erase(battleCharacterID);
    return true;
}

QVLib::cVector<QVLib::cBasicString> cBattleStatusIconManager::GetBuffIcon(unsigned battleCharacterID) const
{
    return GetIcons(battleCharacterID, false);
}

QVLib::cVector<QVLib::cBasicString> cBattleStatusIconManager::GetDebuffIcon(unsigned battleCharacterID) const
{
    return GetIcons(battleCharacterID, true);
}

template <class Event>
void cBattleStatusIconManager::Announce(const QVLib::cBasicString& iconPath)
{
    _EventIconPath = iconPath;
    Dispatch<Event>(*this);
    _EventIconPath.clear();
}

std::shared_ptr<sStatusIconInfo> cBattleStatusIconManager::FindIcon(unsigned battleCharacterID,
                                                                    const QVLib::cBasicString& iconPath) const
{
    const auto* icons = _Icons.find(battleCharacterID);
    if (!icons)
        return nullptr;
    const auto icon = std::ranges::find(*icons, iconPath, &sStatusIconInfo::IconPath);
    return icon != icons->end() ? *icon : nullptr;
}

QVLib::cVector<QVLib::cBasicString> cBattleStatusIconManager::GetIcons(unsigned battleCharacterID, bool isDebuff) const
{
    QVLib::cVector<QVLib::cBasicString> paths;
    if (const auto* icons = _Icons.find(battleCharacterID))
    {
        for (const auto& icon : *icons)
        {
            if (icon->IsDebuff == isDebuff)
                paths.push_back(icon->IconPath);
        }
    }
    return paths;
}
