#pragma once

#include "Classes/Data/Enums.h"

#include <memory>

namespace engine
{
class Node;
class Sprite;
}

/// Where a weapon's name stands, which decides the size of the banner behind it.
enum class eGradeBannerSize
{
    Panel,
    Cell
};

/// A new sprite in the grade's colour; empty for a grade that has none.
std::shared_ptr<engine::Sprite> LoadGradeBanner(eWeaponType grade, eGradeBannerSize size);
/// Empties the slot and puts the banner, if there is one, unscaled at its centre.
void ShowGradeBanner(engine::Node& slot, const std::shared_ptr<engine::Sprite>& banner);
