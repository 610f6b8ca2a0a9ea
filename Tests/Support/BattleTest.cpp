/*
 * Drives whole battles through the running game and reads their state back. Entering a level moves
 * the game into its battle state, waits for the level's script to go live and, if the test brings
 * a script, runs a blank level and then that script before the loading screen goes. Playing on is
 * a loop that waits for a condition and taps conversations away; the wait for the player's turn
 * and the automatic play both rest on it. Most of the static helpers reach the battle through the
 * game system's singleton, so they need a running battle. Lua values come back through the globals
 * `result` and `notes`.
 */
#include "Tests/Support/BattleTest.h"

#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleScript/BattleScriptLauncher.h"
#include "Classes/BattleSystem/BattleTurnHandler.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/StatusManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Lua/LuaEngine.h"

#include <lua.hpp>

#include <sstream>

namespace
{

/// Seconds of the game's time.
constexpr float BATTLE_PATIENCE = 600;

// Gives the global `level` a new level whose hooks are all empty functions, so a test's script
// sets only the hooks it needs. `note` counts its arguments with select("#"), so a nil is noted
// too: note(nil, 2) adds "nil" and "2". The extra parentheses around select cut its result, which
// is every argument from i on, down to one.
constexpr char BLANK_LEVEL[] = R"(
    level = Level()
    for hook in ("OnSetup OnLoad OnBattleStart OnBattleEnd OnTurnStart OnTurnOver OnEnterArea"):gmatch("%w+") do
        level[hook](level, function() end)
    end
    level:SkipBattleOpening()

    notes = {}
    function note(...)
        for i = 1, select("#", ...) do table.insert(notes, tostring((select(i, ...)))) end
    end
)";

cGameSystem& GameSystem()
{
    return *QVLib::cSingleton<cGameSystem>::Instance();
}

}

void cBattleTest::EnterBattle(const char* script, bool skipInfo)
{
    EnterLevel(LEVEL_ID, script, skipInfo);
}

void cBattleTest::EnterLevel(unsigned levelID, const char* script, bool skipInfo)
{
    // The team's level is only ever raised: for level 3, a team at 1 goes to 3 and a team at 5
    // stays at 5.
    FindGameInfo()->SetTeamLevel(std::max<int>(FindGameInfo()->GetTeamLevel(), levelID));
    GameSystem().GoBattleState(levelID, skipInfo);
    FinishLoading(script);
}

void cBattleTest::AwaitResumeOffer(const char* script)
{
    FinishLoading(script);
    Game().waitFor("cDialogBox");
}

void cBattleTest::FinishLoading(const char* script)
{
    Game().waitUntil(cBattleScriptLauncher::GetLiveBattle, "the level's script");
    if (script)
    {
        // The blank level must run first, because the test's script uses the `level` and `note`
        // that it defines. Without a script neither runs, and the chapter's own stays in place.
        RunLua(BLANK_LEVEL);
        engine::LuaEngine::instance().executeString(script, "test_level");
    }
    Game().waitUntilGone("cLoadingUI");
}

void cBattleTest::PlayUntil(const std::function<bool()>& condition, std::string_view what)
{
    for (;;)
    {
        // Looking for a conversation walks the whole scene, so it is only done now and then.
        const auto hasConversation = [&] { return Game().frameCount() % 10 == 0 && screen::shows("cConversationBox"); };
        // The patience counts anew for each wait, so it limits the time between two conversations
        // and not the whole play.
        Game().waitUntil([&] { return condition() || hasConversation(); }, what, BATTLE_PATIENCE);
        // The wait ends for either of two reasons, so the condition is asked again. If it holds,
        // an open conversation is left untouched.
        if (condition())
            return;
        Game().tap("cConversationBox");
    }
}

void cBattleTest::PlayUntilPlayerTurn()
{
    // The battle is looked up at each check, so this throws if the battle goes away before the
    // player's turn comes.
    PlayUntil([] { return Battle().GetBattleManager()->GetBattleTurnHandler()->IsAwaitingPlayerInput(); },
              "the player's turn");
}

bool cBattleTest::AutoPlayToTheEnd()
{
    Battle().GetBattleManager()->SetIsAutoPlay(true);
    while (Battle().GetBattleScheduler()->GetCurrentGameSpeed() < 4)
        Battle().GetBattleScheduler()->ChangeSpeed();

    const auto checkers = Battle().GetBattleCheckerManager();
    // The hero may not be found, so he is tested before his HP. A dialog alone is not enough,
    // since only one shown while he has no HP left counts as the offer.
    const auto isReviveOffered = [] { return Hero() && Hero()->GetHP() == 0 && screen::shows("cDialogBox"); };
    PlayUntil([&] { return checkers->GetFiredChecker() || isReviveOffered(); }, "the end of the battle");
    // A fired condition goes before the offer: if both hold, the battle is over and no dialog is
    // tapped.
    if (checkers->GetFiredChecker())
        return checkers->GetFiredChecker()->IsWin();
    // Refusing need not end the battle at once, so play goes on until a condition fires or the
    // offer comes again. The repeated call finds the speed already at 4 or more, unless something
    // has lowered it, and then skips the loop above.
    Game().tap("cDialogBox > Cancel");
    return AutoPlayToTheEnd();
}

