#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// Tells the player at the top of the screen that progress cannot be saved for now. It stops no touch and goes by
/// itself.
class cSaveFailedNotice : public cLayoutScreen<cSaveFailedNotice>
{
public:
    static constexpr auto CLASS_NAME = "cSaveFailedNotice";

    /// Over whatever the running scene shows, replacing a notice that is still there. It asks for room on the disk
    /// only where the disk was full.
    static void ShowOverScene(bool isDiskFull);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    std::shared_ptr<engine::Label> _Label;
};
