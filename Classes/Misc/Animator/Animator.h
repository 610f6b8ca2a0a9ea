#pragma once

#include "Classes/Data/Enums.h"
#include "Library/FTC/Character.h"
#include "Library/QVLib/Point2D.h"

class cStrokeLabel;

inline constexpr char ANIMATOR_HIT_EVENT[] = "hit";
inline constexpr char ANIMATOR_DARK_START_EVENT[] = "dark_start";
inline constexpr char ANIMATOR_DARK_END_EVENT[] = "dark_end";
inline constexpr char ANIMATOR_WHITE_START_EVENT[] = "white_start";
inline constexpr char ANIMATOR_WHITE_END_EVENT[] = "white_end";
inline constexpr char ANIMATOR_PLAYER_APPEAR_EFFECT[] = "Character/mapeffect_01/";
inline constexpr char ANIMATOR_ENEMY_APPEAR_EFFECT[] = "Character/mapeffect_02/";

/// The figure of one battle unit, with its life bar, its place in the turn order and its floating numbers.
class cAnimator : public FTC::Character
{
public:
    /// ID 0 stands for no unit. Without `loadAll` only the idle animation is read. Empty on failure.
    static std::shared_ptr<cAnimator> CreateFromXMLFile(const Name& path, unsigned battleCharacterID, bool loadAll);

    /// While it is on, a figure that reacts turns towards the column of the acting unit.
    static void SetAutoFacingEnable(bool isEnabled) { _IsAutoFacing = isEnabled; }
    static void SetHostFacing(int column) { _FacingLocation = column; }

    unsigned GetBattleCharacterID() const { return _BattleCharacterID; }
    QVLib::sPoint2D<int> GetCell() const { return _Cell; }
    void SetCell(QVLib::sPoint2D<int> cell) { _Cell = cell; }

    /// The Sync forms start their effect at once, the others on the animation's effect frame.
    void PlayIdle(bool queue);
    void PlayIdleSync(bool loop, bool queue, const Name& effect);
    void PlayHit(bool loop, bool queue, const Name& effect);
    void PlayHitSync(bool loop, bool queue, const Name& effect);
    void PlayBuff(bool loop, bool queue, const Name& effect);
    void PlayBuffSync(bool loop, bool queue, const Name& effect);
    void PlayShake(bool loop, bool queue, const Name& effect);
    void PlayPhysicalBlockSync(bool queue, const Name& effect);
    void PlayMagicalBlockSync(bool queue, const Name& effect);
    void PlayPartialBlockSync(bool queue, const Name& effect);
    void PlayReflectSync(bool queue, const Name& effect);
    void PlayDieSync(const Name& effect);
    void PlayDie();
    void PlayMove();
    void PlayEvade(bool loop, bool queue);
    void PlaySkill(unsigned number, eActiveSkillType type, bool loop, bool queue);
    void PlayAppear(bool queue, ePartyType party);

    /// Turns towards the column, and has the unit remember it.
    void SetFacing(int column);
    void SetAutoFacing();
    void AdjustAllChild();
    /// Keeps a child readable while the figure is mirrored.
    void AdjustLabel(engine::Node& node) const;

    void UpdateHPBar();
    void UpdateOrder();

    void ShowBuffNumber(int value);
    void ShowDebuffNumber(int value);
    void ShowCritical(int value);
    /// False when the picture is missing.
    bool ShowMiss();
    void ShowNumber(int value, const Name& digitImage);

private:
    void CreateHPBar(bool isEnemy);
    void React(const Name& animation, bool loop, bool queue, const Name& effect);
    void ReactSync(const Name& animation, bool loop, bool queue, const Name& effect);
    bool TurnTowards(int column);
    bool ShowPopup(engine::Node* popup, engine::Point offset);
    static void OnShowEnd(engine::Node& popup);

    static bool _IsAutoFacing;
    static int _FacingLocation;

    QVLib::sPoint2D<int> _Cell;
    unsigned _BattleCharacterID = 0;
    QVLib::cVector<std::shared_ptr<engine::Node>> _UnmirroredNodes;
    std::shared_ptr<engine::Sprite> _HPBar;
    std::shared_ptr<engine::Sprite> _HPFill;
    std::shared_ptr<cStrokeLabel> _OrderLabel;
};
