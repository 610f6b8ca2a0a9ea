/*
 * Pictures the game's figures in two ways. Contact sheets show each animation of a folder as a row
 * of stills, with the figures loaded straight from their files; line-ups create real battle units
 * and show their animators in a grid. Both stand on the meadow from stageMeadow and are placed by
 * cellMiddle. The folders come from the cast list, from the class data or, for the effects, from
 * the resource directory.
 */
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Playtest/Gallery.h"

#include <functional>
#include <set>

namespace playtest
{

namespace
{

// Folder names under Character. Each one yields an entry called figure- and the name.
constexpr const char* cast[] = {
    "general",     "swordsman",  "priest",  "knight",  "wizard", "archer", "infantry", "villager", "warlord", "bandit",
    "cultist",     "blackguard", "warlock", "poacher", "brute",  "marta",  "anka",     "maud",     "ilse",    "oda",
    "magpie_ally", "toll_taker", "ladle",   "gall",    "magpie", "vesh",   "odric",    "korva",    "brock"};
/// The classes of the story's people have IDs from here on; the lower ones are those of recruits and of the many.
constexpr unsigned firstPersonClass = 101;
constexpr unsigned plainWeapon = 90;
constexpr engine::Color grass{127, 174, 90};
constexpr engine::Color ink{35, 28, 43};
/// In SD points: the room that a figure needs with its weapon swung, and the size of a caption.
constexpr float figureWidth = 72;
constexpr float captionSize = 7;

/// One animation of a folder, shown as a row of stills.
struct Strip
{
    std::string folder;
    std::string animation;
    std::string caption;
};

std::string folderOf(const std::string& name)
{
    // The closing slash matters: listAnimations compares this string with the class data's
    // character path.
    return "Character/" + name + "/";
}

engine::Node& stageMeadow(Driver& driver)
{
    driver.clearScene();
    auto* meadow = engine::make<engine::ColorLayer>(grass, engine::director().visibleSize());
    meadow->setPosition(engine::director().visibleOrigin());
    engine::director().runningScene()->addChild(meadow);
    return *meadow;
}

/// The middle of a cell of a grid that covers the node, counted in reading order.
engine::Point cellMiddle(const engine::Node& node, int cell, int columns, int rows)
{
    const engine::Size size = node.contentSize();
    // The y axis points up, hence the 1 minus. The 0.6 sets figures a little below the middle of
    // their row. Cell 7 of a grid of five by three is in column 2 of row 1, so it lies at 2.5/5 =
    // 0.5 of the width and 1 - 1.6/3 = 0.47 of the height.
    return {size.width * (cell % columns + 0.5f) / columns, size.height * (1 - (cell / columns + 0.6f) / rows)};
}

void stageContactSheet(Driver& driver, const std::vector<Strip>& strips)
{
    constexpr int stills = 6;
    // Three strips of six stills stand side by side, so a strip never breaks across two rows.
    constexpr int columns = 3 * stills;
    const int cells = static_cast<int>(strips.size()) * stills;
    // Rounds up, so that a last row that is only partly filled still counts: 4 strips make 24
    // cells and (24 + 17) / 18 = 2 rows.
    const int rows = (cells + columns - 1) / columns;
    const float resourceScale = engine::director().resourceScale();
    engine::Node& meadow = stageMeadow(driver);

    for (int cell = 0; cell < cells; ++cell)
    {
        const Strip& strip = strips[cell / stills];
        const auto figure = FTC::Character::createFromXMLFile(strip.folder);
        // A folder that can't be loaded counts as having no frames, so it ends in the same failure
        // as a missing animation.
        const int frameCount = figure ? figure->GetDurationForAnimation(strip.animation) : 0;
        if (frameCount <= 0)
            throw Failure(strip.folder + " has no animation " + strip.animation);
        // Spreads the stills evenly inside the animation and leaves out both ends where there are
        // frames enough: of 36 frames it shows 5, 10, 15, 20, 25 and 30. An animation of one frame
        // shows frame 0 six times.
        figure->PlayFrame((frameCount - 1) * (cell % stills + 1) / (stills + 1), strip.animation);
        // Scales the figure so that figureWidth points, converted by the resource scale, fill one
        // column.
        figure->setScale(meadow.contentSize().width / columns / (figureWidth * resourceScale));
        figure->setPosition(cellMiddle(meadow, cell, columns, rows));
        meadow.addChild(figure.get());
        // Only the first still of a strip carries the caption.
        if (cell % stills == 0)
        {
            auto* caption =
                engine::make<engine::Label>(strip.caption, "Arial-BoldItalicMT", captionSize * resourceScale);
            caption->setColor(ink);
            caption->setAnchor({0, 0.5f});
            caption->setPosition(figure->position() - engine::Point{12, 14} * resourceScale);
            meadow.addChild(caption);
        }
    }
}

// Lists the animations that a figure's folder is expected to have: the fixed set first, then a
// strip for each skill of the classes that use the folder. As stageContactSheet throws on a
// missing animation, the sheet also checks that the folder is complete.
std::vector<Strip> listAnimations(const std::string& folder)
{
    std::vector<Strip> strips;
    for (const char* name : {"idle", "move", "normal", "hit", "buff", "shake", "miss", "phy_block", "mag_block",
                             "partial_block", "reflect", "die"})
        strips.push_back({folder, name, name});

    for (const auto& data : QVLib::cSingleton<cClassDataManager>::Instance()->FindAllClassData())
    {
        for (const auto skill : {data->GetStatus1ID(), data->GetStatus2ID(), data->GetSSkill1ID(), data->GetSSkill2ID(),
                                 data->GetUSkill1ID(), data->GetUSkill2ID()})
        {
            const std::string number = std::to_string(skill);
            // An ID of 0 stands for no skill. Classes that share a folder each add their own
            // skills, so a skill they have in common is listed more than once.
            if (skill != 0 && data->GetCharacterPath() == folder.c_str())
                strips.push_back({folder, "skill_" + number, "skill " + number});
        }
    }
    return strips;
}

// The variable exists for its initialiser, which runs the loop during static initialisation.
[[maybe_unused]] const bool contactSheetsAreRegistered = [] {
    for (const std::string name : cast)
        GalleryEntry("figure-" + name,
                     [name](Driver& driver) { stageContactSheet(driver, listAnimations(folderOf(name))); });
    return true;
}();

const GalleryEntry effects("figure-effects", [](Driver& driver) {
    // The order of a directory iterator is unspecified; the set sorts the names, so the sheet
    // looks the same on each run.
    std::set<std::string> names;
    for (const auto& folder : std::filesystem::directory_iterator(engine::files::resourceRoot() + "/Character"))
        names.insert(folder.path().filename());

    std::vector<Strip> strips;
    for (const std::string& name : names)
    {
        // Takes names that contain the word anywhere. A caption drops a leading "effect_", so
        // "effect_fire" would read "fire", while other names are shown whole.
        if (name.find("effect") != name.npos)
            strips.push_back(
                {folderOf(name), "effect", name.substr(name.starts_with("effect_") ? name.find('_') + 1 : 0)});
    }
    stageContactSheet(driver, strips);
});

/// A wounded battle unit of the class, and its figure. Enemy classes have even IDs.
std::shared_ptr<cAnimator> makeUnitFigure(const cClassData& data, int order)
{
    const ePartyType party = data.GetClassID() % 2 == 0 ? ePartyType::Enemy : ePartyType::Player;
    // The weapon is made first, for the unit's party, because the unit refers to it by ID.
    const auto weapon = QVLib::cSingleton<cWeaponManager>::Instance()->AddWeapon({plainWeapon, {}, party, false});
    const auto unit =
        QVLib::cSingleton<cBattleCharacterManager>::Instance()->AddBattleNonPlayer({.ClassID = data.GetClassID(),
                                                                                    .Party = party,
                                                                                    .Rank = eRank::C,
                                                                                    .Level = 5,
                                                                                    .WeaponID = weapon->GetWeaponID()});
    unit->SetOrder(order);
    // The wound grows with the place in the line-up: 0 for the first unit and 0.05 * 10 = 0.5 for
    // the eleventh, so the health shown differs from figure to figure.
    unit->DamageHPPercent(0.05f * order, false);
    // The unit's ID ties the figure to the unit, which is why the unit is created and wounded
    // first.
    const auto figure = cAnimator::CreateFromXMLFile(data.GetCharacterPath(), unit->GetBattleCharacterID(), true);
    if (!figure)
        throw Failure("there is no figure " + data.GetCharacterPath());
    return figure;
}

/// The figures of the classes whose IDs pass the test, in a grid of five by three at map size.
std::vector<std::shared_ptr<cAnimator>> stageLineUp(Driver& driver, const std::function<bool(unsigned)>& shows)
{
    engine::Node& meadow = stageMeadow(driver);
    std::vector<std::shared_ptr<cAnimator>> figures;
    for (const auto& data : QVLib::cSingleton<cClassDataManager>::Instance()->FindAllClassData())
    {
        if (!shows(data->GetClassID()))
            continue;
        // Counts the figures made so far and not the classes visited, so classes left out leave no
        // gaps. The grid holds places 0 to 14; place 15 would get a height of 1 - 3.6/3 = -0.2,
        // below the meadow.
        const int place = static_cast<int>(figures.size());
        // Refers to the animator and not to the vector's element, so it stays valid when the
        // vector grows.
        cAnimator& figure = *figures.emplace_back(makeUnitFigure(*data, place));
        figure.setPosition(cellMiddle(meadow, place, 5, 3));
        meadow.addChild(&figure);
        figure.PlayIdle(false);
        figure.UpdateOrder();
    }
    return figures;
}

const GalleryEntry lineUp("figure-cast", [](Driver& driver) {
    const auto figures = stageLineUp(driver, [](unsigned classID) { return classID < firstPersonClass; });
    // Places 10 to 13 are the first four of the bottom row. at() throws if the line-up has fewer
    // than 14 figures.
    figures.at(10)->ShowBuffNumber(1234);
    figures.at(11)->ShowDebuffNumber(-567);
    figures.at(12)->ShowCritical(-890);
    figures.at(13)->PlayEvade(false, false);
});

const GalleryEntry people("figure-people", [](Driver& driver) {
    stageLineUp(driver, [](unsigned classID) { return classID >= firstPersonClass; });
});

}

}
