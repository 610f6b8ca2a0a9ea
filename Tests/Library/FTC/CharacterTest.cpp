/*
 * Builds small characters from XML text in a temporary folder, plays their animations by calling
 * update with chosen times, and compares the events that come out. The fixture's handlers append
 * to one list, which the tests empty as they check it, so a step is judged by what happened since
 * the last look. Poses, effects, the shared animation cache and the refusal of broken files are
 * tested on the same texts. The cache outlives a character, so tests that rewrite a folder or read
 * it in part must clear it or use a new folder name. The last test needs no such character and
 * puts a faulty shader in front of the real one.
 */
#include "Library/FTC/Character.h"

#include "Engine/Core/Files.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Library/Extension/EngineObject.h"
#include "Library/FTC/AnimationCache.h"
#include "Library/FTC/Parser.h"
#include "Library/FTC/Sprite.h"
#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using FTC::Character;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The animations run at 24 frames a second. Tests add half a frame to a step, as in 1.5f * Frame,
// so that rounding cannot push the time over a frame's edge.
constexpr float Frame = 1.0f / 24;
constexpr char Spark[] = "Character/effect_slash/";

// The image is 160 x 19 pixels, and at the HD scale two data units make a pixel.
constexpr char Sheet[] = R"(<Textures><TextureSheet name="doll">
    <Texture name="arm" path="part.png" registrationPointX="80" registrationPointY="38" zIndex="3.9"/>
    <Texture name="arm_ftcghost" path="part.png" registrationPointX="0" registrationPointY="0"/>
    <Texture name="effect_pos" path="part.png" registrationPointX="0" registrationPointY="0"/>
    <Texture name="unregistered" path="part.png"/>
</TextureSheet></Textures>)";

// The odd values are deliberate cases. A frameCount of 12.9 counts as 12, so the frames are 0 to
// 11, and the markers at -1 and 12 are outside and must not fire. The second record for frame 0
// must lose to the first. In "hit" the effect belongs to the record listed first, at frame 3,
// although one for frame 0 follows.
constexpr char Animations[] = R"(<Animations>
    <Animation name="idle" frameCount="12.9">
        <Part name="arm">
            <Frame x="40" y="40" rotation="30" scaleX="2" blend="screen"/> <Frame index="0" x="999"/>
            <Frame index="1" scaleX="0" scaleY="3" blend="other"/>
        </Part>
        <Marker name="one" frame="1"/> <Marker name="two" frame="2"/> <Marker name="last" frame="11"/>
        <Marker name="early" frame="-1"/> <Marker name="late" frame="12"/>
    </Animation>
    <Animation name="hit" frameCount="6">
        <Part name="effect_pos"><Frame index="3"/><Frame index="0"/></Part>
        <Marker name="ouch" frame="0"/>
    </Animation>
    <Animation name="" frameCount="5"/> <Animation name="empty" frameCount="0"/> <Animation name="negative" frameCount="-4"/>
</Animations>)";

/// A small character in the running scene, whose events are written down.
class FTCCharacter : public cGameTest
{
protected:
    // The engine must run before the picture can be read from the game's files and before there is
    // a scene to join. A failed assertion here keeps the test's body from running, so tests may
    // use _Doll unchecked.
    void SetUp() override
    {
        StartEngine();
        _Files.Write("part.png", *engine::files::read("UI/type_red.png"));
        _Doll = Character::createFromXMLFile(WriteFolder("doll", Sheet, Animations));
        ASSERT_TRUE(_Doll);
        engine::director().runningScene()->addChild(_Doll.get());
        Note<FTC::cStartAnimationEventHandler>("start:");
        Note<FTC::cLoopedAnimationEventHandler>("loop:");
        Note<FTC::cEndAnimationEventHandler>("end:");
        Note<FTC::cEndEffectEventHandler>("effect ended:");
        // Markers are noted by their bare name, without a prefix. The name has to be read inside
        // the handler, because it is empty again after the update.
        _Doll->RegisterEventHandler<FTC::cAnimationEventHandler>([this](const Character& host) {
            _Events.push_back(host.GetCurrentMarkerName());
            return true;
        });
    }

    // The handler keeps its own copy of the prefix, since the parameter refers to a string that is
    // gone once this call returns.
    template <class Handler>
    void Note(const std::string& event)
    {
        _Doll->RegisterEventHandler<Handler>([this, event](const Character& host) {
            _Events.push_back(event + host.GetCurrentAnimationName().c_str());
            return true;
        });
    }

