/*
 * Maps requests made by purpose to sound files and hands them to the engine's audio instance.
 * Music goes there directly, looped except for the title track. Effects go through PlaySFX,
 * whether asked for by method, by file or by key, and it records every file it plays in
 * _PlayCounts. UnloadAllSFX works from that record, so an effect played without PlaySFX would not
 * be unloaded by it.
 */
#include "Classes/GameSystem/Sound/SoundManager.h"

#include "Engine/Audio/Audio.h"

namespace
{

constexpr char TITLE_BGM[] = "Sound/BGM/zem_opentitle.mp3";
constexpr char MAIN_MENU_BGM[] = "Sound/BGM/zem_b01.mp3";
constexpr char TAVERN_BGM[] = "Sound/BGM/zem_b12.mp3";
constexpr char BATTLE_PREPARE_BGM[] = "Sound/BGM/zem_b03.mp3";
constexpr char BATTLE_OPENING_BGM[] = "Sound/BGM/zem_b04.mp3";
constexpr char BATTLE_WIN_BGM[] = "Sound/BGM/zem_b09.mp3";
constexpr char BATTLE_LOSE_BGM[] = "Sound/BGM/zem_b10.mp3";

constexpr char SKILL_SFX[] = "Sound/SFX/zem_a01.wav";
constexpr char BUFF_SFX[] = "Sound/SFX/zem_a02.wav";
constexpr char DEBUFF_SFX[] = "Sound/SFX/zem_a03.wav";
constexpr char ACTIVE_SKILL_EFFECT_SFX[] = "Sound/SFX/zem_a04.wav";
constexpr char PASSIVE_SKILL_EFFECT_SFX[] = "Sound/SFX/zem_a05.wav";
constexpr char LOCK_ON_SFX[] = "Sound/SFX/zem_a06.wav";
constexpr char APPEAR_SFX[] = "Sound/SFX/zem_a07.wav";
constexpr char TERRAIN_HURT_SFX[] = "Sound/SFX/zem_a08.wav";
constexpr char OK_SFX[] = "Sound/SFX/zem_s01.wav";
constexpr char START_BATTLE_SFX[] = "Sound/SFX/zem_s02.wav";
constexpr char CANCEL_SFX[] = "Sound/SFX/zem_s03.wav";
constexpr char TAB_SFX[] = "Sound/SFX/zem_s04.wav";
constexpr char ITEM_SFX[] = "Sound/SFX/zem_s05.wav";
constexpr char HEAL_SFX[] = "Sound/SFX/zem_s06.wav";
constexpr char DIE_SFX[] = "Sound/SFX/zem_s07.wav";
constexpr char ORBEL_SFX[] = "Sound/SFX/zem_s09.wav";

struct sKeyedEffect
{
    const char* Key;
    const char* File;
};

// Keys must match in full. IGNORE_SFX and LOCK_ON_SFX share one file, as do PlayIgnoreSFX and
// PlayLockOnSFX, so another file there changes both. ORBEL_SFX has no row, so asking for it by key
// is silent.
constexpr sKeyedEffect KEYED_EFFECTS[] = {
    {"SKILL_SFX", SKILL_SFX},
    {"TERRAIN_HURT_SFX", TERRAIN_HURT_SFX},
    {"APPEAR_SFX", APPEAR_SFX},
    {"DIE_SFX", DIE_SFX},
    {"ACTIVE_SKILL_EFFECT_SFX", ACTIVE_SKILL_EFFECT_SFX},
    {"PASSIVE_SKILL_EFFECT_SFX", PASSIVE_SKILL_EFFECT_SFX},
    {"IGNORE_SFX", LOCK_ON_SFX},
    {"LOCK_ON_SFX", LOCK_ON_SFX},
    {"BUFF_SFX", BUFF_SFX},
    {"DEBUFF_SFX", DEBUFF_SFX},
    {"OK_SFX", OK_SFX},
    {"START_BATTLE_SFX", START_BATTLE_SFX},
    {"CANCEL_SFX", CANCEL_SFX},
    {"TAB_SFX", TAB_SFX},
    {"ITEM_SFX", ITEM_SFX},
    {"HEAL_SFX", HEAL_SFX},
};

void LoopMusic(const char* file)
{
    engine::Audio::instance().playMusic(file, true);
}

}

