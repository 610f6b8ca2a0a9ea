#pragma once

#include "Classes/BattleSystem/BattleEvents.h"

#include <functional>
#include <memory>

class cActiveSkill;
class cBattleCharacter;
class cBattleSystem;
class cCTBView;

/// Controls the bar that shows the turn order and the acting unit's info box.
class cCTBManager : private QVLib::cEventDispatcher
{
public:
    using cEventDispatcher::RegisterEventHandler;
    using cEventDispatcher::UnregisterEventHandler;

    explicit cCTBManager(cBattleSystem* battle);
    ~cCTBManager() override;

    void Activate();
    void Show();
    void Hide();

    /// Moves the icons to the current turn order, then dispatches sCTBUpdatedEvent.
    void UpdateBattleCharacterList();
    /// Redraws the acting unit's info box, now or when the next update ends.
    void RefreshBattleCharacterInfo(bool now);
    void RemoveBattleCharacter(unsigned battleCharacterID, bool animate);
    void SetIsShowAPCost(bool isShow);
    void PreviewAPCost(const std::shared_ptr<const cActiveSkill>& skill);

    std::shared_ptr<cBattleCharacter> GetBattleCharacter(unsigned battleCharacterID) const;
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cCTBView> _View;
    std::function<void()> _PendingRefresh;
};
