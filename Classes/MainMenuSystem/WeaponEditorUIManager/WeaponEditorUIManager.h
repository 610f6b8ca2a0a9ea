#pragma once

#include "Library/QVLib/Event.h"

class cCharacter;
class cMainMenuSystem;
class cWeapon;
class cWeaponEditorUI;
class cWeaponEditorUIManager;

using sWeaponEditorUIDisappearedEventEvent =
    QVLib::sEvent<"::cWeaponEditorUIDisappearedEventEvent", cWeaponEditorUIManager>;
using cWeaponEditorUIDisappearedEventEventHandler = QVLib::cEventHandler<sWeaponEditorUIDisappearedEventEvent>;

/// Opens the weapon editor for one character, hands over the weapon that is chosen there and announces the closing.
class cWeaponEditorUIManager : private QVLib::cEventDispatcher
{
public:
    explicit cWeaponEditorUIManager(cMainMenuSystem* owner) : _Owner(owner) {}

    using cEventDispatcher::RegisterEventHandler;
    using cEventDispatcher::UnregisterEventHandler;

    void Activate(unsigned characterID);
    void Close();

    /// The edited character; empty while the editor is closed.
    std::shared_ptr<cCharacter> FindCharacter() const;
    /// True for a weapon that nobody holds and that the character's class may use.
    bool CheckEquipability(const std::shared_ptr<const cWeapon>& weapon) const;
    void EquipWeapon(unsigned weaponID);
    void FirstWeapon(unsigned weaponID);

private:
    cMainMenuSystem* _Owner;
    std::shared_ptr<cWeaponEditorUI> _Screen;
    unsigned _CharacterID = 0;
};
