/*
 * Shows the game info in text fields and offers actions on it and on the characters, weapons and
 * levels. The constructor only builds rows and menu; the game info is first read in onEnter.
 * "Renew" puts the four upper fields into the game info, while the add actions read the three
 * lower ones when clicked. "Superman" and "AddCharacter" take the team level from the game info
 * and not from its field, so a newly typed level counts for them only after "Renew".
 */
#include "Classes/Console/GameInfoConsole.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/CreateCharacterInfo.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Library/Extension/EngineObject.h"

using QVLib::cSingleton;

namespace
{

constexpr engine::Point FIRST_FIELD{220, 305};
constexpr float ROW_HEIGHT = 20;
constexpr float MENU_FONT_SIZE = 18;
constexpr engine::Point MENU_INSET{50, 90};
constexpr char DEFAULT_ID[] = "1000";
constexpr int POINTS_ABOVE_TEAM_LEVEL = 5;

// Dereferences without a check, so the manager must already hold a game info when the page is
// entered or an action is clicked.
cGameInfo& GameInfo()
{
    return *cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

int ReadInt(const std::shared_ptr<cInputTextField>& field)
{
    return QVLib::StringToInt(field->input());
}

// Passes the team level plus five for each of the six attributes, so 15 at team level 10. Without
// a main character nothing happens.
void RaiseMainCharacter()
{
    const auto character = cSingleton<cCharacterManager>::Instance()->FindCharacter(MAIN_CHARACTER_TAG);
    if (!character)
        return;
    for (const eAttrType attr :
         {eAttrType::Str, eAttrType::Def, eAttrType::Tec, eAttrType::Mag, eAttrType::Men, eAttrType::Sta})
        character->UpgradeAttr(attr, GameInfo().GetTeamLevel() + POINTS_ABOVE_TEAM_LEVEL);
}

void ClearAllLevels()
{
    for (const auto& level : cSingleton<cLevelManager>::Instance()->FindAllLevels())
        level->Clear();
}

}

std::shared_ptr<cGameInfoConsole> cGameInfoConsole::create()
{
    return MakeEngineObject<cGameInfoConsole>();
}

cGameInfoConsole::cGameInfoConsole()
{
    SetUpInputField();
    SetUpMenu();
}

void cGameInfoConsole::onEnter()
{
    cConsoleBase::onEnter();
    _CoinField->setInput(QVLib::ToString(GameInfo().GetCoin()));
    _MoneyField->setInput(QVLib::ToString(GameInfo().GetMoney()));
    _TeamLevelField->setInput(QVLib::ToString(GameInfo().GetTeamLevel()));
    _CureField->setInput(QVLib::ToString(GameInfo().GetCureRemainder()));
    // These fields are inputs for the add actions and mirror no stored value, so they go back to
    // the default on each entry.
    for (const auto& field : {_WeaponField, _ClassField, _RankField})
        field->setInput(DEFAULT_ID);
}

void cGameInfoConsole::SetUpInputField()
{
    engine::Point position = FIRST_FIELD * Scale();
    // The list holds the addresses of the members because they are still null here and the loop
    // has to assign them. The first entry spells out std::pair to fix the element type for the
    // others.
    for (const auto& [field, caption] : {std::pair{&_CoinField, "Modify coin:"},
                                         {&_MoneyField, "Modify money:"},
                                         {&_TeamLevelField, "TeamLevel:"},
                                         {&_CureField, "Cure remainder:"},
                                         {&_WeaponField, "CommonTextField1:"},
                                         {&_ClassField, "CommonTextField2:"},
                                         {&_RankField, "CommonTextField3:"}})
    {
        *field = AddRow(caption, position);
        // With a scale of 1 the rows run from y = 305 down to 185 for the seventh.
        position.y -= ROW_HEIGHT * Scale();
    }
}

void cGameInfoConsole::SetUpMenu()
{
    const std::vector<sItem> items = {
        {"Renew", [this] { OnRenew(); }},
        {"Superman", RaiseMainCharacter},
        {"AddWeapon", [this] { AddWeapon(); }},
        {"AddCharacter", [this] { AddCharacter(); }},
        {"Save", [] { cSingleton<cData>::Instance()->SaveEverything(); }},
        {"ClearAllLevel", ClearAllLevels},
        {"Close", [this] { Close(); }},
    };
    AddMenu(FromLowerRight(MENU_INSET), MENU_FONT_SIZE, items);
}

void cGameInfoConsole::OnRenew()
{
    // Coin and money are parsed as 64-bit values, since an amount such as 3000000000 does not fit
    // into the int that ReadInt returns.
    GameInfo().ModifyCoin(QVLib::StringToInt64(_CoinField->input()));
    GameInfo().ModifyMoney(QVLib::StringToInt64(_MoneyField->input()));
    GameInfo().SetTeamLevel(ReadInt(_TeamLevelField));
    GameInfo().ModifyCureRemainder(ReadInt(_CureField));
}

// Returns the new weapon for AddCharacter, which needs its ID; the "AddWeapon" menu item ignores
// the result.
std::shared_ptr<cWeapon> cGameInfoConsole::AddWeapon()
{
    return cSingleton<cWeaponManager>::Instance()->AddWeapon(
        {static_cast<unsigned>(ReadInt(_WeaponField)), eWeaponType::Common, ePartyType::Player, /*isOwned=*/true});
}

void cGameInfoConsole::AddCharacter()
{
    // The weapon comes first because the character's info carries its ID. If none is created, no
    // character is added either.
    const auto weapon = AddWeapon();
    if (!weapon)
        return;
    QVLib::cBasicString name1;
    QVLib::cBasicString name2;
    cLanguageManager::Instance()->GenerateCharacterName(name1, name2);
    cSingleton<cCharacterManager>::Instance()->AddCharacter({static_cast<unsigned>(ReadInt(_ClassField)), name1, name2,
                                                             static_cast<eRank>(ReadInt(_RankField)),
                                                             GameInfo().GetTeamLevel(), weapon->GetWeaponID(), ""});
}
