#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

class cBattleCharacter;
class cBattleSystem;
class cSkillEffect;
class cStatus;

/// Every instance of one status on one unit: it applies each when it arrives and takes it back when it ends.
class cBattleStatus
{
public:
    using StatusPtr = std::shared_ptr<cStatus>;
    using EffectPtr = std::shared_ptr<const cSkillEffect>;

    cBattleStatus(cBattleSystem* battle, std::shared_ptr<cBattleCharacter> target);
    virtual ~cBattleStatus() = default;

    virtual bool IsDebuff() const = 0;
    /// Called at the start of the target's turn.
    virtual void Settle() {}

    bool AddStatus(const EffectPtr& effect, bool animate, const QVLib::cBasicString& statusName);
    bool LoadStatus(const StatusPtr& status);
    /// One clock pass.
    void UpdateStatus();
    void RemoveAllStatus();

    bool IsEmpty() const { return _Statuses.empty(); }
    bool IsCountingDown() const;
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }
    std::shared_ptr<cBattleCharacter> GetTarget() const { return _Target; }
    QVLib::cVector<StatusPtr> GetStatus() const { return _Statuses; }

private:
    virtual void OnAddStatus(const StatusPtr&, bool /*animate*/) {}
    virtual void OnRemoveStatus(const StatusPtr&) {}
    virtual bool IsValidSkillEffect(const EffectPtr& effect) const = 0;
    virtual void Update(const StatusPtr&) {}

    bool IsWardedOff() const;
    bool Begin(const StatusPtr& status, bool animate);
    void End(const StatusPtr& status);
    void AddStatusIcon(const StatusPtr& status);
    void RemoveStatusIcon(const StatusPtr& status);

    cBattleSystem* _BattleSystem;
    std::shared_ptr<cBattleCharacter> _Target;
    QVLib::cVector<StatusPtr> _Statuses;
};

/// Empty for a name that is not a status name.
std::shared_ptr<cBattleStatus> BattleStatusFactory(const QVLib::cBasicString& statusName, cBattleSystem* battle,
                                                   const std::shared_ptr<cBattleCharacter>& target);
