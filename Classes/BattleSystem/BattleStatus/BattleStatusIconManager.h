/*
 * Declares the register of unit icons and its two events. The events carry the manager as their
 * source, so a listener reads the path from it during the dispatch and can ask it for the unit
 * lists. The dispatcher is a private base: outsiders can register and unregister, but only the
 * manager raises events.
 */
#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"
#include "Library/QVLib/String.h"

#include <memory>

// Declared ahead because the event types name the manager before its definition.
class cBattleStatusIconManager;
class cBattleSystem;

using sStatusIconAddedEvent = QVLib::sEvent<"::cStatusIconAddedEvent", cBattleStatusIconManager>;
using cStatusIconAddedEventHandler = QVLib::cEventHandler<sStatusIconAddedEvent>;
using sStatusIconRemovedEvent = QVLib::sEvent<"::cStatusIconRemovedEvent", cBattleStatusIconManager>;
using cStatusIconRemovedEventHandler = QVLib::cEventHandler<sStatusIconRemovedEvent>;

/// One icon on a unit and how many statuses show it.
struct sStatusIconInfo
{
    QVLib::cBasicString IconPath;
    // At least 1 while the icon is shown; on reaching 0 the entry is removed.
    int Count = 1;
    bool IsDebuff = false;
};

/// Keeps each unit's buff and debuff icons in the order of their arrival.
class cBattleStatusIconManager : private QVLib::cEventDispatcher
{
public:
    using cEventDispatcher::RegisterEventHandler;
    using cEventDispatcher::UnregisterEventHandler;

    explicit cBattleStatusIconManager(cBattleSystem* battle);

    // False only for an empty path; a repeated icon counts as added.
    bool AddStatusIcon(unsigned battleCharacterID, const QVLib::cBasicString& iconPath, bool isDebuff);
    // False if the unit does not show this icon.
    bool RemoveStatusIcon(unsigned battleCharacterID, const QVLib::cBasicString& iconPath);
    QVLib::cVector<QVLib::cBasicString> GetBuffIcon(unsigned battleCharacterID) const;
    QVLib::cVector<QVLib::cBasicString> GetDebuffIcon(unsigned battleCharacterID) const;

    /// The icon that the event being dispatched is about.
    const QVLib::cBasicString& GetEventIconPath() const { return _EventIconPath; }
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    template <class Event>
    void Announce(const QVLib::cBasicString& iconPath);
    std::shared_ptr<sStatusIconInfo> FindIcon(unsigned battleCharacterID, const QVLib::cBasicString& iconPath) const;
    QVLib::cVector<QVLib::cBasicString> GetIcons(unsigned battleCharacterID, bool isDebuff) const;

    QVLib::cBasicString _EventIconPath;
    cBattleSystem* _BattleSystem;
    // A unit whose last icon goes loses its entry too, so no empty list stays behind.
    QVLib::cHashMap<unsigned, QVLib::cVector<std::shared_ptr<sStatusIconInfo>>> _Icons;
};
