#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/CharacterList/BarrackCharacterListUI.h"

class cCharacter;
class cMainMenuSystem;

/// Runs the roster screen: what it shows of the selected character, and what its buttons do.
class cBarrackCharacterListManager : public IBarrackCharacterListManager
{
public:
    explicit cBarrackCharacterListManager(cMainMenuSystem* owner) : _Owner(owner) {}

    void SetIsActive(bool isActive) override;
    // These two do nothing before the roster has first been opened.
    void SelectCharacter(unsigned characterID);
    void ShowHelp(std::function<void()> onClosed);

    void SwitchFavorite() override;
    void Cure() override;
    void Fire() override;
    void ShowWeaponEditor() override;
    void ShowSkillEditor() override;

private:
    void RefreshCharacterList();
    void OnCharacterClicked(int id);
    void Refresh();
    void ShowDetails(const cCharacter& character);

    void CureForMoney(cCharacter& character);
    void CureForCoin(cCharacter& character);
    void Revive(cCharacter& character, const char* paymentName);

    cMainMenuSystem* _Owner;
    std::shared_ptr<cBarrackCharacterListUI> _ListUI;
    unsigned _SelectedID = 0;
    cPurseLabels _Purse;
};
