#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

namespace engine
{
class Sprite;
}

/// The card that shows the chain of login rewards, and which of them have been claimed.
class cLoginRewardUI : public cLayoutScreen<cLoginRewardUI>
{
public:
    static constexpr auto CLASS_NAME = "cLoginRewardUI";
    static constexpr std::size_t GIFT_COUNT = 30;

    /// Marks the rewards up to this one as claimed.
    void SetClaimedLoginRewardDataID(unsigned id);
    /// Stamps the reward's picture and then calls back; a reward without a picture does neither.
    void SetCurrentLoginReawrdDataID(unsigned id, std::function<void()> onStamped);

private:
    /// Reward n is at index n - 1.
    using Gifts = std::array<std::shared_ptr<engine::Sprite>, GIFT_COUNT>;

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    static Gifts CollectGifts(const engine::Layer& layer);

    std::shared_ptr<engine::Layer> _GiftOnLayer;
    std::shared_ptr<engine::Layer> _GiftOffLayer;
    Gifts _GiftsOn;
    Gifts _GiftsOff;
};

using cLoginRewardUILoader = cLayoutLoader<cLoginRewardUI>;
