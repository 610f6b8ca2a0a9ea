/*
 * A console page for trying out character animations. Load reads a character from the path in the
 * first field, puts it into a yellow square and loops its idle animation; the menu across the page
 * then plays others on it once each. SetFPS changes a setting that belongs to FTC::Character as a
 * whole and not to this page's character. The page therefore notes the value when it is entered
 * and puts it back when it is left.
 */
#include "Classes/Console/AnimationTest.h"

#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Widget/Menu.h"
#include "Library/Extension/EngineObject.h"
#include "Library/QVLib/Format.h"

namespace
{

constexpr float FIELD_FONT_SIZE = 15;
constexpr float FIELD_INSET = 70;
constexpr float MENU_FONT_SIZE = 20;
constexpr float MENU_INSET = 50;
constexpr float BUTTONS_Y = 150;
// Given before scaling: the constructor multiplies both parts, so at a scale of 2 the square
// starts at (240, 60) and is 120 wide.
constexpr engine::Rect DISPLAY_AREA{{120, 30}, {60, 60}};
constexpr float PATH_ROW = 250;
constexpr float SKILL_ROW = 225;
constexpr float FRAME_RATE_ROW = 200;
constexpr engine::Color DISPLAY_COLOR{255, 255, 0};
constexpr engine::Color DIAGONAL_COLOR{0, 0, 0, 178};

// Despite its name, GetFPS gives the length of a frame in seconds, so it is inverted for display:
// 0.05 reads 20.
std::string FrameRateText()
{
    return QVLib::MakeFormatString("%.0f", 1 / FTC::Character::GetFPS());
}

}

std::shared_ptr<cAnimationTest> cAnimationTest::create()
{
    return MakeEngineObject<cAnimationTest>();
}

cAnimationTest::cAnimationTest()
    : _Display(MakeEngineObject<engine::ColorLayer>(DISPLAY_COLOR, DISPLAY_AREA.size * Scale())),
      _SavedFrameInterval(FTC::Character::GetFPS())
{
    SetUpInputField();
    SetUpMenu();
    _Display->setPosition(DISPLAY_AREA.origin * Scale());
    addChild(_Display.get());
}

void cAnimationTest::onEnter()
{
    cConsoleBase::onEnter();
    // Read anew on each entry, since the interval may have changed after the page was made; onExit
    // restores this value.
    _SavedFrameInterval = FTC::Character::GetFPS();
    _FrameRateField->setInput(FrameRateText());
}

void cAnimationTest::onExit()
{
    FTC::Character::ConfigureFPS(_SavedFrameInterval);
    cConsoleBase::onExit();
}

void cAnimationTest::visit(engine::Canvas& canvas)
{
    // The page is drawn first, so the diagonals lie over the character. They cross at the centre
    // of the square, which is the point where Load places it.
    cConsoleBase::visit(canvas);
    const engine::Rect box = _Display->boundingBox();
    canvas.drawLine({box.left(), box.bottom()}, {box.right(), box.top()}, DIAGONAL_COLOR);
    canvas.drawLine({box.right(), box.bottom()}, {box.left(), box.top()}, DIAGONAL_COLOR);
}

void cAnimationTest::SetUpInputField()
{
    _PathField = AddRightField("Character/player1/", PATH_ROW);
    _SkillField = AddRightField("skill_", SKILL_ROW);
    _FrameRateField = AddRightField(FrameRateText(), FRAME_RATE_ROW);
}

void cAnimationTest::SetUpMenu()
{
    const engine::Size page = contentSize();
    AddMenu(FromLowerRight({MENU_INSET, BUTTONS_Y}), MENU_FONT_SIZE,
            {{"Load", [this] { Load(); }}, {"SetFPS", [this] { SetFrameRate(); }}, {"Back", [this] { Close(); }}});

    // Makes a button action for a fixed animation. It captures the pointer and not the text, so it
    // must be given a string literal or something else that outlives the menu.
    const auto play = [this](const char* animation) { return [this, animation] { Play(animation); }; };
    // Some labels are broken over two lines while the name played is whole. The skill entry reads
    // its field when pressed, so the name can be edited between presses.
    const std::vector<sItem> animations = {
        {"miss", play("miss")},
        {"die", play("die")},
        {"hit", play("hit")},
        {"idle", play("idle")},
        {"buff", play("buff")},
        {"phy_\nblock", play("phy_block")},
        {"mag_\nblock", play("mag_block")},
        {"partical_\nblock", [] {}},
        {"reflect", play("reflect")},
        {"move", play("move")},
        {"skill", [this] { Play(_SkillField->input()); }},
    };
    // The page size is used as it is, and only the inset is multiplied by the scale.
    AddMenu({page.width / 2, page.height - MENU_INSET * Scale()}, MENU_FONT_SIZE, animations, eMenuLine::Across);
}

std::shared_ptr<cInputTextField> cAnimationTest::AddRightField(const std::string& placeholder, float y)
{
    auto field = AddField(placeholder, FIELD_FONT_SIZE, FromLowerRight({FIELD_INSET, y}));
    // Changes a copy of the field's style and sets it back, so everything but the alignment stays
    // as AddField made it.
    engine::TextStyle style = field->style();
    style.horizontal = engine::HorizontalAlignment::Right;
    field->setStyle(style);
    return field;
}

void cAnimationTest::Load()
{
    // A failed load leaves _Character empty, and Play then does nothing until a load succeeds.
    _Character = cAnimator::CreateFromXMLFile(_PathField->input(), /*battleCharacterID=*/0, /*loadAll=*/true);
    if (!_Character)
        return;
    _Character->setPosition(_Display->contentSize().centre());
    _Character->PlayAnimation("idle", /*loop=*/true, /*queue=*/false, "");
    // Takes out the character of an earlier load, which would otherwise stand in the same place as
    // the new one.
    _Display->removeAllChildren();
    _Display->addChild(_Character.get());
}

void cAnimationTest::SetFrameRate()
{
    const float framesPerSecond = QVLib::StringToFloat(_FrameRateField->input());
    // Zero and negative numbers are ignored, which also keeps the division valid. An input of 25
    // sets an interval of 0.04 seconds.
    if (framesPerSecond > 0)
        FTC::Character::ConfigureFPS(1 / framesPerSecond);
}

void cAnimationTest::Play(const QVLib::cBasicString& animation)
{
    if (_Character)
        _Character->PlayAnimation(animation, /*loop=*/false, /*queue=*/false, "");
}
