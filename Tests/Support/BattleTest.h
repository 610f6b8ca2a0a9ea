#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Tests/Support/GameTest.h"

/// Plays whole battles in the real game, on the first chapter's map.
///
/// A script that a test gives takes the place of the chapter's own. It finds the level in the global `level`, with the
/// opening skipped, and `note(...)` adds to what TakeNotes returns.
class cBattleTest : public cGameTest
{
protected:
    static constexpr unsigned LEVEL_ID = 1;
    /// A level script under which the battle is won as soon as the hero ends his turn.
    static constexpr char WALKOVER[] = R"(
        level:OnSetup(function()
            level:Enemy { class = Class.Bandit, slot = 1, moves = false, acts = false }
            level:Condition("LEVEL_1_WIN", Win.Now())
        end)
        level:OnBattleStart(function() level:ModifyCT(Hero, 9999) end)
    )";

    /// From a loaded game, up to the end of the battle's loading. Without a script, the chapter plays as it is.
    void EnterBattle(const char* script = nullptr, bool skipInfo = true);
    /// The same on another level, which it opens to the player.
    void EnterLevel(unsigned levelID, const char* script = nullptr, bool skipInfo = true);
    /// From a game that has loaded a started level, up to the question whether to continue.
    void AwaitResumeOffer(const char* script = nullptr);

    /// Lets time pass, and reads through every conversation.
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    void PlayUntilPlayerTurn();
    /// Plays automatically at top speed, refusing to revive, until a condition holds. True for a win.
    bool AutoPlayToTheEnd();
    void WaitForMainMenu();

    static cBattleSystem& Battle();
    static std::shared_ptr<cBattleCharacter> Unit(const char* tag);
    static std::shared_ptr<cBattleCharacter> Hero();
    /// A line for each unit in turn order, each status and each condition: all that a resume must bring back.
    static std::string DescribeBattle();
    /// Where a node, or a cell of the map, is on the screen.
    static engine::Rect OnScreen(const engine::Node& node);
    static engine::Rect OnScreen(const sCell& cell);

    /// The caption of a target, once it is shown.
    std::string Text(std::string_view target) { return screen::captionOf(Game().waitFor(target)); }

    static void RunLua(const std::string& code);
    /// The expression's first value as text.
    static std::string Evaluate(const std::string& expression);
    static std::string TakeNotes();

private:
    void FinishLoading(const char* script);
};
