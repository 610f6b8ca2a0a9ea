/*
 * Fills the login reward card, which holds up to two pictures for a reward and shows one or the
 * other, depending on whether the reward has been claimed.
 */
#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardUI.h"

#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardStamp.h"
#include "Engine/Scene/Sprite.h"

void cLoginRewardUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_GiftOnLayer", _GiftOnLayer);
    layout.Member("_GiftOffLayer", _GiftOffLayer);
    layout.Button("OnCloseClicked", [this] { Close(); });
}

void cLoginRewardUI::OnLoaded()
{
    if (!_GiftOnLayer || !_GiftOffLayer)
        return;
    _GiftsOff = CollectGifts(*_GiftOffLayer);
    _GiftsOn = CollectGifts(*_GiftOnLayer);
}

// A picture's tag is its index, 0 to 29. An index without a picture stays null, so users of the
// arrays must check.
cLoginRewardUI::Gifts cLoginRewardUI::CollectGifts(const engine::Layer& layer)
{
    Gifts gifts;
    for (engine::Node* child : layer.children())
    {
        auto* picture = dynamic_cast<engine::Sprite*>(child);
        if (picture && picture->tag() >= 0 && picture->tag() < static_cast<int>(GIFT_COUNT))
            gifts[picture->tag()] = WrapEngineObject(picture);
    }
    return gifts;
}

// With an ID of 3, indices 0 to 2 show their picture from _GiftsOff, and the rest theirs from
// _GiftsOn.
void cLoginRewardUI::SetClaimedLoginRewardDataID(unsigned id)
{
    for (std::size_t i = 0; i < GIFT_COUNT; ++i)
    {
        if (_GiftsOff[i])
            _GiftsOff[i]->setVisible(i < id);
        if (_GiftsOn[i])
            _GiftsOn[i]->setVisible(i >= id);
    }
}

void cLoginRewardUI::SetCurrentLoginReawrdDataID(unsigned id, std::function<void()> onStamped)
{
    // The range is tested first, since an ID of 0 would wrap around in the subtraction.
    const auto gift = id >= 1 && id <= GIFT_COUNT ? _GiftsOn[id - 1] : nullptr;
    const auto stamp = gift ? cLoginRewardStamp::Create() : nullptr;
    if (!stamp)
        return;
    stamp->SetCompletion(std::move(onStamped));
    stamp->setPosition(gift->contentSize().centre());
    gift->addChild(stamp.get());
}
