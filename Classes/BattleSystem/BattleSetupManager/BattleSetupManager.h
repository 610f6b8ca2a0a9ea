#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"
#include "Library/QVLib/Point2D.h"

class cBattleCharacter;
class cBattleSetupManager;
class cBattleSetupUI;
class cBattleSystem;
class cCharacter;
enum class eAIType;

using sBattleSetupLimitChangedEvent = QVLib::sEvent<"::cBattleSetupLimitChangedEvent", cBattleSetupManager>;
using cBattleSetupLimitChangedEventHandler = QVLib::cEventHandler<sBattleSetupLimitChangedEvent>;

/// Decides who fights and where, within the class limits that the level's script sets.
class cBattleSetupManager : public QVLib::cEventDispatcher
{
public:
    using CharacterList = QVLib::cList<std::shared_ptr<cCharacter>>;

    explicit cBattleSetupManager(cBattleSystem* battle);
    ~cBattleSetupManager() override;

    /// Shows the set-up screen, or takes it away.
    void SetIsActive(bool isActive);
    void ShowBattleSetupHelp(const std::function<void()>& onClosed);

    void SetClassTypeLimitation(eClassType type, int limit);
    int GetClassTypeLimitation(eClassType type) const;
    int GetClassTypeRemainder(eClassType type) const;
    /// The type whose remainder changed while sBattleSetupLimitChangedEvent is dispatched, and None otherwise.
    eClassType GetChangedClassType() const { return _ChangedClassType; }
    /// How the placed units choose their targets under automatic play.
    void SetDefaultAIType(eAIType type) { _AIType = type; }

    /// Places the main character and fills the companion slots from the roster.
    bool PrepareBattleMap();
    /// Favourites first, and within each group one character of each class in turn, best rank first.
    static void SortCharacter(CharacterList& characters);
    /// A drop on a slot: adds, exchanges or moves.
    bool AssignCharacter(unsigned characterID, int slot);
    bool RemoveCharacter(int slot);
    void LogCompanionCount() const;

    const CharacterList& GetCandidates() const { return _Candidates; }
    const QVLib::cMap<int, QVLib::sPoint2D<int>>& GetSlotMap() const { return _SlotMap; }
    /// Character IDs by slot number.
    const QVLib::cHashMap<int, unsigned>& GetSlotCharacters() const { return _SlotCharacters; }

private:
    void FillSlots();
    void ChangeRemainder(eClassType type, int change);
    bool AddMainCharacter(unsigned characterID);
    bool AddCharacter(unsigned characterID, int slot, bool isReplacing);
    bool MoveCharacter(unsigned characterID, int fromSlot, int toSlot, bool isReplacing);
    void SetBattleCharacterAI(const std::shared_ptr<cBattleCharacter>& unit) const;

    CharacterList _Candidates;
    QVLib::cMap<int, QVLib::sPoint2D<int>> _SlotMap;
    QVLib::cHashMap<int, unsigned> _SlotCharacters;
    eClassType _ChangedClassType = eClassType::None;
    eAIType _AIType{};
    cBattleSystem* _BattleSystem;
    QVLib::cHashMap<eClassType, int> _Limits;
    QVLib::cHashMap<eClassType, int> _Remainders;
    std::shared_ptr<cBattleSetupUI> _BattleSetupUI;
    /// Battle character IDs by slot number.
    QVLib::cHashMap<int, unsigned> _SlotUnits;
};
