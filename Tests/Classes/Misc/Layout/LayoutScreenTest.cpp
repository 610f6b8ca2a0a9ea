/*
 * Loads small layouts written in the tests and checks how their members, buttons and nested files
 * reach the screen class that binds them. A witness screen notes each event in a list, so both the
 * order of the calls and the object that received them can be compared. Further tests cover files
 * that do not fit the code, a button that stays after its screen, button sounds and pictures
 * fitted into slots.
 */
#include "Classes/Misc/Layout/LayoutScreen.h"

#include "Classes/Misc/Layout/SFXButton.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widget/ScrollView.h"
#include "Tests/Support/LayoutTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

using LayoutScreen = cLayoutTest;

namespace
{

/// Writes down what the reader and its buttons do to it.
class cWitness : public cLayoutScreen<cWitness>
{
public:
    static constexpr auto CLASS_NAME = "cWitness";

    using cLayoutScreen::Load;

    std::vector<std::string> _Events;
    std::array<std::shared_ptr<engine::Layer>, 2> _Slots;
    std::shared_ptr<cWitness> _Inner;

private:
    void Bind(cLayoutBinder& layout) override
    {
        // Names count from 1 and the array from 0: _Slot1 goes to _Slots[0] and _Slot2 to
        // _Slots[1].
        layout.Members("_Slot%d", _Slots, 1);
        layout.Member("_Inner", _Inner);
        // Notes the number of children at the time of the call, which shows that the list is
        // already filled when it is handed over.
        layout.OnMember<engine::ScrollView>("_List", [this](const auto& list) {
            _Events.push_back("list of " + std::to_string(list->container()->children().size()));
        });
        // The handler gets an index from 0, so OnPick2 is noted as "pick 1".
        layout.Buttons("OnPick%d", 2, 1, [this](int index) { _Events.push_back("pick " + std::to_string(index)); });
        layout.Button("OnClose", [this] {
            // The event is noted after closing, so the screen must stay alive until its handler
            // has returned.
            Close();
            _Events.push_back("closed");
        });
    }

    void OnLoaded() override { _Events.push_back("loaded"); }
};

}

TEST_F(LayoutScreen, ANestedFileBindsToItsOwnRoot)
{
    auto& game = StartEngine();
    // Both files use the same class, so a member or button bound to the wrong root would show up
    // in the other witness. The size of 10 is there to be overruled by the nesting file.
    const std::string inner = WriteLayout(R"(<layer class="cWitness" size="10">
        <layer member="_Slot1"/><button literal="Inner" on-click="OnPick2" dock="centre"/></layer>)");
    const auto outer = cWitness::Load(WriteLayout(R"(<layer class="cWitness">
        <scroll member="_List" size="50"><node/><node/></scroll>
        <layer member="_Slot2"/><node member="_Unknown"/>
        <nest member="_Inner" at="200, 200" size="100" file=")" +
                                                  inner + R"("/></layer>)"));
    outer->Show();
    game.tap("Inner");

    // The members are bound before OnLoaded runs. The tap on the inner button leaves no trace
    // here.
    EXPECT_THAT(outer->_Events, ElementsAre("list of 2", "loaded"));
    EXPECT_THAT(outer->_Inner->_Events, ElementsAre("loaded", "pick 1"));
    // _Slot1 is named in the inner file alone, so the outer screen's first slot stays empty.
    EXPECT_FALSE(outer->_Slots[0]);
    EXPECT_TRUE(outer->_Slots[1]);
    // The nest's size of 100 replaces the root's own 10, and the slot inside follows it.
    EXPECT_EQ(outer->_Inner->_Slots[0]->contentSize(), (engine::Size{100, 100}));
}

TEST_F(LayoutScreen, AFileThatDoesNotMatchTheCodeIsReported)
{
    auto& game = StartEngine();
    EXPECT_FALSE(cWitness::Load(WriteLayout("<layer/>")));
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("the root is not a cWitness")));

    // A label is no Layer, so the slot stays null, yet the screen itself is still loaded. The
    // report points to Bind in this file, where the member is declared.
    const auto witness = cWitness::Load(WriteLayout("<layer class='cWitness'><label member='_Slot1'/></layer>"));
    EXPECT_FALSE(witness->_Slots[0]);
    EXPECT_THAT(game.takeProblems(),
                ElementsAre(testing::ContainsRegex("Assert error.*LayoutScreenTest.cpp function:Bind line:[0-9]+")));
}

TEST_F(LayoutScreen, AButtonThatOutlivesItsScreenDoesNothing)
{
    auto& game = StartEngine();
    cWitness::Load(WriteLayout(R"(<layer class="cWitness">
        <button literal="Close" on-click="OnClose" at="100" size="80"/>
        <button literal="Stray" on-click="OnPick1" at="300" size="80"/></layer>)"))
        ->Show();
    // Moves a button out of the screen and into the scene, where it stays once the screen has
    // closed. The test keeps no pointer to the screen, so the handler of Stray must cope with a
    // screen that may be gone.
    engine::director().runningScene()->addChild(screen::find<engine::ControlButton>());

    game.tap("Close");
    game.step();
    EXPECT_FALSE(screen::shows("cWitness"));
    game.tap("Stray");
}

TEST_F(LayoutScreen, ASoundButtonPlaysItsFirstSoundWhenReleased)
{
    auto& game = StartEngine();
    ShowLayout("<Button sound='TAB_SFX' literal='Tab' dock='centre'/>");
    auto* button = screen::find<cSFXButton>();
    // The layout has already given the button a sound, so this later one must not be heard.
    button->SetSoundPath(engine::ControlEvent::TouchUpInside, "OK_SFX");
    const engine::Audio& audio = engine::Audio::instance();

    game.press(screen::centreOf(*button));
    // Whether a sound's file is loaded tells if it has been played: not yet on the press, but
    // after the release.
    EXPECT_FALSE(audio.isEffectLoaded("Sound/SFX/zem_s04.wav"));
    game.release(screen::centreOf(*button));
    EXPECT_TRUE(audio.isEffectLoaded("Sound/SFX/zem_s04.wav"));
    EXPECT_FALSE(audio.isEffectLoaded("Sound/SFX/zem_s01.wav"));
}

TEST_F(LayoutScreen, APictureReplacesASlotsContentScaledToFitAndCentred)
{
    StartEngine();
    const auto slot = ShowLayout("<layer size='100, 40'><node/></layer>");
    const auto picture = MakeEngineObject<engine::Layer>();
    picture->setContentSize({80, 80});

    FitIntoSlot(slot, picture);
    EXPECT_EQ(slot->children().size(), 1u);
    // The height decides the scale: 40 / 80 = 0.5 is less than 100 / 80. The picture becomes 40 by
    // 40 and is centred at x = (100 - 40) / 2 = 30.
    EXPECT_EQ(picture->boundingBox(), (engine::Rect{{30, 0}, {40, 40}}));
    FitImageIntoSlot(slot, "");
    EXPECT_TRUE(slot->children().empty());
}
