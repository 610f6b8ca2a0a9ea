#pragma once

#include "Classes/Data/Enums.h"
#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/Containers.h"

#include <memory>

class cCharacter;
class cMainMenuSystem;
class cTavernAnimUI;
class cTavernScriptLauncher;
class cTavernUI;
class cWeapon;

/// The tavern, where new characters are recruited for coin or, with better ranks, for money.
class cTavernManager
{
public:
    enum class eCurrency
    {
        Coin,
        Money
    };

    /// Runs the tavern script.
    explicit cTavernManager(cMainMenuSystem* owner);

    void SetIsActive(bool isActive);

    /// Each is true when recruits were paid for and shown.
    bool CoinEnlist(unsigned count) { return Enlist(eCurrency::Coin, count); }
    bool MoneyEnlist(unsigned count) { return Enlist(eCurrency::Money, count); }
    bool EnlistAgain() { return Enlist(_LastCurrency, _LastCount); }

    int GetCoinRequirement(unsigned count) const;
    int GetMoneyRequirement(unsigned count) const;

    /// Every recruit takes the front of each of these queues in the place of a draw.
    void PushReservedClassID(unsigned classID) { _ReservedClassIDs.push_back(classID); }
    void PushReservedWeaponDataID(unsigned weaponDataID) { _ReservedWeaponDataIDs.push_back(weaponDataID); }
    void PushReservedRank(eRank rank) { _ReservedRanks.push_back(rank); }
    /// The next result screen does not offer to recruit again.
    void SuspendEnlistAgain() { _IsEnlistAgainSuspended = true; }

    void SetCoinRankHook(engine::LuaFunction hook) { _CoinRankHook = hook; }
    void SetMoneyRankHook(engine::LuaFunction hook) { _MoneyRankHook = hook; }
    /// The rank that the tavern script wants for the next recruit, or -1.
    int GetCoinScriptRank() const;
    int GetMoneyScriptRank() const;

    /// Draws entries of the tavern table, none more than twice. Empty for a count that would need more.
    QVLib::cVector<int> RandomIndexArray(unsigned count) const;
    /// The next reserved rank or else the script's; the fixed odds decide where that is no rank.
    eRank ChooseRank(eCurrency currency);

private:
    using Batch = QVLib::cVector<std::shared_ptr<cCharacter>>;

    void Open();
    void Close();

    bool Enlist(eCurrency currency, unsigned count);
    int GetPrice(eCurrency currency, unsigned count) const;
    bool CanEnlist(eCurrency currency, unsigned count) const;
    void ReportEnlistment(eCurrency currency, unsigned count) const;
    Batch GenerateBatch(eCurrency currency, unsigned count);
    bool Pay(eCurrency currency, unsigned count);
    void ShowResult(const Batch& batch);

    std::shared_ptr<cCharacter> GenerateCoinCharacter(int index);
    std::shared_ptr<cCharacter> GenerateMoneyCharacter(int index);
    std::shared_ptr<cCharacter> GenerateCharacter(eCurrency currency, int index);
    std::shared_ptr<cWeapon> CreateWeapon(unsigned weaponDataID) const;
    std::shared_ptr<cCharacter> CreateCharacter(unsigned classID, eRank rank, unsigned weaponID) const;

    bool _IsEnlistAgainSuspended = false;
    engine::LuaFunction _CoinRankHook;
    engine::LuaFunction _MoneyRankHook;
    cMainMenuSystem* _Owner;
    std::shared_ptr<cTavernUI> _UI;
    std::shared_ptr<cTavernAnimUI> _ResultUI;
    unsigned _LastCount = 0;
    eCurrency _LastCurrency = eCurrency::Coin;
    QVLib::cVector<unsigned> _ReservedClassIDs;
    QVLib::cVector<unsigned> _ReservedWeaponDataIDs;
    QVLib::cVector<eRank> _ReservedRanks;
    /// Last, since its script sets the hooks while it is made.
    std::shared_ptr<cTavernScriptLauncher> _Launcher;
};
