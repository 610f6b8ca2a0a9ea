#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Misc/CharacterList/CharacterListUI.h"

class cBattleInfoManager;

/// Runs the two pages of the battle info that list the units of a side and show the selected one.
class cBattleInfoCharacterListManager : private ICharacterListUIManager
{
public:
    explicit cBattleInfoCharacterListManager(cBattleInfoManager* owner);

    void Activate(ePartyType party);
    void Deactivate();

private:
    using Unit = std::shared_ptr<const cBattleCharacter>;

    // The list has no such buttons in a battle.
    void Cure() override {}
    void Fire() override {}

    void RefreshCharacterList(ePartyType party);
    void OnCharacterClicked(int id);
    void RefreshBattleCharacterInfo(unsigned id);

    void SetupWeaponSlot(const Unit& unit);
    void SetupPassiveSkillSlot(const Unit& unit);
    void SetupStatusSkillSlot(const Unit& unit);
    void SetupSuperSkillSlot(const Unit& unit);
    void SetupUltimateSkillSlot(const Unit& unit);
    void SetupActiveSkillSlot(const Unit& unit, eActiveSkillType type, cCharacterInfoSlot& slot);

    cBattleInfoManager* _Owner;
    std::shared_ptr<cCharacterListUI> _ListUI;
    int _SelectedID = 0;
};
