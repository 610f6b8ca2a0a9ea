/*
 * Runs the game's state machine and its loading queue tick by tick and looks at what is on the
 * screen, which music plays and which objects are still alive. State changes are only requested by
 * the Go methods and happen in later ticks, so the tests step the game between a request and its
 * check. The queue tests start on an empty scene or with a damaged layout to watch the loading
 * apart from a normal start.
 */
#include "Classes/GameSystem/GameSystem.h"

#include "Classes/GameSystem/ApplicationDelegate.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/ScriptedGameTest.h"

using playtest::Driver;
using testing::Contains;
using testing::HasSubstr;

using GameStates = cScriptedGameTest;
using LoadingQueue = cScriptedGameTest;

TEST_F(GameStates, LeadFromAShortSplashThroughLoadingAndTheTitleToTheMainMenu)
{
    Game().launch();
    Game().waitFor("cOrbelScreen");
    // The 1.2 limits the wait, which is what holds the splash to being short.
    Game().waitFor("cLoadingUI", 1.2f);
    Game().waitFor("cTitleScreen");
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "Sound/BGM/zem_opentitle.mp3");

    Game().tap("OnClicked");
    Game().waitUntil([] { return GameSystem().GetMainMenuSystem() != nullptr; }, "the main menu");
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "Sound/BGM/zem_b01.mp3");
}

TEST_F(GameStates, AChangeTakesTwoTicksAndDropsOtherRequests)
{
    StartGame();
    GameSystem().GoMainState();
    // The second request comes while the first is pending and is dropped. The title is still up,
    // since nothing changes before the next tick.
    GameSystem().GoStoryState();
    EXPECT_TRUE(screen::shows("cTitleScreen"));

    // The first tick takes the old state down and the second builds the new one. A request made
    // between the two is dropped as well.
    Game().step();
    EXPECT_FALSE(screen::shows("cTitleScreen"));
    EXPECT_FALSE(GameSystem().GetMainMenuSystem());
    GameSystem().GoStoryState();

    Game().step();
    // A weak pointer does not keep the menu alive, so it can show when the state is destroyed.
    const std::weak_ptr<cMainMenuSystem> menu = GameSystem().GetMainMenuSystem();
    // Some more ticks make sure that neither of the dropped requests is carried out late.
    Game().step(5);
    EXPECT_FALSE(menu.expired());

    GameSystem().GoStoryState();
    Game().waitFor("cStory");
    EXPECT_TRUE(menu.expired());
}

TEST_F(GameStates, TheStoryEndsOnceAndLeavesOnlyWhenTheScriptSaysSo)
{
    // This handler counts and returns nothing, and the story then stays on the screen instead of
    // moving on.
    SetFlowScript("endings = 0; flow:OnStoryEnded(function() endings = endings + 1 end)");
    StartGame();
    GameSystem().GoStoryState();
    Game().tap("Skip");
    // A second skip and a long wait must not report the ending again.
    Game().tap("Skip");
    Game().wait(30);
    EXPECT_EQ(Lua("return endings"), "1");
    EXPECT_TRUE(screen::shows("cStory"));

    // The new handler leaves for the title. This time nobody skips, so the story has to reach its
    // end by itself.
    Lua("flow:OnStoryEnded(function() flow:GoTitleState() end); flow:GoStoryState()");
    Game().waitForText("Morvane");
    Game().waitFor("cTitleScreen");
}

TEST_F(GameStates, AnUnreadableScreenIsReportedByName)
{
    // All three layouts are damaged before the launch, and each message must name the file of the
    // state just entered.
    for (const char* file : {"UI/CCB/OrbelScreen.ccbi", "UI/CCB/TitleScreen.ccbi", "UI/CCB/Story.ccbi"})
        _Overlay.Write(file, "broken");
    Game().launch();
    Game().waitForText("OrbelScreen.ccbi");
    GameSystem().GoLoadingState();
    Game().waitForText("TitleScreen.ccbi");
    GameSystem().GoStoryState();
    Game().waitForText("Story.ccbi");
    Game().takeProblems();
}

TEST_F(GameStates, OnlyTheFramesHeightChoosesThePicturesAndASecondSurfaceChangesNothing)
{
    // The first frame is much wider but one pixel lower than 720, and gets the 568 wide window. At
    // a height of 720 the narrower frame gets 1136.
    _Options.size = {2000, 719};
    RunGame([](Driver&) { EXPECT_EQ(engine::director().windowSize().width, 568); });
    _Options.size = {960, 720};
    // The second surface is only 384 high, which would mean the small pictures if the choice were
    // made again. The width stays at 1136 and the title stays up.
    StartGame().host().launchGame({568, 384});
    Game().step(5);
    EXPECT_EQ(engine::director().windowSize().width, 1136);
    EXPECT_TRUE(screen::shows("cTitleScreen"));
}

