#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The swaying sign that says that the character cannot use the selected weapon.
class cUnequipableAnimation : public cLayoutScreen<cUnequipableAnimation>
{
public:
    static constexpr auto CLASS_NAME = "cUnequipableAnimation";
};

using cUnequipableAnimationLoader = cLayoutLoader<cUnequipableAnimation>;
