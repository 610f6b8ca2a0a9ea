/*
 * Declares the settings screen, which cSettingManager creates, fills with values and shows again
 * on later openings.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

class cSettingManager;

/// The two volumes with their buttons, and the game's version.
class cSettingUI : public cLayoutScreen<cSettingUI>
{
public:
    static constexpr auto CLASS_NAME = "cSettingUI";

    static std::shared_ptr<cSettingUI> Create(cSettingManager* manager);

    // Takes whole percentages, such as 70, not fractions such as 0.7.
    void UpdateVolume(int musicPercent, int effectsPercent);
    void SetVersionNumber(const QVLib::cBasicString& version);

private:
    void Bind(cLayoutBinder& layout) override;

    // Not owned, and used by the button callbacks without a null check.
    cSettingManager* _Manager = nullptr;
    std::shared_ptr<engine::Label> _BGMVolumeLabel;
    std::shared_ptr<engine::Label> _SFXVolumeLabel;
    std::shared_ptr<engine::Label> _VersionLabel;
};

using cSettingUILoader = cLayoutLoader<cSettingUI>;
