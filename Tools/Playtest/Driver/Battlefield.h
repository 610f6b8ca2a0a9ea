#pragma once

#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleNonPlayer.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Tools/Playtest/Driver/ScratchFolder.h"

#include <string>
#include <vector>

namespace playtest
{

/// A map in letters, a string for each row: . ground, # blocked, f forest (dodge and defence of 0.2), + a spring (HP of
/// 0.1), | a wall to the east, _ a wall to the south, and a space for no tile.
struct MapSketch
{
    /// A rectangle of cells with one property, such as a slot.
    struct Object
    {
        std::string key;
        std::string value;
        sCell topLeft;
        sCell size{1, 1};
    };

    /// The number by which SetTile knows a letter.
    static unsigned tileOf(char letter);
    std::string toTmx() const;

    std::vector<std::string> floor;
    std::vector<Object> objects = {};
    std::vector<std::string> stuff = {};
    std::vector<std::string> decoration = {};
};

/// A battle that has only its map and its clock, to try the map and the AI on. The game's data must be loaded.
class Battlefield : public cBattleSystem
{
public:
    /// On the map of the first chapter, or on a sketched one in its place.
    Battlefield();
    explicit Battlefield(const MapSketch& sketch);
    ~Battlefield();

    cBattleMapManager& map() const { return *GetBattleMapManager(); }
    /// Puts the map into the running scene, as the start of a battle does.
    void show();
    /// Makes a unit with its AI on and the first weapon of its class's family, but does not put it on the map.
    static std::shared_ptr<cBattleCharacter> makeUnit(cCreateBattleNonPlayerInfo info);
    std::shared_ptr<cBattleCharacter> addUnit(const cCreateBattleNonPlayerInfo& info, const sCell& cell);

private:
    void build();

    ScratchFolder _folder;
};

}
