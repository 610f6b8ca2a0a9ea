#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The seal that comes down on a login reward as it is claimed.
class cLoginRewardStamp : public cLayoutScreen<cLoginRewardStamp>
{
public:
    static constexpr auto CLASS_NAME = "cLoginRewardStamp";

    /// Called whenever one of the stamp's timelines ends.
    void SetCompletion(std::function<void()> completion)
    {
        SetTimelineEndHandler([completion = std::move(completion)](const std::string&) {
            if (completion)
                completion();
        });
    }
};

using cLoginRewardStampLoader = cLayoutLoader<cLoginRewardStamp>;