    // Writing the same name again replaces both files, but not what the cache may hold for that
    // folder. The returned path ends in a slash, the form in which the reader takes it.
    std::string WriteFolder(const std::string& name, std::string_view sheet, std::string_view animations) const
    {
        _Files.Write(name + "/sheets.dat", sheet);
        _Files.Write(name + "/animations.dat", animations);
        return _Files.PathOf(name) + "/";
    }

    // Hands over the noted events and leaves the list empty, so that the next check sees only
    // newer ones.
    std::vector<std::string> TakeEvents() { return std::exchange(_Events, {}); }
    // Effects join the scene beside the character, not below it, so 1 means the character alone
    // and 2 means an effect is playing.
    static std::size_t CountFigures() { return engine::director().runningScene()->children().size(); }

    cTemporaryFolder _Files;
    std::shared_ptr<Character> _Doll;
    std::vector<std::string> _Events;
};

}

// Two data units make a pixel, so the anchor is 80 / 2 / 160 = 0.25 across. Down it is 38 / 2 = 19
// of 19 pixels, the lower edge, which is 0 because the engine counts upwards. Of the four textures
// just one becomes a child: the ghost, the effect's place and the unregistered one are left out.
TEST_F(FTCCharacter, PartsArePosedFromTheirFirstRecordAndHiddenWithoutOne)
{
    ASSERT_EQ(_Doll->children().size(), 1u);
    const auto arm = _Doll->GetChildByName("arm");
    EXPECT_EQ(arm->anchor(), engine::Point(0.25f, 0));
    EXPECT_EQ(arm->zOrder(), 3);

    _Doll->PlayAnimation("idle", true, false, "");
    // Offsets are halved as well, and y changes its sign: 40 down becomes -20.
    EXPECT_EQ(arm->position(), engine::Point(20, -20));
    EXPECT_EQ(arm->rotation(), 30);
    EXPECT_EQ(arm->blend(), engine::Blend::Additive);

    _Doll->update(1.5f * Frame);
    // Frame 1 gives a scaleX of 0, which leaves the 2 of the frame before in place, while scaleY
    // takes its 3.
    EXPECT_EQ(std::pair(arm->scaleX(), arm->scaleY()), std::pair(2.0f, 3.0f));
    EXPECT_EQ(arm->blend(), engine::Blend::Normal);
    EXPECT_TRUE(arm->isVisible());

    _Doll->update(Frame);
    // At 2.5 frames the arm has no record for frame 2, so it is hidden.
    EXPECT_FALSE(arm->isVisible());
}

// 0.6 seconds are 14.4 frames, one round of 12 and then frame 2. The loop event comes after the
// marker of the new round's frame 1, and this order is part of what is checked.
TEST_F(FTCCharacter, ALongUpdateFiresEveryMarkerThatItPasses)
{
    _Doll->PlayAnimation("idle", true, false, "");
    _Doll->update(0.6f);
    EXPECT_THAT(TakeEvents(), ElementsAre("start:idle", "one", "two", "last", "one", "loop:idle", "two"));
    EXPECT_EQ(_Doll->GetCurrentFrame(), 2);
    EXPECT_EQ(_Doll->GetCurrentMarkerName(), "");

    _Doll->PlayAnimation("idle", false, false, "");
    _Doll->update(0.6f);
    _Doll->update(0.6f);
    // Without looping the end is reported once although a second update follows. No animation is
    // current by then, so the name after "end:" is empty.
    EXPECT_THAT(TakeEvents(), ElementsAre("start:idle", "one", "two", "last", "end:"));
}

// The queued animation starts where the round of 12 frames ends and receives the remaining 2.4,
// hence frame 2. The looping one reports no further loop, and the marker on frame 0 fires before
// the start event.
TEST_F(FTCCharacter, AQueuedAnimationTakesOverTheOvershoot)
{
    _Doll->PlayAnimation("idle", true, false, "");
    _Doll->PlayAnimation("hit", false, true, "");
    _Doll->update(0.6f);
    EXPECT_THAT(TakeEvents(), ElementsAre("start:idle", "one", "two", "last", "ouch", "start:hit"));
    EXPECT_EQ(_Doll->GetCurrentFrame(), 2);
}

