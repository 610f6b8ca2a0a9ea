/*
 * Plays a running game at random, one deed per call of act(): it draws a deed by weight, carries
 * it out through the driver and then steps a random number of frames. Every choice comes from the
 * one generator, so adding, dropping or reordering a draw changes what a seed plays from there on.
 * The deeds also leave state behind: counts of pressed buttons, which steer tapButton() towards
 * the neglected ones, and the set of broken pages, from which hasBrokenServerLately() answers.
 */
#include "Tools/Playtest/Stress/Monkey.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Engine/Widget/ControlButton.h"
#include "Shell/Host/Host.h"

namespace playtest
{

namespace
{

using engine::ControlButton;
using engine::Point;

/// The longest pause after a deed, in frames, for each of the monkey's moods.
constexpr std::array moods{1, 3, 10, 40};
constexpr int deedsInAMood = 30;
constexpr int longestGestureFrames = 45;
constexpr int mostHoursSkipped = 30;
constexpr int mostGemsGranted = 500;
/// How long the game may still complain about a server that has been mended: a reply may have been on its way.
constexpr int framesOfAftermath = 10 * framesPerSecond;

/// How much likelier a button is to be chosen than the one drawn before it, which it may cover.
constexpr double preferenceForTheFront = 1.25;

/// Of so many taps that would abandon a battle, one is made. Otherwise hardly any battle would come to its end.
constexpr int rarityOfRetreats = 20;

constexpr std::array keystrokes{"A", "7", "\b", "\n", "%s", "'; --", "é", "漢", "ABCDEFGHIJKLMNOP"};

// In turn: a failed status with no body, an error in sound JSON, sound JSON with senseless values,
// JSON cut off inside a string, and markup ending in bytes that are not UTF-8.
const std::array<shell::Reply, 5> faultyReplies{{
    {.body = "", .status = 500},
    {.body = R"({"error":3})"},
    {.body = R"({"error":0,"time":-1,"code":7,"system":-9,"invite":[]})"},
    {.body = R"({"error":0,"time":5,"code":"AB)"},
    {.body = "<html>\xff\xfe"},
}};

const engine::View& view()
{
    return engine::director().view();
}

std::vector<engine::Node*> nodesInView()
{
    std::vector<engine::Node*> nodes = screen::nodes();
    std::erase_if(nodes, [](const auto* node) { return !view().visibleRect().contains(screen::centreOf(*node)); });
    return nodes;
}

std::vector<ControlButton*> buttonsInView()
{
    std::vector<ControlButton*> buttons;
    for (engine::Node* node : nodesInView())
    {
        if (auto* button = dynamic_cast<ControlButton*>(node); button && button->isEnabled())
            buttons.push_back(button);
    }
    return buttons;
}

// Looks at every enabled button under the point, not just the front one, so a tap aimed at
// something else that lies over such a button counts too.
bool wouldRetreat(Point point)
{
    return std::ranges::any_of(buttonsInView(), [point](const ControlButton* button) {
        return button->selector().starts_with("OnQuit") &&
               engine::Rect{{}, button->contentSize()}.contains(button->toLocal(point));
    });
}

// The key of the press counts. Buttons that agree in parent class, name and selector share one
// count, even across screens.
std::string kindOf(const ControlButton& button)
{
    return screen::classNameOf(*button.parent()) + ' ' + button.name() + ' ' + button.selector();
}

std::string describe(Point point)
{
    return std::to_string(std::lround(point.x)) + ' ' + std::to_string(std::lround(point.y));
}

}

// The list must not be empty, as between(0, -1) has no valid range. Stepping with std::next lets
// it serve maps as well as arrays and vectors.
template <class List>
const auto& Monkey::anyOf(const List& list)
{
    return *std::next(list.begin(), between(0, static_cast<int>(list.size()) - 1));
}

void Monkey::act()
{
    static constexpr std::array deeds{&Monkey::tapButton, &Monkey::tapAnyNode,    &Monkey::tapAnywhere,
                                      &Monkey::drag,      &Monkey::hold,          &Monkey::type,
                                      &Monkey::minimise,  &Monkey::disturbServer, &Monkey::skipHours};
    // Matched to the deeds by position. The weights add up to 200, so a button is tapped in 110 of
    // 200 deeds and hours are skipped in one.
    std::discrete_distribution<std::size_t> chooseDeed{110, 40, 20, 16, 4, 4, 3, 2, 1};

    // The pause is 0 only before the first deed, which therefore always draws a mood. Later a mood
    // lasts 30 deeds on average.
    if (_longestPause == 0 || between(1, deedsInAMood) == 1)
        _longestPause = anyOf(moods);
    (this->*deeds[chooseDeed(_random)])();
    _driver.step(between(0, _longestPause));
}

void Monkey::tapButton()
{
    const std::vector<ControlButton*> buttons = buttonsInView();
    if (buttons.empty())
        return tapAnywhere();

    // What has been pressed seldom is preferred, or the monkey would rarely get past the first screens.
    std::vector<double> weights;
    for (const ControlButton* button : buttons)
    {
        const auto pressed = _presses.find(kindOf(*button));
        const int presses = pressed == _presses.end() ? 0 : pressed->second;
        // The size of the list so far is the button's index. The third button, pressed four times,
        // weighs 1.25 * 1.25 / 5 = 0.3125 against 1 for a first one never pressed.
        weights.push_back(std::pow(preferenceForTheFront, weights.size()) / (1 + presses));
    }
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    const ControlButton& button = *buttons[choose(_random)];
    // Taken before the tap, which runs the game and may remove the button.
    const std::string kind = kindOf(button);
    ++_presses[kind];
    tapAt(screen::centreOf(button));
    _lastDeed += " (" + kind + ')';
}

void Monkey::tapAnyNode()
{
    tapAt(anyNodesPlace());
}

void Monkey::tapAnywhere()
{
    tapAt(anyPoint());
}

void Monkey::drag()
{
    const Point from = anyNodesPlace();
    const Point to = anyNodesPlace();
    const int frames = between(1, longestGestureFrames);
    _lastDeed = "drag " + describe(from) + " to " + describe(to);
    _driver.press(from);
    for (int frame = 1; frame <= frames; ++frame)
        _driver.moveTo(from + (to - from) * (static_cast<float>(frame) / frames));
    // One drag in four ends with the pointer lost instead of lifted.
    if (between(0, 3) == 0)
        _driver.host().pointerLost();
    else
        _driver.release(to);
}

void Monkey::hold()
{
    const Point point = anyNodesPlace();
    _lastDeed = "hold " + describe(point);
    _driver.press(point);
    _driver.step(between(1, 2 * longestGestureFrames));
    _driver.release(point);
}

void Monkey::type()
{
    _lastDeed = "type";
    _driver.type(anyOf(keystrokes));
}

void Monkey::minimise()
{
    _lastDeed = "minimise";
    _driver.host().enterBackground();
    _driver.skipTime(std::chrono::seconds(between(0, longestGestureFrames)));
    _driver.host().enterForeground();
}

void Monkey::disturbServer()
{
    shell::Pages soundPages = shell::standardPages();
    soundPages["checkInfo.php"] = shell::granting(between(0, mostGemsGranted), 0);
    const auto& [name, soundPage] = anyOf(soundPages);
    const bool breaks = between(0, 1) == 0;
    _lastDeed = (breaks ? "break " : "mend ") + name;
    _driver.server().setPage(name, breaks ? shell::always(anyOf(faultyReplies)) : soundPage);
    // Only the mending of a page that was broken starts the aftermath. Mending a sound one merely
    // sets its page again.
    if (breaks)
        _brokenPages.insert(name);
    else if (_brokenPages.erase(name) > 0)
        _frameOfLastMend = _driver.frameCount();
}

std::vector<std::string> Monkey::buttonsPressed() const
{
    std::vector<std::string> kinds;
    for (const auto& [kind, presses] : _presses)
        kinds.push_back(kind);
    return kinds;
}

bool Monkey::hasBrokenServerLately() const
{
    // A frame of -1 means that nothing has been mended yet.
    return !_brokenPages.empty() ||
           (_frameOfLastMend >= 0 && _driver.frameCount() - _frameOfLastMend < framesOfAftermath);
}

void Monkey::skipHours()
{
    _lastDeed = "skip hours";
    _driver.skipTime(std::chrono::hours(between(1, mostHoursSkipped)));
}

/// Unlike the driver's own tap, this leaves the game no time to answer before the next.
void Monkey::tapAt(Point point)
{
    _lastDeed = "tap " + describe(point);
    // The draw is made only for a point that would retreat; 19 of 20 such taps are dropped.
    if (wouldRetreat(point) && between(1, rarityOfRetreats) > 1)
    {
        _lastDeed += ", but thought better of it";
        return;
    }
    _driver.host().pointerDown(view().toFrame(point));
    // With 0 frames, press and release both reach the host before the game has run another frame.
    _driver.step(between(0, 1));
    _driver.host().pointerUp(view().toFrame(point));
}

Point Monkey::anyPoint()
{
    const engine::Rect visible = view().visibleRect();
    std::uniform_real_distribution<float> share(0, 1);
    // Braces evaluate from left to right, so the share of the width is always drawn before that of
    // the height.
    return visible.origin + Point{visible.size.width * share(_random), visible.size.height * share(_random)};
}

Point Monkey::anyNodesPlace()
{
    const std::vector<engine::Node*> nodes = nodesInView();
    return nodes.empty() ? anyPoint() : screen::centreOf(*anyOf(nodes));
}

int Monkey::between(int least, int most)
{
    return std::uniform_int_distribution(least, most)(_random);
}

}