TEST_F(GameStates, TheMusicRestsInTheBackgroundAndTheReturnIsAnnounced)
{
    StartGame();
    int returns = 0;
    const auto listener =
        QVLib::cEventDispatcherCenter::Instance()->RegisterEventHandler<cWillEnterForegroundEventHandler>(
            [&](const auto&) { return ++returns > 0; });
    Game().host().enterBackground();
    EXPECT_TRUE(engine::Audio::instance().isMusicPaused());
    Game().host().enterForeground();
    EXPECT_FALSE(engine::Audio::instance().isMusicPaused());
    // Going to the background must not be announced, and the return only once.
    EXPECT_EQ(returns, 1);
}

TEST_F(GameStates, ThereIsNeverMoreThanOneWhiteLayer)
{
    StartOnEmptyScene();
    // The order includes hiding a layer that is not there and showing one that already is.
    for (const bool show : {false, true, true, false})
    {
        GameSystem().SetIsShowWhiteLayer(show);
        EXPECT_EQ(engine::director().runningScene()->children().size(), show ? 1u : 0u);
    }
}

TEST_F(GameStates, EverySoundExistsAndEffectsAreUnloadedByAChange)
{
    // SDL's dummy driver needs no sound device. It has to be chosen before the game starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    StartGame();
    cSoundManager& sounds = *QVLib::cSingleton<cSoundManager>::Instance();
    for (const auto play :
         {&cSoundManager::PlayMainMenuBGM, &cSoundManager::PlayTavernBGM, &cSoundManager::PlayBattlePrepareBGM,
          &cSoundManager::PlayBattleOpeningBGM, &cSoundManager::PlayBattleWinBGM, &cSoundManager::PlayBattleLoseBGM})
        (sounds.*play)();
    for (const char* key : {"SKILL", "TERRAIN_HURT", "APPEAR", "DIE", "ACTIVE_SKILL_EFFECT", "PASSIVE_SKILL_EFFECT",
                            "LOCK_ON", "BUFF", "DEBUFF", "OK", "START_BATTLE", "CANCEL", "TAB", "ITEM", "HEAL"})
        sounds.PlaySFXByKey(std::string(key) + "_SFX");
    // The loop above has loaded this effect; after the change of state the same question must be
    // answered with no.
    EXPECT_TRUE(engine::Audio::instance().isEffectLoaded("Sound/SFX/zem_a06.wav"));

    GameSystem().GoStoryState();
    Game().waitFor("cStory");
    EXPECT_FALSE(engine::Audio::instance().isEffectLoaded("Sound/SFX/zem_a06.wav"));
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "Sound/BGM/zem_b10.mp3");
}

TEST_F(LoadingQueue, RunsOneStepATickAndUncoversThePictureByWeight)
{
    StartOnEmptyScene();
    std::string ran;
    GameSystem().PushLoadingStep([&] { ran += 'a'; }, 1);
    GameSystem().PushLoadingStep([&] { ran += 'b'; }, 3);
    GameSystem().RunLoading([&] { ran += '!'; }, /*showTips=*/true);
    const engine::Node* mask = screen::find("_LoadingMask");
    EXPECT_NE(screen::captionOf(*screen::find("_TipsLabel")), "");

    // Each row is checked before its tick. The weights add up to 4, so the step of weight 1 leaves
    // 1 - 1/4 = 0.75 covered and the step of weight 3 leaves 0. The closing call gets a tick of
    // its own, and the repeated last row shows that it runs once.
    const std::pair<const char*, float> ticks[] = {{"", 1}, {"a", 0.75f}, {"ab", 0}, {"ab!", 0}, {"ab!", 0}};
    for (const auto& [expected, cover] : ticks)
    {
        EXPECT_EQ(ran, expected);
        EXPECT_FLOAT_EQ(mask->scaleY(), cover);
        Game().step();
    }
    GameSystem().HideLoadingUI();
    EXPECT_FALSE(screen::shows("cLoadingUI"));
}

// The steps have to run even if there is no loading screen to show them, or the title would not be
// reached.
TEST_F(LoadingQueue, RunsWithoutAScreenWhenItsLayoutIsUnreadable)
{
    _Overlay.Write("UI/CCB/LoadingUI.ccbi", "broken");
    Game().launch();
    Game().waitFor("cTitleScreen");
    EXPECT_THAT(Game().takeProblems(), Contains(HasSubstr("LoadingUI")));
}
