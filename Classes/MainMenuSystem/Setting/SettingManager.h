#pragma once

#include "Library/QVLib/String.h"

#include <memory>

class cMainMenuSystem;
class cSettingUI;

/// Runs the settings screen. Each change of a volume is heard and saved at once.
class cSettingManager
{
public:
    explicit cSettingManager(cMainMenuSystem* owner) : _Owner(owner) {}

    void Activate();

    void IncreaseBGMVolume();
    void DecreaseBGMVolume();
    void IncreaseSFXVolume();
    void DecreaseSFXVolume();
    /// Shows and saves the volumes that the audio engine has now.
    void UpdateVolume();

    static QVLib::cBasicString GetVersionNumberString();

private:
    void ChangeBGMVolume(float change);
    void ChangeSFXVolume(float change);

    cMainMenuSystem* _Owner;
    std::shared_ptr<cSettingUI> _SettingUI;
};