void cSoundManager::PlayTitleBGM()
{
    // Plays once and ends, so it does not go through LoopMusic as the other tracks do.
    engine::Audio::instance().playMusic(TITLE_BGM, false);
}

void cSoundManager::PlayMainMenuBGM()
{
    LoopMusic(MAIN_MENU_BGM);
}

void cSoundManager::PlayTavernBGM()
{
    LoopMusic(TAVERN_BGM);
}

void cSoundManager::PlayMysteryBGM()
{
    // Shares the tavern's track, so a change to TAVERN_BGM is heard here too.
    LoopMusic(TAVERN_BGM);
}

void cSoundManager::PlayBattlePrepareBGM()
{
    LoopMusic(BATTLE_PREPARE_BGM);
}

void cSoundManager::PlayBattleOpeningBGM()
{
    LoopMusic(BATTLE_OPENING_BGM);
}

void cSoundManager::PlayBattleWinBGM()
{
    LoopMusic(BATTLE_WIN_BGM);
}

void cSoundManager::PlayBattleLoseBGM()
{
    LoopMusic(BATTLE_LOSE_BGM);
}

void cSoundManager::PlayBuffSFX()
{
    PlaySFX(BUFF_SFX);
}

void cSoundManager::PlayDebuffSFX()
{
    PlaySFX(DEBUFF_SFX);
}

void cSoundManager::PlayActiveSkillEffectSFX()
{
    PlaySFX(ACTIVE_SKILL_EFFECT_SFX);
}

void cSoundManager::PlayPassiveSkillEffectSFX()
{
    PlaySFX(PASSIVE_SKILL_EFFECT_SFX);
}

void cSoundManager::PlayIgnoreSFX()
{
    PlaySFX(LOCK_ON_SFX);
}

void cSoundManager::PlayLockOnSFX()
{
    PlaySFX(LOCK_ON_SFX);
}

void cSoundManager::PlayAppearSFX()
{
    PlaySFX(APPEAR_SFX);
}

void cSoundManager::PlayTerrainHurtSFX()
{
    PlaySFX(TERRAIN_HURT_SFX);
}

void cSoundManager::PlayHealSFX()
{
    PlaySFX(HEAL_SFX);
}

void cSoundManager::PlayDieSFX()
{
    PlaySFX(DIE_SFX);
}

void cSoundManager::PlayOrbelSFX()
{
    PlaySFX(ORBEL_SFX);
}

void cSoundManager::PlaySFX(const QVLib::cBasicString& file, bool loop)
{
    // A skill need not have a sound.
    if (file.empty())
        return;
    // Counted by file path: a file played three times leaves one entry with the count 3, and so is
    // unloaded once. An empty name has already returned and leaves no entry.
    ++_PlayCounts[file];
    engine::Audio::instance().playEffect(file, loop);
}

void cSoundManager::PlaySFXByKey(const QVLib::cBasicString& key)
{
    // Stops at the first matching row. The row's file then goes through PlaySFX, so effects asked
    // for by key are recorded for unloading too.
    for (const sKeyedEffect& effect : KEYED_EFFECTS)
        if (key == effect.Key)
            return PlaySFX(effect.File);
}

void cSoundManager::UnloadAllSFX()
{
    for (const auto& [file, count] : _PlayCounts)
        engine::Audio::instance().unloadEffect(file);
    // Cleared only after the loop, which takes the file names from it. Left filled, it would have
    // the next call unload files not played since.
    _PlayCounts.clear();
}