// A pose fires the marker of its own frame but no start event, and a whole second moves nothing.
// Once resumed, it runs on from frame 2 to the end.
TEST_F(FTCCharacter, APoseStandsStillUntilItIsResumed)
{
    _Doll->PlayFrame(2, "idle");
    _Doll->update(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("two"));
    _Doll->ResumeAnimation();
    _Doll->update(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("last", "end:"));
}

// The end must not arrive inside PlayAnimation, where the caller is not yet ready for it. The
// second update shows that it is not repeated.
TEST_F(FTCCharacter, AnAnimationWithoutFramesStillEndsOnTheNextUpdate)
{
    for (const char* name : {"unknown", "empty", "negative"})
    {
        SCOPED_TRACE(name);
        _Doll->PlayAnimation(name, false, false, "");
        EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("end:")));
        _Doll->update(Frame);
        _Doll->update(Frame);
        EXPECT_THAT(TakeEvents(), ElementsAre("end:"));
    }
    // Looping over no frames must neither hang nor report anything.
    _Doll->PlayAnimation("unknown", true, false, "");
    _Doll->update(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

// The handler stops the animation in the middle of the update that called it; the end must still
// be reported exactly once.
TEST_F(FTCCharacter, AMarkersHandlerMayStopTheAnimation)
{
    _Doll->RegisterEventHandler<FTC::cAnimationEventHandler>([this](const Character&) {
        _Doll->StopAnimation();
        return false;
    });
    _Doll->PlayAnimation("idle", false, false, "");
    _Doll->update(1);
    EXPECT_EQ(std::ranges::count(_Events, "end:"), 1);
}

TEST_F(FTCCharacter, AnEffectStartsOnItsFrameAndReportsItsEnd)
{
    _Doll->PlayAnimation("hit", false, false, Spark);
    // Frame 2 is still too early, and the next step reaches frame 4, past the effect's frame 3.
    _Doll->update(2.5f * Frame);
    EXPECT_EQ(CountFigures(), 1u);
    _Doll->update(2 * Frame);
    EXPECT_EQ(CountFigures(), 2u);

    Game().wait(1);
    EXPECT_EQ(CountFigures(), 1u);
    EXPECT_THAT(TakeEvents(), ElementsAre("start:hit", "ouch", "end:", "effect ended:"));
}

TEST_F(FTCCharacter, AnAnimationWithoutEffectFramePlaysWithoutTheEffect)
{
    // This name is not in the animations text, yet it starts and ends like a listed one.
    _Doll->PlayAnimation("_init", false, false, Spark);
    _Doll->update(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("start:_init", "end:"));
    EXPECT_EQ(CountFigures(), 1u);
}

TEST_F(FTCCharacter, AnEffectGoesSilentlyWhenItIsReplacedOrItsOwnerGoes)
{
    _Doll->AddEffect(Spark);
    // The second effect takes the first one's place, so the count stays at 2 and no end is
    // reported.
    _Doll->AddEffect(Spark);
    EXPECT_EQ(CountFigures(), 2u);

    _Doll->removeFromParent();
    // With the scene's hold gone, this gives up the fixture's share; the step then lets the effect
    // follow its owner.
    _Doll.reset();
    Game().step();
    EXPECT_EQ(CountFigures(), 0u);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(FTCCharacter, AFilteredReadHoldsUntilTheCacheIsCleared)
{
    const std::string folder = WriteFolder("twin", Sheet, Animations);
    // The filtered read leaves "idle" alone in the cache, and a later full read takes that entry
    // as it is. "hit" is therefore unknown, with a duration of -1, until the cache is cleared.
    ASSERT_TRUE(FTC::Parser().ParseXML2Character(folder, MakeEngineObject<Character>(), "idle"));
    EXPECT_EQ(Character::createFromXMLFile(folder)->GetDurationForAnimation("hit"), -1);

    QVLib::cSingleton<FTC::AnimationCache>::Instance()->Clear();
    EXPECT_EQ(Character::createFromXMLFile(folder)->GetDurationForAnimation("hit"), 6);
    // Clearing the cache does not take the animations from a character that already has them.
    EXPECT_EQ(_Doll->GetDurationForAnimation("idle"), 12);
}

TEST_F(FTCCharacter, BrokenFilesGiveAnEmptyPointerAndAreNamedAndACheckFindsThemUnasked)
{
    using testing::EndsWith;
    auto& cache = *QVLib::cSingleton<FTC::AnimationCache>::Instance();
    cache.Clear();
    // A sound folder's animations are read once: by the check, into the cache that the figure's read then finds.
    const std::string sound = WriteFolder("whole", Sheet, Animations);
    EXPECT_EQ(FTC::Parser::FindUnreadableFile(sound), "");
    // The cache's key is the folder without its final slash.
    EXPECT_TRUE(cache.IsAnimationCached(sound.substr(0, sound.find_last_of('/'))));

    // Nesting this deep could exhaust the stack of a reader that calls itself for each level; it
    // must be refused like other bad text.
    std::string endlessNesting;
    for (int i = 0; i < 200'000; ++i)
        endlessNesting += "<a>";

    const std::pair<std::string, std::string> cases[] = {
        {"", Animations},
        {"<Textures/>", Animations},
        {R"(<Textures><TextureSheet name="bare"/></Textures>)", Animations},
        {Sheet, ""},
        {Sheet, "<Animations/>"},
        {Sheet, R"(<Animations><Animation name="idle"/></Animations>)"},
        {Sheet, R"(<Animations><Animation name="idle" frameCount="2e9"/></Animations>)"},
        {Sheet, endlessNesting}};
    for (const auto& [sheet, animations] : cases)
    {
        // The cases share one folder name, so sound animations cached by an earlier case could
        // hide the broken ones of a later case.
        QVLib::cSingleton<FTC::AnimationCache>::Instance()->Clear();
        const std::string folder = WriteFolder("broken", sheet, animations);
        const char* broken = sheet == Sheet ? "broken/animations.dat" : "broken/sheets.dat";
        EXPECT_THAT(FTC::Parser::FindUnreadableFile(folder), EndsWith(broken)) << animations.substr(0, 80);
        // The check returns the file's name and logs nothing; creating the character logs it once.
        EXPECT_THAT(Game().takeProblems(), IsEmpty());
        EXPECT_FALSE(Character::createFromXMLFile(folder)) << animations.substr(0, 80);
        EXPECT_THAT(Game().takeProblems(), ElementsAre(testing::HasSubstr(broken)));
        // Only the one who needs the figure knows whether the player must be told.
        EXPECT_FALSE(screen::shows("MessageBox"));
    }
    EXPECT_FALSE(Character::createFromXMLFile("Character/nobody/"));
    EXPECT_THAT(Game().takeProblems(), ElementsAre(testing::HasSubstr("Character/nobody/sheets.dat"),
                                                   testing::HasSubstr("Character/nobody/animations.dat")));

    const std::string_view whole = Animations;
    for (std::size_t length = 1; length < whole.size(); length += 7)
    {
        // Cuts the text at every seventh length. The cache is not cleared in between, so a refused
        // text must not leave an entry that the next length would meet.
        const std::string folder = WriteFolder("cut", Sheet, whole.substr(0, length));
        EXPECT_THAT(FTC::Parser::FindUnreadableFile(folder), EndsWith("cut/animations.dat")) << length;
        EXPECT_FALSE(Character::createFromXMLFile(folder)) << length;
        EXPECT_THAT(Game().takeProblems(), ElementsAre(testing::HasSubstr("cut/animations.dat"))) << length;
    }
}

using FTCShader = cGameTest;

TEST_F(FTCShader, OneThatDoesNotCompileIsLoggedOnceItIsDrawn)
{
    auto& game = StartEngine();
    cTemporaryFolder overlay;
    overlay.Write("Shader/Character.fsh", "not a shader");
    std::vector<std::string> searchPaths = engine::files::searchPaths();
    // The first folder that has a file wins, so the overlay must stand at the front, and it must
    // do so before the character is created.
    searchPaths.insert(searchPaths.begin(), overlay.GetPath());
    engine::files::setSearchPaths(std::move(searchPaths));

    const auto spark = Character::createFromXMLFile(Spark);
    ASSERT_TRUE(spark);
    engine::director().runningScene()->addChild(spark.get());
    // Creating the character succeeds; the shader's failure shows up once it has been drawn.
    game.takePicture();
    game.step();
    EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("Shader/Character.fsh does not compile")));
    EXPECT_FALSE(screen::shows("MessageBox"));
}
