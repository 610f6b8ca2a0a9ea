/*
 * Checks the rows of the data tables against each other, the English texts and the packed files.
 * The constructor loads all tables and texts, CheckKeys then indexes rows by their ID, and the row
 * checks follow, looking up references in that index. Faults do not stop the work: the Require
 * functions turn each into a message in one shared set, which Run returns. RequireFile looks in
 * the resource folder, so the files have to be packed before this runs.
 */
#include "Tools/Pack/TableCheck.h"

#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/Enums.h"
#include "Classes/Data/LoginRewardData.h"
#include "Classes/Data/SkillNames.h"
#include "Tools/Pack/Csv.h"
#include "Tools/Pack/DatabaseWriter.h"
#include "Tools/Pack/Files.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Pack
{
namespace
{

/// The column that identifies the rows of each table.
const std::map<std::string, std::string> KeyColumns = {
    {"active_skill", "ActiveSkillDataID"},
    {"class", "ClassID"},
    {"level", "LevelID"},
    {"login_reward", "LoginRewardDataID"},
    {"passive_skill", "PassiveSkillDataID"},
    {"skill_effect", "EffectDataID"},
    {"weapon", "WeaponDataID"},
    {"weapon_base", "WeaponBaseID"},
};

// The award columns of a level are numbered from 1, as WeaponWeight1 to WeaponWeight6.
constexpr int WeaponAwardCount = 6;
constexpr int RewardParamCount = 5;
// Reward IDs start at 0, so a level has room for five.
constexpr int LastRewardID = 4;
// An upper bound for columns that have only a lower one: no int is above it.
constexpr int NoLimit = std::numeric_limits<int>::max();

// A column that the table lacks reads the same as an empty cell.
std::string GetCell(const sRow& row, const std::string& column)
{
    const auto cell = row.cells.find(column);
    return cell != row.cells.end() ? cell->second : "";
}

// The cast lets a cell be compared directly with an enumerator. As a bool, any number but 0 is
// true.
template <class Number = int>
Number GetNumber(const sRow& row, const std::string& column)
{
    return static_cast<Number>(QVLib::StringToInt(GetCell(row, column)));
}

/// Reads all tables and gathers what is wrong with their rows.
class cTableChecker
{
public:
    cTableChecker(const Path& contentFolder, Path resourceFolder);

    std::set<std::string> Run();

private:
    void CheckKeys();
    void CheckClass(const sRow& row);
    void CheckActiveSkill(const sRow& row);
    void CheckPassiveSkill(const sRow& row);
    void CheckSkill(const sRow& row);
    void CheckEffect(const sRow& row);
    void CheckWeapon(const sRow& row);
    void CheckWeaponBase(const sRow& row);
    void CheckLevel(const sRow& row);
    void CheckBattleReward(const sRow& row);
    void CheckLoginReward(const sRow& row);
    void CheckWeaponNames();

    void Require(bool holds, const sRow& row, const std::string& column, const std::string& complaint);
    template <class Number>
    void RequireRange(const sRow& row, const std::string& column, Number lowest, Number highest);
    const sRow* RequireRow(const sRow& row, const std::string& column, const std::string& table);
    void RequireRowUnlessZero(const sRow& row, const std::string& column, const std::string& table);
    void RequireActiveSkill(const sRow& row, const std::string& column, eActiveSkillType type);
    void RequireGrade(const sRow& row, const std::string& column);
    void RequireText(const sRow& row, const std::string& column, const std::string& keyPrefix = {});
    void RequireFile(const sRow& row, const std::string& column);

    Path _ResourceFolder;
    // _RowsByKey points into these vectors, so no row may be added or moved once CheckKeys has
    // run. Asking for an unknown table adds an empty one, which leaves the other vectors where
    // they are.
    std::map<std::string, std::vector<sRow>> _Tables;
    std::map<std::string, std::map<int, const sRow*>> _RowsByKey;
    // The whole row is kept and not just its text, so that a fault in a text can be reported at
    // its own row.
    std::map<std::string, sRow> _Texts;
    // A set, so a message that comes up twice is returned once.
    std::set<std::string> _Errors;
};

cTableChecker::cTableChecker(const Path& contentFolder, Path resourceFolder)
    : _ResourceFolder(std::move(resourceFolder))
{
    const Path tableFolder = contentFolder / "Data";
    // Rows are appended, so files that share a table name form one table.
    for (const Path& file : FindFiles(tableFolder, ".csv"))
        std::ranges::move(ReadCsv(file), std::back_inserter(_Tables[GetTableName(file, tableFolder)]));

    for (const Path& file : FindFiles(contentFolder / "Text/en", ".csv"))
    {
        // emplace keeps the first row when a key is given more than once.
        for (const sRow& row : ReadCsv(file))
            _Texts.emplace(GetCell(row, "Key"), row);
    }
}

std::set<std::string> cTableChecker::Run()
{
    // A new table needs an entry here to have its rows checked, and one in KeyColumns if others
    // refer to it by ID.
    const std::map<std::string, void (cTableChecker::*)(const sRow&)> rowChecks = {
        {"active_skill", &cTableChecker::CheckActiveSkill},
        {"battle_reward", &cTableChecker::CheckBattleReward},
        {"class", &cTableChecker::CheckClass},
        {"level", &cTableChecker::CheckLevel},
        {"login_reward", &cTableChecker::CheckLoginReward},
        {"passive_skill", &cTableChecker::CheckPassiveSkill},
        {"skill_effect", &cTableChecker::CheckEffect},
        {"weapon", &cTableChecker::CheckWeapon},
        {"weapon_base", &cTableChecker::CheckWeaponBase},
    };

    // This has to come first: with the index still empty, RequireRow would report each reference
    // as missing.
    CheckKeys();
    for (const auto& [table, check] : rowChecks)
    {
        // A table without a file is an empty vector here, and so passes.
        for (const sRow& row : _Tables[table])
            (this->*check)(row);
    }
    CheckWeaponNames();
    return _Errors;
}

void cTableChecker::CheckKeys()
{
    for (const auto& [table, column] : KeyColumns)
    {
        // IDs are compared as numbers. emplace refuses the second row of an ID, so the fault is
        // reported at the later row and references lead to the first.
        for (const sRow& row : _Tables[table])
            Require(_RowsByKey[table].emplace(GetNumber(row, column), &row).second, row, column, "is given twice");
    }

    // A talk shows the face of its speaker's class, and each person of the story has a class of their own: two classes
    // in one figure would give two people one face.
    std::set<std::string> figures;
    // Two classes that both leave the path empty collide as well.
    for (const sRow& row : _Tables["class"])
        Require(figures.insert(GetCell(row, "CharacterPath")).second, row, "CharacterPath",
                "is another class's figure too");
}

void cTableChecker::CheckClass(const sRow& row)
{
    // Each slot of a class takes skills of one type only, so a Super skill in Status1 is a fault
    // even though its row exists.
    const std::map<std::string, eActiveSkillType> skillColumns = {
        {"Status1", eActiveSkillType::Status},   {"Status2", eActiveSkillType::Status},
        {"SSkill1", eActiveSkillType::Super},    {"SSkill2", eActiveSkillType::Super},
        {"USkill1", eActiveSkillType::Ultimate}, {"USkill2", eActiveSkillType::Ultimate},
    };
    for (const auto& [column, type] : skillColumns)
    {
        // 0 stands for an empty slot, as in RequireRowUnlessZero.
        if (GetNumber(row, column) != 0)
            RequireActiveSkill(row, column, type);
    }
    RequireRowUnlessZero(row, "PSkill1", "passive_skill");
    RequireRowUnlessZero(row, "PSkill2", "passive_skill");

    // A unit whose clock stands still would never get a turn.
    RequireRange(row, "CT", 1, NoLimit);
    // Class 12, for example, needs the text CLASS_TYPE_NAME_12.
    RequireText(row, "ClassID", "CLASS_TYPE_NAME_");
    RequireText(row, "ClassType", "CLASS_TYPE_NAME_");
    // A class's name and a class type's name share their keys: a class whose ID is a type's number goes by that name.
    const auto id = GetNumber<unsigned>(row, "ClassID");
    // has_single_bit picks out the powers of two, and needs an unsigned number. An ID of 6 has two
    // bits set and passes, and so does 0 with none; a power of two passes only when it is above
    // the number of Infantry.
    Require(!std::has_single_bit(id) || id > static_cast<unsigned>(eClassType::Infantry), row, "ClassID",
            "is a class type's number, whose name the class would show");
    RequireFile(row, "IconPath");
    RequireFile(row, "CharacterPath");
}

void cTableChecker::CheckActiveSkill(const sRow& row)
{
    CheckSkill(row);
    // The bounds here and below are the first and last enumerators allowed. One that is added
    // beyond them is refused until the bound is moved.
    RequireRange(row, "SkillType", eActiveSkillType::Normal, eActiveSkillType::Ultimate);
    RequireRange(row, "HitType", eActiveSkillHitType::Physical, eActiveSkillHitType::Life);
    RequireRange(row, "TargetType", eSkillTargetType::Own, eSkillTargetType::Self);
    RequireText(row, "ActiveSkillDataID", "SKILL_NAME_");
    RequireFile(row, "HitEffectSoundPath");
    RequireFile(row, "HitEffectPath");
}

void cTableChecker::CheckPassiveSkill(const sRow& row)
{
    CheckSkill(row);
    RequireText(row, "PassiveSkillDataID", "PASSIVE_SKILL_NAME_");
}

// Covers the columns that active and passive skills have in common; the callers check the names,
// whose keys differ.
void cTableChecker::CheckSkill(const sRow& row)
{
    RequireRowUnlessZero(row, "EffectID", "skill_effect");
    RequireText(row, "InfoID");
    RequireFile(row, "IconPath");
}

void cTableChecker::CheckEffect(const sRow& row)
{
    // The handler has to match one of the names exactly, including its case.
    Require(std::ranges::count(SKILL_CASTER_NAMES, GetCell(row, "Handler")) > 0, row, "Handler", "is no handler");
    RequireText(row, "InfoID");
    RequireFile(row, "IconPath");
    RequireFile(row, "TriggerPath");
}

void cTableChecker::CheckWeapon(const sRow& row)
{
    // The base is not optional: 0 is a fault here unless weapon_base has a row 0, while a passive
    // skill of 0 means none.
    RequireRow(row, "WeaponBaseID", "weapon_base");
    RequireRowUnlessZero(row, "DefaultPSkillID", "passive_skill");
    RequireText(row, "WeaponDataID", "WEAPON_NAME_");
}

void cTableChecker::CheckWeaponBase(const sRow& row)
{
    // The type is tested as well as the row, so a Status or Super skill cannot serve as a weapon's
    // normal attack.
    RequireActiveSkill(row, "NSkillID", eActiveSkillType::Normal);
    RequireRange(row, "ModelType", eWeaponModelType::Sword, eWeaponModelType::Bastard);
}

void cTableChecker::CheckLevel(const sRow& row)
{
    for (int award = 1; award <= WeaponAwardCount; ++award)
    {
        const std::string number = std::to_string(award);
        // A slot whose weight is not above 0 is unused, and its weapon and grade are not looked
        // at.
        if (GetNumber(row, "WeaponWeight" + number) <= 0)
            continue;
        const sRow* weapon = RequireRow(row, "WeaponID" + number, "weapon");
        RequireGrade(row, "WeaponType" + number);
        // The gods' grade is a name and a look of their own weapons.
        const bool isGodGrade = GetNumber<eWeaponType>(row, "WeaponType" + number) == eWeaponType::God;
        // This tests one direction: the God grade needs a weapon with IsGod set. A weapon that was
        // not found has already been reported, so it is passed over here.
        Require(!weapon || !isGodGrade || GetNumber<bool>(*weapon, "IsGod"), row, "WeaponType" + number,
                "is the grade of the gods' weapons alone");
    }
    RequireText(row, "LevelID", "LEVEL_DESC_");
    for (const char* column : {"MapFile", "ScriptFile", "BackgroundPath"})
        RequireFile(row, column);
}

void cTableChecker::CheckBattleReward(const sRow& row)
{
    RequireRow(row, "LevelID", "level");
    RequireRange(row, "RewardID", 0, LastRewardID);
    // A claim of 0 reads as unclaimed.
    RequireRange(row, "RewardMoney", 1, NoLimit);
    RequireText(row, "RewardReqType", "BATTLE_REWARD_DESC_");

    const auto type = GetNumber<eBattleRewardType>(row, "RewardReqType");
    for (int param = 1; param <= RewardParamCount; ++param)
    {
        const std::string column = "CustomParam" + std::to_string(param);
        // An empty parameter is unused.
        if (GetCell(row, column).empty())
            continue;

        // ClassOnly names a class type, compared as text with the ClassType cells, so "2" and "02"
        // differ. ClassRestrict names a single class by its ID. The parameters of other reward
        // types are not checked.
        const auto hasThatType = [&](const sRow& other) { return GetCell(other, "ClassType") == GetCell(row, column); };
        if (type == eBattleRewardType::ClassOnly)
            Require(std::ranges::any_of(_Tables["class"], hasThatType), row, column, "is the type of no class");
        else if (type == eBattleRewardType::ClassRestrict)
            RequireRow(row, column, "class");
    }
}

void cTableChecker::CheckLoginReward(const sRow& row)
{
    RequireRange(row, "Type", eLoginRewardType::Weapon, eLoginRewardType::Coin);
    // Param1 and Param2 are read as a grade and a level only for a weapon, so the other types are
    // done here.
    if (GetNumber<eLoginRewardType>(row, "Type") != eLoginRewardType::Weapon)
        return;

    const bool wantsGod = GetNumber<eWeaponType>(row, "Param1") == eWeaponType::God;
    // With Param1 at the God grade and Param2 at 30, some weapon must have Level 30 and IsGod set.
    // With any other grade, the weapon of Level 30 must have IsGod at 0.
    const auto fits = [&](const sRow& weapon) {
        return GetNumber(weapon, "Level") == GetNumber(row, "Param2") && GetNumber<bool>(weapon, "IsGod") == wantsGod;
    };
    RequireGrade(row, "Param1");
    Require(std::ranges::any_of(_Tables["weapon"], fits), row, "Param2", "is the level of no weapon of that grade");
}

// Makes sure that a weapon's shown name tells its grade. The first loop gathers the wording of
// each grade; the second builds the names that the game can show and reports one that turns up in
// two grades.
void cTableChecker::CheckWeaponNames()
{
    const std::vector<sRow>& weapons = _Tables["weapon"];
    // The first weapon's row carries the complaint about a missing grade text, so there has to be
    // one.
    if (weapons.empty())
        return;

    // The game words a weapon's name for its grade, and fills the weapon's level into the name.
    std::map<eWeaponType, std::string> patterns;
    for (int number = 0; number <= static_cast<int>(eWeaponType::God); ++number)
    {
        const auto grade = static_cast<eWeaponType>(number);
        const std::string key = "WEAPON_GRADE_NAME_" + std::to_string(number);
        const auto text = _Texts.find(key);
        Require(text != _Texts.end(), weapons.front(), "WeaponDataID", "needs the English text " + key);
        if (text == _Texts.end())
            continue;
        const std::string pattern = GetCell(text->second, "Text");
        const std::size_t slot = pattern.find("%s");
        // The count of '%' rules out a second marker: "Fine %s" passes, while "%s at 5%" has two
        // and fails.
        Require(slot != std::string::npos && std::ranges::count(pattern, '%') == 1, text->second, "Text",
                "must hold the weapon's name as %s, and no other marker");
        // A pattern without "%s" is left out, since the replace below would throw at a position
        // that was not found.
        if (slot != std::string::npos)
            patterns[grade] = pattern;
    }

    // A god's weapon is always of its own grade, and any other may be handed out in each of the others that have art.
    std::map<std::string, std::pair<eWeaponType, const sRow*>> named;
    for (const sRow& weapon : weapons)
    {
        const auto text = _Texts.find("WEAPON_NAME_" + GetCell(weapon, "WeaponDataID"));
        // CheckWeapon has already reported a weapon without a name.
        if (text == _Texts.end())
            continue;
        std::string name = GetCell(text->second, "Text");
        // At level 5, "Blade %d" becomes "Blade 5"; a name without the marker stays as it is.
        if (const std::size_t level = name.find("%d"); level != std::string::npos)
            name.replace(level, 2, GetCell(weapon, "Level"));

        const bool isGod = GetNumber<bool>(weapon, "IsGod");
        // The pair is copied on purpose of the replace below, which changes the pattern in place:
        // through a reference, the first weapon's name would stay in it for all later ones.
        for (auto [grade, pattern] : patterns)
        {
            // A god's weapon is tried with the God pattern alone, and any other with the remaining
            // grades except Epic.
            if (grade == eWeaponType::Epic || isGod != (grade == eWeaponType::God))
                continue;
            const std::string shown = pattern.replace(pattern.find("%s"), 2, name);
            // The first weapon to show a name keeps it. The same name again in the same grade is
            // fine, but not in another: if one grade reads "%s" and another "Fine %s", a weapon
            // "Fine Blade" in the first and a weapon "Blade" in the second both show "Fine Blade".
            const auto [first, isNew] = named.try_emplace(shown, grade, &text->second);
            Require(isNew || first->second.first == grade, text->second, "Text",
                    "reads \"" + shown + "\" in grade " + std::to_string(static_cast<int>(grade)) + ", as " +
                        GetCell(*first->second.second, "Key") + " does in grade " +
                        std::to_string(static_cast<int>(first->second.first)));
        }
    }
}

// MakeError is used for its message and not thrown, so one run gathers all faults. A CT of 0 gives
// a message with: CT "0" is below 1.
void cTableChecker::Require(bool holds, const sRow& row, const std::string& column, const std::string& complaint)
{
    if (!holds)
        _Errors.insert(row.MakeError(column + " \"" + GetCell(row, column) + "\" " + complaint).what());
}

// Both bounds must have the same type, which also decides how the cell is read. They are cast to
// int for the message because std::to_string takes no scoped enum.
template <class Number>
void cTableChecker::RequireRange(const sRow& row, const std::string& column, Number lowest, Number highest)
{
    const auto value = GetNumber<Number>(row, column);
    Require(value >= lowest, row, column, "is below " + std::to_string(static_cast<int>(lowest)));
    Require(value <= highest, row, column, "is above " + std::to_string(static_cast<int>(highest)));
}

// Returns the row so that the caller can test it further, or null once the fault is recorded. A
// table that KeyColumns does not list has no index, so a lookup in it fails.
const sRow* cTableChecker::RequireRow(const sRow& row, const std::string& column, const std::string& table)
{
    const auto& rows = _RowsByKey[table];
    const auto found = rows.find(GetNumber(row, column));
    Require(found != rows.end(), row, column, "is not in the table " + table);
    return found != rows.end() ? found->second : nullptr;
}

void cTableChecker::RequireRowUnlessZero(const sRow& row, const std::string& column, const std::string& table)
{
    if (GetNumber(row, column) != 0)
        RequireRow(row, column, table);
}

void cTableChecker::RequireActiveSkill(const sRow& row, const std::string& column, eActiveSkillType type)
{
    // The type is tested only when the row exists, so a missing skill gives one fault and not two.
    if (const sRow* skill = RequireRow(row, column, "active_skill"))
    {
        Require(GetNumber<eActiveSkillType>(*skill, "SkillType") == type, row, column,
                "is not of SkillType " + std::to_string(static_cast<int>(type)));
    }
}

void cTableChecker::RequireGrade(const sRow& row, const std::string& column)
{
    RequireRange(row, column, eWeaponType::Common, eWeaponType::God);
    // Epic is refused by name, apart from the range.
    Require(GetNumber<eWeaponType>(row, column) != eWeaponType::Epic, row, column, "is a grade without art");
}

// Without a prefix the cell holds the whole key, as InfoID does. With one it holds the end: weapon
// 7 needs WEAPON_NAME_7.
void cTableChecker::RequireText(const sRow& row, const std::string& column, const std::string& keyPrefix)
{
    const std::string key = keyPrefix + GetCell(row, column);
    Require(_Texts.contains(key), row, column, "needs the English text " + key);
}

void cTableChecker::RequireFile(const sRow& row, const std::string& column)
{
    // A picture is named without its set, so "UI/icon.png" is also found as "HD/UI/icon.png". An
    // empty cell leads to the resource folder itself and passes when that exists.
    const Path name = GetCell(row, column);
    const bool exists =
        std::filesystem::exists(_ResourceFolder / name) || std::filesystem::exists(_ResourceFolder / "HD" / name);
    Require(exists, row, column, "is not among the game's files");
}

}

std::set<std::string> CheckTables(const Path& contentFolder, const Path& resourceFolder)
{
    return cTableChecker(contentFolder, resourceFolder).Run();
}

}
