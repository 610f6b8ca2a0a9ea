/*
 * Checks that a text field opens the keyboard on a tap that hits it while it is visible, and that
 * it then takes typed text and fits its size to it.
 */
#include "Classes/Misc/InputTextField/InputTextField.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/GameTest.h"

namespace
{

using InputTextField = cGameTest;

TEST_F(InputTextField, TakesTypingOnlyAfterATapOnIt)
{
    constexpr engine::Point place{400, 300};
    auto& game = StartOnEmptyScene();
    const auto field = cInputTextField::create("Your code", "Arial", 24);
    field->setPosition(place);
    engine::director().runningScene()->addChild(field.get());

    // One tap lands 300 to the right of the field, the next on its place while it is hidden.
    // Neither may open the keyboard.
    game.tapAt({700, 300});
    field->setVisible(false);
    game.tapAt(place);
    EXPECT_FALSE(field->hasKeyboard());

    field->setVisible(true);
    game.tapAt(place);
    game.type("a much longer code");
    EXPECT_EQ(field->input(), "a much longer code");
    EXPECT_EQ(field->children().front()->contentSize(), field->contentSize());
}

}
