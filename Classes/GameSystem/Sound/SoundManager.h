#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Singleton.h"
#include "Library/QVLib/String.h"

/// Names the game's music and sound effects, so that callers ask for them by purpose.
class cSoundManager
{
public:
    void PlayTitleBGM();
    void PlayMainMenuBGM();
    void PlayTavernBGM();
    void PlayMysteryBGM();
    void PlayBattlePrepareBGM();
    void PlayBattleOpeningBGM();
    void PlayBattleWinBGM();
    void PlayBattleLoseBGM();

    void PlayBuffSFX();
    void PlayDebuffSFX();
    void PlayActiveSkillEffectSFX();
    void PlayPassiveSkillEffectSFX();
    void PlayIgnoreSFX();
    void PlayLockOnSFX();
    void PlayAppearSFX();
    void PlayTerrainHurtSFX();
    void PlayHealSFX();
    void PlayDieSFX();
    void PlayOrbelSFX();

    void PlaySFX(const QVLib::cBasicString& file, bool loop = false);
    /// Takes a key of a layout or a record, such as "OK_SFX"; an unknown one plays nothing.
    void PlaySFXByKey(const QVLib::cBasicString& key);
    void UnloadAllSFX();

private:
    QVLib::cHashMap<QVLib::cBasicString, unsigned> _PlayCounts;
};

inline cSoundManager& Sounds()
{
    return *QVLib::cSingleton<cSoundManager>::Instance();
}
