/*
 * Builds a battle on the first level's map or on a sketch that stands in for it. A sketch is
 * turned into TMX text and saved in a scratch folder under the first level's own file name. That
 * folder leads the search paths while build() runs, so the usual way of loading a level comes upon
 * the sketch. Units are then made with a weapon and their AI on, and addUnit() also places them.
 */
#include "Tools/Playtest/Driver/Battlefield.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/WeaponManager.h"
#include "Engine/Core/Files.h"
#include "Library/QVLib/Format.h"

#include <fstream>

namespace playtest
{
namespace
{

using QVLib::MakeFormatString;

constexpr unsigned firstLevelID = 1;
constexpr auto firstLevelMap = "Map/level_01.tmx";
constexpr int tileSize = 96;

/// A letter's place is its tile's number.
constexpr std::string_view letters = " .#f+|_";
// Tile ids count from 0 but the numbers in a layer count from firstgid, which is 1. So '#', at
// place 2 in the letters, is the tile with id 1, the one that blocks. Place 0, the space, is TMX's
// number for an empty cell. A new letter needs its tile at the matching place.
constexpr auto tileSet = R"(<tileset firstgid="1" tilewidth="96" tileheight="96"><image source="Tiles.png"/>
<tile id="1"><properties><property name="Block" value="1"/></properties></tile>
<tile id="2"><properties><property name="DodgeRate" value="0.2"/><property name="NormalDefence" value="0.2"/>
</properties></tile>
<tile id="3"><properties><property name="HPModifier" value="0.1"/></properties></tile>
<tile id="4"><properties><property name="East" value="1"/></properties></tile>
<tile id="5"><properties><property name="South" value="1"/></properties></tile>
</tileset>)";

// Joins all rows into one list: ".#" and "f." become "1,2,3,1". Without rows there is no layer at
// all.
std::string layerXml(const char* name, const std::vector<std::string>& rows)
{
    if (rows.empty())
        return {};

    std::string cells;
    for (const std::string& row : rows)
    {
        for (const char letter : row)
            cells += (cells.empty() ? "" : ",") + std::to_string(MapSketch::tileOf(letter));
    }
    return MakeFormatString(R"(<layer name="%s"><data encoding="csv">%s</data></layer>)", name, cells);
}

std::string objectXml(const MapSketch::Object& object)
{
    return MakeFormatString(R"(<object x="%d" y="%d" width="%d" height="%d">)"
                            R"(<properties><property name="%s" value="%s"/></properties></object>)",
                            object.topLeft.x * tileSize, object.topLeft.y * tileSize, object.size.x * tileSize,
                            object.size.y * tileSize, object.key, object.value);
}

}

// The letter must be one of those in the list above, as the search has no tile number to give for
// others.
unsigned MapSketch::tileOf(char letter)
{
    return static_cast<unsigned>(letters.find(letter));
}

// The floor needs at least one row, since the first gives the map's width. The other rows, and
// those of the other layers, have to match it in length, because the cells are written without any
// mark between rows.
std::string MapSketch::toTmx() const
{
    std::string text =
        MakeFormatString(R"(<map orientation="orthogonal" width="%d" height="%d" tilewidth="%d" tileheight="%d">)",
                         floor.front().size(), floor.size(), tileSize, tileSize);
    text += tileSet + layerXml("Floor", floor) + layerXml("Stuff", stuff) + layerXml("Decoration", decoration);
    text += R"(<objectgroup name="Object">)";
    for (const Object& object : objects)
        text += objectXml(object);
    return text + "</objectgroup></map>";
}

Battlefield::Battlefield() : cBattleSystem(firstLevelID)
{
    build();
}

Battlefield::Battlefield(const MapSketch& sketch) : cBattleSystem(firstLevelID)
{
    const std::filesystem::path file = _folder.path() / firstLevelMap;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before build() looks for it.
    std::ofstream(file) << sketch.toTmx();

    const std::vector<std::string> usualPaths = engine::files::searchPaths();
    std::vector<std::string> paths = usualPaths;
    paths.insert(paths.begin(), _folder.path());
    engine::files::setSearchPaths(paths);
    build();
    engine::files::setSearchPaths(usualPaths);
}

// The units are held by a manager that even the static makeUnit() can reach, so they would outlast
// this battle if they were not removed here.
Battlefield::~Battlefield()
{
    GetBattleLayer()->SetIsActive(false);
    BattleCharacters().RemoveAllBattleCharacter();
}

void Battlefield::build()
{
    FindLevel();
    CreateBattleMapManager();
    CreateBattleStatusIconManager();
    CreateBattleScheduler();
}

void Battlefield::show()
{
    GetBattleLayer()->SetIsActive(true);
    map().Activate();
}

std::shared_ptr<cBattleCharacter> Battlefield::makeUnit(cCreateBattleNonPlayerInfo info)
{
    constexpr unsigned firstWeaponID = 1000;
    constexpr unsigned classesPerFamily = 10;
    // The integer division drops the last digit of the class: 31 and 38 both give 1000 + 30 =
    // 1030.
    const unsigned weaponDataID = firstWeaponID + info.ClassID / classesPerFamily * classesPerFamily;
    info.WeaponID = Weapons().AddWeapon({weaponDataID, eWeaponType::Common, info.Party, false})->GetWeaponID();
    // Raises a level that was left at zero. The info is a copy, so the caller's own stays as it
    // was.
    info.Level = std::max(info.Level, 1);

    const auto unit = BattleCharacters().AddBattleNonPlayer(info);
    unit->TurnOnAI();
    return unit;
}

std::shared_ptr<cBattleCharacter> Battlefield::addUnit(const cCreateBattleNonPlayerInfo& info, const sCell& cell)
{
    const auto unit = makeUnit(info);
    unit->SetPosition(cell);
    // The map is given just the ID, so the cell has to be set on the unit beforehand.
    map().AddCharacter(unit->GetBattleCharacterID());
    return unit;
}

}