void cBattleTest::WaitForMainMenu()
{
    // Both are asked, so the wait does not end while a battle system still exists beside the
    // menu's.
    Game().waitUntil([] { return GameSystem().GetMainMenuSystem() && !GameSystem().GetBattleSystem(); },
                     "the main menu");
    Game().step(3);
}

cBattleSystem& cBattleTest::Battle()
{
    // A test that asks too early or too late fails with a message here and does not dereference
    // null.
    if (!GameSystem().GetBattleSystem())
        throw std::logic_error("no battle is running");
    return *GameSystem().GetBattleSystem();
}

std::shared_ptr<cBattleCharacter> cBattleTest::Unit(const char* tag)
{
    return BattleCharacters().FindBattleCharacter(tag);
}

std::shared_ptr<cBattleCharacter> cBattleTest::Hero()
{
    return Unit(MAIN_CHARACTER_TAG);
}

std::string cBattleTest::DescribeBattle()
{
    std::ostringstream text;
    text << "pass " << Battle().GetLevel()->GetTimeTick() << "\n";
    // The function answers false for every pair, so it puts no unit before another.
    for (const auto& unit : BattleCharacters().FindAllBattleCharacter([](const auto&, const auto&) { return false; }))
    {
        text << unit->GetBattleCharacterID() << " " << unit->GetTag() << " at " << unit->GetPosition().x << ","
             << unit->GetPosition().y << " HP " << unit->GetHP() << " AP " << unit->GetAP() << " time "
             << unit->GetTimeTick() << " poison " << unit->GetPoison() << " evade " << unit->GetEvadeRate()
             << " armour " << unit->GetPhysicalReductionRate() << " skills " << unit->GetActiveSkill().size() << "\n";
    }

    auto statuses = QVLib::cSingleton<cStatusManager>::Instance()->FindAllStatus();
    // Sorting by ID makes the text independent of the order in which the manager hands the
    // statuses out. Units and conditions are not sorted here, so a change in their order shows in
    // the text.
    std::ranges::sort(statuses, {}, &cStatus::GetStatusID);
    for (const auto& status : statuses)
        text << status->GetHandlerName() << " on " << status->GetHostID() << " for " << status->GetTickLeft() << "\n";

    for (const auto& checker : Battle().GetBattleCheckerManager()->FindAllBattleChecker())
        text << "condition " << checker->GetName() << "\n";
    return text.str();
}

engine::Rect cBattleTest::OnScreen(const engine::Node& node)
{
    // A bounding box is given in the parent's space, so the parent's transform is the one to
    // apply. The node must therefore have a parent.
    return node.parent()->transformToWorld().apply(node.boundingBox());
}

engine::Rect cBattleTest::OnScreen(const sCell& cell)
{
    const cBattleMap& layer = *Battle().GetBattleMapManager()->GetBattleMap();
    const engine::Size size = layer.GetTileSize();
    // The cell's position is taken as the tile's centre, and half the tile is subtracted to get
    // the corner. A tile of 100 by 80 centred on (300, 200) starts at (250, 160).
    return {layer.toWorld(layer.ConvertToPosition(cell)) - size.centre(), size};
}

void cBattleTest::RunLua(const std::string& code)
{
    engine::LuaEngine::instance().executeString(code, "test");
}

std::string cBattleTest::Evaluate(const std::string& expression)
{
    // `result` is set beforehand, so an expression that raises an error while running does not
    // leave the value of an earlier call. The inner parentheses keep only the first value: a call
    // that returns 3 and 4 gives "3".
    RunLua("result = 'no result'; result = tostring((" + expression + "))");
    lua_State* state = engine::LuaEngine::instance().state();
    lua_getglobal(state, "result");
    // The text is copied before the pop, because Lua owns the characters and may free them once
    // the value is off the stack.
    const std::string result = lua_isstring(state, -1) ? lua_tostring(state, -1) : "";
    lua_pop(state, 1);
    return result;
}

std::string cBattleTest::TakeNotes()
{
    // The table exists only once a test's script has been loaded, as the blank level makes it. It
    // is emptied after reading, so each call returns just what was noted since the last.
    const std::string notes = Evaluate("table.concat(notes, ' ')");
    RunLua("notes = {}");
    return notes;
}
