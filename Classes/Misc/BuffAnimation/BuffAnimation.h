#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

enum class eBuffAnimation
{
    Buff,
    Debuff
};

/// The looping effect over a status icon, which tells a helpful status from a harmful one.
class cBuffAnimation : public cLayoutScreen<cBuffAnimation>
{
public:
    static constexpr auto CLASS_NAME = "cBuffAnimation";

    /// Empty for any other kind.
    static std::shared_ptr<cBuffAnimation> Create(eBuffAnimation kind);
};

using cBuffAnimationLoader = cLayoutLoader<cBuffAnimation>;
