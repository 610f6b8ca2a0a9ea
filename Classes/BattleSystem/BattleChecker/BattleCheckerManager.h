#pragma once

#include "Classes/BattleSystem/BattleChecker/BattleChecker.h"
#include "Library/QVLib/Containers.h"

/// Holds a battle's victory and defeat conditions and remembers the first that held.
class cBattleCheckerManager
{
public:
    using CheckerPtr = std::shared_ptr<cBattleChecker>;

    explicit cBattleCheckerManager(cBattleSystem* battle);

    void Load();
    /// Adds a condition and stores it for a resume.
    CheckerPtr CreateChecker(eBattleCheckerType type, const QVLib::cBasicString& name,
                             const cBattleChecker::ParamsPtr& params, const QVLib::cBasicString& descKey);
    void AddChecker(const CheckerPtr& checker);
    void DestoryChecker(const QVLib::cBasicString& name);
    bool IsCheckerExist(const QVLib::cBasicString& name) const;

    /// True once a condition has held; of several that hold together, the earliest created decides.
    bool Check();
    CheckerPtr GetFiredChecker() const { return _FiredChecker; }

    QVLib::cVector<CheckerPtr> FindAllBattleChecker() const { return _Checkers; }
    QVLib::cVector<CheckerPtr> FindBattleWinChecker() const;
    QVLib::cVector<CheckerPtr> FindBattleLoseChecker() const;

private:
    CheckerPtr InternalCreateChecker(eBattleCheckerType type, const QVLib::cBasicString& name,
                                     const cBattleChecker::ParamsPtr& params, const QVLib::cBasicString& descKey);
    QVLib::cVector<CheckerPtr> FindCheckers(eBattleCheckerAttr attr) const;

    CheckerPtr _FiredChecker;
    cBattleSystem* _BattleSystem;
    QVLib::cVector<CheckerPtr> _Checkers;
};
