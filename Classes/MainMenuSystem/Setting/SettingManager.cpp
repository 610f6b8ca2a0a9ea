/*
 * Opens the settings screen and turns its button presses into volume changes. The screen is
 * created on the first Activate and kept for later ones. A press changes the audio engine, and
 * UpdateVolume then reads the engine back, shows the result as percentages and saves it, so the
 * engine's volumes are the ones that count.
 */
#include "Classes/MainMenuSystem/Setting/SettingManager.h"

#include "Classes/Data/GameInfoManager.h"
#include "Classes/GameSystem/Platform/Platform.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Setting/SettingUI.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Engine/Audio/Audio.h"
#include "Library/QVLib/Math.h"

namespace
{

constexpr int VOLUME_STEPS = 10;
constexpr float VOLUME_STEP = 1.0f / VOLUME_STEPS;
constexpr int PERCENT_PER_STEP = 100 / VOLUME_STEPS;

// Rounds to the nearest step before scaling, so that the small errors of repeated float additions
// do not show: 0.6999999 becomes step 7 and then 70, where plain truncation would give 60.
int ToPercent(float volume)
{
    return static_cast<int>(QVLib::LRound(volume * VOLUME_STEPS)) * PERCENT_PER_STEP;
}

}

void cSettingManager::Activate()
{
    if (!_SettingUI && HasLayout("The settings cannot open", cSettingUI::LayoutFile()))
        _SettingUI = cSettingUI::Create(this);
    if (!_SettingUI)
        return;
    UpdateVolume();
    _SettingUI->SetVersionNumber(GetVersionNumberString());
    // A screen that is still in the scene keeps its place, as a node cannot be added to a second
    // parent.
    if (!_SettingUI->parent())
        _Owner->GetContainerLayer()->addChild(_SettingUI.get());
}

void cSettingManager::IncreaseBGMVolume()
{
    ChangeBGMVolume(VOLUME_STEP);
}

void cSettingManager::DecreaseBGMVolume()
{
    ChangeBGMVolume(-VOLUME_STEP);
}

void cSettingManager::IncreaseSFXVolume()
{
    ChangeSFXVolume(VOLUME_STEP);
}

void cSettingManager::DecreaseSFXVolume()
{
    ChangeSFXVolume(-VOLUME_STEP);
}

void cSettingManager::ChangeBGMVolume(float change)
{
    engine::Audio& audio = engine::Audio::instance();
    audio.setMusicVolume(audio.musicVolume() + change);
    UpdateVolume();
}

void cSettingManager::ChangeSFXVolume(float change)
{
    engine::Audio& audio = engine::Audio::instance();
    audio.setEffectsVolume(audio.effectsVolume() + change);
    UpdateVolume();
}

void cSettingManager::UpdateVolume()
{
    const engine::Audio& audio = engine::Audio::instance();
    // The screen may be absent, in which case the volumes are still saved.
    if (_SettingUI)
        _SettingUI->UpdateVolume(ToPercent(audio.musicVolume()), ToPercent(audio.effectsVolume()));
    QVLib::cSingleton<cGameInfoManager>::Instance()->SavePlayerAction([&](cGameInfo& info) {
        info.SetBGMVolume(audio.musicVolume());
        info.SetSFXVolume(audio.effectsVolume());
    });
}

QVLib::cBasicString cSettingManager::GetVersionNumberString()
{
    return GetVersion();
}
