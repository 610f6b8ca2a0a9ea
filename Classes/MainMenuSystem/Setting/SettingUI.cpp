/*
 * Connects the settings layout to the manager. A volume button calls the matching step on
 * _Manager, which answers through UpdateVolume with the new percentages, so the screen keeps no
 * volume of its own.
 */
#include "Classes/MainMenuSystem/Setting/SettingUI.h"

#include "Classes/MainMenuSystem/Setting/SettingManager.h"
#include "Library/QVLib/Format.h"

std::shared_ptr<cSettingUI> cSettingUI::Create(cSettingManager* manager)
{
    return LoadFor(&cSettingUI::_Manager, manager);
}

void cSettingUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_BGMVolumeLabel", _BGMVolumeLabel);
    layout.Member("_SFXVolumeLabel", _SFXVolumeLabel);
    layout.Member("_VersionLabel", _VersionLabel);
    layout.Button("OnUpBGM", [this] { _Manager->IncreaseBGMVolume(); });
    layout.Button("OnDownBGM", [this] { _Manager->DecreaseBGMVolume(); });
    layout.Button("OnUpSFX", [this] { _Manager->IncreaseSFXVolume(); });
    layout.Button("OnDownSFX", [this] { _Manager->DecreaseSFXVolume(); });
    // The manager is not told of the closing; it keeps its pointer and shows the same screen again
    // next time.
    layout.Button("OnCloseButtonClicked", [this] { Close(); });
}

void cSettingUI::UpdateVolume(int musicPercent, int effectsPercent)
{
    // The doubled sign prints one percent sign, so 70 reads "70%".
    _BGMVolumeLabel->setText(QVLib::MakeFormatString("%d%%", musicPercent));
    _SFXVolumeLabel->setText(QVLib::MakeFormatString("%d%%", effectsPercent));
}

void cSettingUI::SetVersionNumber(const QVLib::cBasicString& version)
{
    _VersionLabel->setText(version);
}
