/*
 * Maps enum values to picture paths in four constant tables and makes sprites from them. Each icon
 * getter hands LoadIcon a table, a value and a pointer to the member that holds the wanted path;
 * LoadIcon finds the row through FindArt and loads the picture. GetEnumPictures walks the same
 * tables, so a new row is listed there without further work, while a new path member needs its own
 * add call.
 */
#include "Classes/Data/EnumIcons.h"

#include "Engine/Scene/Sprite.h"
#include "Library/Extension/EngineObject.h"

#include <algorithm>

namespace
{

struct sRankArt
{
    eRank value;
    const char* icon;
    const char* typeIcon;
};

// Rows are found by value, so their order matters only for the order of the list from
// GetEnumPictures.
constexpr sRankArt RankArt[] = {
    {eRank::C, "UI/Rank_C.png", "UI/type_c.png"},    {eRank::B, "UI/Rank_B.png", "UI/type_b.png"},
    {eRank::A, "UI/Rank_A.png", "UI/type_a.png"},    {eRank::R, "UI/Rank_R.png", "UI/type_r.png"},
    {eRank::SR, "UI/Rank_SR.png", "UI/type_sr.png"}, {eRank::SSR, "UI/Rank_SSR.png", "UI/type_ssr.png"},
};

struct sClassArt
{
    eClassType value;
    const char* on;
    // Null where a class type has no such picture, as with All.
    const char* off;
};

// The numbers in the file names do not follow the order of the rows, so a picture cannot be worked
// out from a row's position.
constexpr sClassArt ClassArt[] = {
    {eClassType::General, "UI/jobtype_small_07_on.png", "UI/jobtype_small_07_off.png"},
    {eClassType::Swordsman, "UI/jobtype_small_05_on.png", "UI/jobtype_small_05_off.png"},
    {eClassType::Priest, "UI/jobtype_small_04_on.png", "UI/jobtype_small_04_off.png"},
    {eClassType::Knight, "UI/jobtype_small_06_on.png", "UI/jobtype_small_06_off.png"},
    {eClassType::Wizard, "UI/jobtype_small_02_on.png", "UI/jobtype_small_02_off.png"},
    {eClassType::Archer, "UI/jobtype_small_01_on.png", "UI/jobtype_small_01_off.png"},
    {eClassType::Infantry, "UI/jobtype_small_03_on.png", "UI/jobtype_small_03_off.png"},
    {eClassType::All, "UI/jobtype_small_00_on.png", nullptr},
};

struct sGradeArt
{
    eWeaponType value;
    const char* background;
    const char* frame;
    // Read through GetWeaponTypeColor; it is no path, so LoadIcon cannot be pointed at it.
    engine::Color color;
};

constexpr sGradeArt GradeArt[] = {
    {eWeaponType::Common, "UI/weapon_bg_white.png", "UI/weapon_front_white.png", {255, 255, 255}},
    {eWeaponType::Fine, "UI/weapon_bg_green.png", "UI/weapon_front_green.png", {0, 255, 0}},
    {eWeaponType::Rare, "UI/weapon_bg_blue.png", "UI/weapon_front_blue.png", {35, 151, 255}},
    {eWeaponType::God, "UI/weapon_bg_yellow.png", "UI/weapon_front_yellow.png", {255, 255, 0}},
};

struct sHitTypeArt
{
    eActiveSkillHitType value;
    const char* icon;
};

constexpr sHitTypeArt HitTypeArt[] = {
    {eActiveSkillHitType::Physical, "UI/CCB/Ui_wepon_info_phys.png"},
    {eActiveSkillHitType::Magical, "UI/CCB/Ui_wepon_info_mag.png"},
    {eActiveSkillHitType::Mixed, "UI/CCB/Ui_wepon_info_mix.png"},
    {eActiveSkillHitType::Life, "UI/CCB/Ui_wepon_info_life.png"},
};

// The value's type is taken from the row type, so looking up a rank in the class table does not
// compile.
template <class Art, std::size_t Count>
const Art* FindArt(const Art (&table)[Count], decltype(Art::value) value)
{
    const Art* found = std::ranges::find(table, value, &Art::value);
    // The search gives the end of the table when no row matches; that becomes null, which the
    // callers test for.
    return found != std::end(table) ? found : nullptr;
}

template <class Art, std::size_t Count>
std::shared_ptr<engine::Sprite> LoadIcon(const Art (&table)[Count], decltype(Art::value) value, const char* Art::*path)
{
    const Art* art = FindArt(table, value);
    // The result is empty in two cases: the value has no row, or its row has a null path, as the
    // off picture of All does.
    return art && art->*path ? WrapEngineObject(engine::Sprite::load(art->*path)) : nullptr;
}

}

std::shared_ptr<engine::Sprite> GetRankIcon(eRank rank)
{
    return LoadIcon(RankArt, rank, &sRankArt::icon);
}

std::shared_ptr<engine::Sprite> GetRankTypeIcon(eRank rank)
{
    return LoadIcon(RankArt, rank, &sRankArt::typeIcon);
}

std::shared_ptr<engine::Sprite> GetClassTypeOnIcon(eClassType classType)
{
    return LoadIcon(ClassArt, classType, &sClassArt::on);
}

std::shared_ptr<engine::Sprite> GetClassTypeOffIcon(eClassType classType)
{
    return LoadIcon(ClassArt, classType, &sClassArt::off);
}

std::shared_ptr<engine::Sprite> GetWeaponTypeBG(eWeaponType grade)
{
    return LoadIcon(GradeArt, grade, &sGradeArt::background);
}

std::shared_ptr<engine::Sprite> GetWeaponTypeFront(eWeaponType grade)
{
    return LoadIcon(GradeArt, grade, &sGradeArt::frame);
}

std::shared_ptr<engine::Sprite> GetActiveSkillHitTypeIcon(eActiveSkillHitType hitType)
{
    return LoadIcon(HitTypeArt, hitType, &sHitTypeArt::icon);
}

engine::Color GetWeaponTypeColor(eWeaponType grade)
{
    const sGradeArt* art = FindArt(GradeArt, grade);
    // The fallback matches the colour of Common, so the colour alone does not tell a grade without
    // a row from a common one.
    return art ? art->color : engine::White;
}

std::vector<const char*> GetEnumPictures()
{
    std::vector<const char*> pictures;
    const auto add = [&pictures](const char* path) {
        // Null paths are dropped. As the tables stand, the list holds 12 rank, 15 class type, 8
        // grade and 4 hit type pictures, 39 in all.
        if (path)
            pictures.push_back(path);
    };
    for (const sRankArt& art : RankArt)
    {
        add(art.icon);
        add(art.typeIcon);
    }
    for (const sClassArt& art : ClassArt)
    {
        add(art.on);
        add(art.off);
    }
    for (const sGradeArt& art : GradeArt)
    {
        add(art.background);
        add(art.frame);
    }
    for (const sHitTypeArt& art : HitTypeArt)
        add(art.icon);
    // The pointers refer to string literals, so they stay valid however long the caller keeps
    // them.
    return pictures;
}
