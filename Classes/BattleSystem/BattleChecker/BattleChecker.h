/*
 * Declares the interface through which a battle asks whether it is won or lost: the factory
 * creates a checker for a type code, SetCustomParams hands it the level's parameters, and Check
 * gives the answer.
 */
#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/String.h"

#include <memory>

class cBattleSystem;
struct cBattleCheckerParamInfo;

/// One victory or defeat condition of a level.
class cBattleChecker
{
public:
    using ParamsPtr = std::shared_ptr<const cBattleCheckerParamInfo>;

    cBattleChecker(cBattleSystem* battle, eBattleCheckerAttr attr, eBattleCheckerType type, QVLib::cBasicString name,
                   QVLib::cBasicString descKey);
    virtual ~cBattleChecker() = default;

    // Answers for the present moment only; remembering that a condition once held is left to the
    // manager.
    virtual bool Check() = 0;
    bool SetCustomParams(const ParamsPtr& params);

    eBattleCheckerAttr GetAttr() const { return _Attr; }
    bool IsWin() const { return _Attr == eBattleCheckerAttr::Win; }
    eBattleCheckerType GetType() const { return _Type; }
    const QVLib::cBasicString& GetName() const { return _Name; }
    const QVLib::cBasicString& GetDescKey() const { return _DescKey; }
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    // Reached through SetCustomParams, and only with parameters at hand. Conditions that take none
    // keep this empty body.
    virtual void ReadParams(const cBattleCheckerParamInfo&) {}

    eBattleCheckerAttr _Attr;
    eBattleCheckerType _Type;
    QVLib::cBasicString _Name;
    QVLib::cBasicString _DescKey;
    // Not owned: the battle has to outlive any use of the checker.
    cBattleSystem* _BattleSystem;
};

/// Empty for a code that names no condition.
std::shared_ptr<cBattleChecker> BattleCheckerFactory(eBattleCheckerType type, cBattleSystem* battle,
                                                     const QVLib::cBasicString& name,
                                                     const QVLib::cBasicString& descKey);
