/*
 * Picks a banner image by weapon grade and size from a fixed table and places it in a slot; a
 * grade missing from the table gives an empty pointer, which the placing step accepts.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/GradeBanner.h"

#include "Engine/Scene/Sprite.h"
#include "Library/Extension/EngineObject.h"

#include <algorithm>

namespace
{

struct sGradeBanners
{
    eWeaponType Grade;
    const char* Panel;
    const char* Cell;
};

constexpr sGradeBanners BANNERS[] = {
    {eWeaponType::Common, "UI/CCB/Ui_wepontype_bg_white_a.png", "UI/CCB/Ui_wepontype_bg_white_b.png"},
    {eWeaponType::Fine, "UI/CCB/Ui_wepontype_bg_green_a.png", "UI/CCB/Ui_wepontype_bg_green_b.png"},
    {eWeaponType::Rare, "UI/CCB/Ui_wepontype_bg_blue_a.png", "UI/CCB/Ui_wepontype_bg_blue_b.png"},
    {eWeaponType::God, "UI/CCB/Ui_wepontype_bg_gold_a.png", "UI/CCB/Ui_wepontype_bg_gold_b.png"},
};

}

std::shared_ptr<engine::Sprite> LoadGradeBanner(eWeaponType grade, eGradeBannerSize size)
{
    const sGradeBanners* banners = std::ranges::find(BANNERS, grade, &sGradeBanners::Grade);
    if (banners == std::end(BANNERS))
        return nullptr;
    // Rare with Cell, for instance, finds the third row and loads the blue image ending in _b.
    return WrapEngineObject(engine::Sprite::load(size == eGradeBannerSize::Panel ? banners->Panel : banners->Cell));
}

void ShowGradeBanner(engine::Node& slot, const std::shared_ptr<engine::Sprite>& banner)
{
    // Emptied even when there is no banner, so that the last grade's colour does not stay behind.
    slot.removeAllChildren();
    if (!banner)
        return;
    banner->setPosition(slot.contentSize().centre());
    slot.addChild(banner.get());
}
