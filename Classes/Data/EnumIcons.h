#pragma once

#include "Classes/Data/Enums.h"
#include "Engine/Core/Color.h"

#include <memory>
#include <vector>

namespace engine
{
class Sprite;
}

// Each call makes a new sprite; a value that has no picture gives an empty pointer.

std::shared_ptr<engine::Sprite> GetRankIcon(eRank rank);
std::shared_ptr<engine::Sprite> GetRankTypeIcon(eRank rank);
std::shared_ptr<engine::Sprite> GetClassTypeOnIcon(eClassType classType);
std::shared_ptr<engine::Sprite> GetClassTypeOffIcon(eClassType classType);
std::shared_ptr<engine::Sprite> GetWeaponTypeBG(eWeaponType grade);
std::shared_ptr<engine::Sprite> GetWeaponTypeFront(eWeaponType grade);
std::shared_ptr<engine::Sprite> GetActiveSkillHitTypeIcon(eActiveSkillHitType hitType);

/// Every picture of a rank, class type, grade or hit type, for the screens that show them to check as they open.
std::vector<const char*> GetEnumPictures();

/// White for a grade that has no colour.
engine::Color GetWeaponTypeColor(eWeaponType grade);
