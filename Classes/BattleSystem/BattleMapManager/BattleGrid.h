#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"
#include "Library/QVLib/String.h"

/// What the tiles of one cell say about its ground.
struct sGridAttribute
{
    sCell Position;
    bool IsBlock = false;
    bool IsNorthWall = false;
    bool IsSouthWall = false;
    bool IsEastWall = false;
    bool IsWestWall = false;
    float NormalDefence = 0.0f;
    float MagicDefence = 0.0f;
    float DodgeRate = 0.0f;
    float HPModifier = 0.0f;
    QVLib::cBasicString EffectPath;
};

/// What a cell does to the unit that begins a turn on it.
struct sBattleGridFeature
{
    /// A share of the maximum HP; a positive one heals.
    float HPModifier = 0.0f;
    QVLib::cBasicString EffectPath;
};

/// One cell of the battlefield: its ground, its walls, who stands on it and how it is marked.
class cBattleGrid final : public IPathGraphNode
{
public:
    sCell GetPosition() const override { return _Position; }
    bool IsBlocked() const override { return _IsBlocked; }
    int GetNodeAttribute() const override { return _NodeAttribute; }
    ePathParty GetParty() const override { return _Party; }

    /// Replaces the ground and the declared walls; the occupant, the areas and the marks stay.
    void SetUp(const sGridAttribute& attribute);
    float GetNormalDefence() const { return _NormalDefence; }
    float GetMagicDefence() const { return _MagicDefence; }
    float GetDodgeRate() const { return _DodgeRate; }
    const sBattleGridFeature& GetFeature() const { return _Feature; }

    bool DeclaresWall(ePathBlockType side) const;
    void SetHasWall(ePathBlockType side, bool hasWall);
    void ResetAttribute() { _NodeAttribute = 0; }

    const QVLib::cBasicString& GetAreaName() const { return _AreaName; }
    void SetAreaName(const QVLib::cBasicString& name) { _AreaName = name; }
    unsigned GetAreaCode() const { return _AreaCode; }
    void SetAreaCode(unsigned code) { _AreaCode = code; }

    bool IsMovable() const { return _IsMovable; }
    void MarkMovable() { _IsMovable = true; }
    void ResetMoveInfo() { _IsMovable = false; }
    bool IsTargetable() const { return _IsTargetable; }
    void SetIsTargetable(bool isTargetable) { _IsTargetable = isTargetable; }

    /// 0 when the cell is empty.
    unsigned GetBattleCharacterID() const { return _BattleCharacterID; }
    void SetBattleCharacterID(unsigned battleCharacterID);
    void ClearCharacter();

private:
    sCell _Position;
    float _NormalDefence = 0.0f;
    float _MagicDefence = 0.0f;
    float _DodgeRate = 0.0f;
    sBattleGridFeature _Feature;
    QVLib::cBasicString _AreaName;
    unsigned _AreaCode = 0;
    bool _IsMovable = false;
    bool _IsTargetable = false;
    std::uint8_t _DeclaredWalls = 0;
    /// The declared walls together with those that the neighbours declare towards this cell.
    std::uint8_t _NodeAttribute = 0;
    bool _IsBlocked = false;
    ePathParty _Party = ePathParty::None;
    unsigned _BattleCharacterID = 0;
};
