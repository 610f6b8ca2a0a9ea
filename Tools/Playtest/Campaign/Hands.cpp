/*
 * Works the game's interface through the driver. Callers loop on look(), which advances the game,
 * passes by itself through the screens that leave no choice, and returns the front screen once it
 * has settled; an empty answer means to look again. Between calls, _front holds the screen of the
 * last look and _settled the one already announced to the observer. Tapping clears _front, so a
 * screen must be seen twice anew before anyone acts on it. Callers note progress, and too many
 * frames without it end in a failure.
 */
#include "Tools/Playtest/Campaign/Hands.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/Character.h"
#include "Engine/Widget/ScrollView.h"

#include <map>
#include <utility>

namespace playtest
{

namespace
{

constexpr int framesBetweenLooks = 15;
constexpr int stallSeconds = 180;
constexpr int mostDrags = 12;
/// As a share of the list.
constexpr float reachOfADrag = 0.3f;

/// The screens that leave no choice, each with what to tap on it.
const std::map<std::string_view, std::string_view> waysOn = {
    {"cStory", "OnSkipClicked"},
    {"cTitleScreen", "cTitleScreen > OnClicked"},
    {"cSpotlight", "_HoleButton"},
    {"cConversationBox", "cConversationBox > OnClicked"},
    {"_HelpScreen", "_HelpScreen"},
    {"cRatingUI", "cRatingUI > OnClicked"},
    {"cBattleInfoUI", "OnStartButtonClicked"},
    {"cBattleSetupUI", "OnStartButtonClicked"},
    {"cSkillUI", "cSkillUI > _OKButton"},
    {"cLevelUpUI", "OnOKButtonClicked"},
    {"cLevelRewardUI", "OnOKButtonClicked"},
    {"cLoseUI", "cLoseUI > OnBackButtonClicked"},
    {"cTavernAnimUI", "cTavernAnimUI > OnCloseClicked"},
    {"cMysteryResultUI", "cMysteryResultUI > OnOKClicked"},
    {"cLoginRewardUI", "cLoginRewardUI > OnCloseClicked"},
    {"cSkillEditorUI", "cSkillEditorUI > OnCloseButtonClicked"},
};

// Built from waysOn, which must stay above it in this file to be initialised first. Screens
// without a way on are listed too, so that look() can hand them to its caller.
const std::set<std::string_view> knownScreens = [] {
    std::set<std::string_view> screens = {
        "cLoadingUI", "cDialogBox", "cBattleUI",  "cWinUI",          "cGameOverUI",
        "cMainMenu",  "cTavernUI",  "cMysteryUI", "cWeaponEditorUI", "cBarrackCharacterListUI"};
    for (const auto& [screen, target] : waysOn)
        screens.insert(screen);
    return screens;
}();

/// Agrees to everything except to buying the hero's life with gems.
std::string_view chooseDialogButton()
{
    // A centre button is taken wherever it shows, before the hero's health is considered.
    if (screen::shows("cDialogBox > _CenterButton"))
        return "cDialogBox > _CenterButton";
    const auto hero = BattleCharacters().FindBattleCharacter(MAIN_CHARACTER_TAG);
    return hero && hero->GetHP() == 0 ? "cDialogBox > _RightButton" : "cDialogBox > _LeftButton";
}

const engine::ScrollView* listAround(const engine::Node* node)
{
    // Ends at a scroll view or at null, so the cast below holds; a null node gives a null list.
    while (node && !dynamic_cast<const engine::ScrollView*>(node))
        node = node->parent();
    return static_cast<const engine::ScrollView*>(node);
}

}

std::string_view Hands::look(const std::function<void()>& afterEachFrame)
{
    for (int frame = 0; frame < framesBetweenLooks; ++frame)
    {
        // The callback runs after each frame, not each look, so that fight() can notice turns that
        // pass between two looks.
        _driver.step();
        if (afterEachFrame)
            afterEachFrame();
    }
    failOnStall();

    // A screen counts only at the second look, which gives a tutorial the time to cover it.
    const std::string_view front = screen::frontMostOf(knownScreens);
    // The exchange stores the screen even when it is not reported yet: the first look at cTavernUI
    // returns empty, the second returns its name.
    if (std::exchange(_front, front) != front || front.empty())
        return {};
    if (std::exchange(_settled, front) != front)
    {
        _driver.expectNoProblems();
        _seen.insert(front);
        if (_observer)
            _observer(front);
    }

    if (front == "cDialogBox")
        tap(chooseDialogButton());
    else if (const auto way = waysOn.find(front); way != waysOn.end())
        tap(way->second);
    else
        return front;
    // Forgotten after an automatic tap, so that a second dialog in a row is checked and announced
    // like the first.
    _settled = {};
    return {};
}

void Hands::failOnStall() const
{
    // Measured in frames of the game, so a slow machine does not shorten the limit.
    if (_driver.frameCount() - _frameOfProgress <= stallSeconds * framesPerSecond)
        return;
    _driver.expectNoProblems();
    throw Failure("the game stalled at the screen \"" + std::string(screen::frontMostOf(knownScreens)) +
                  "\", with the texts:" + listOf(screen::texts()));
}

void Hands::tap(std::string_view target)
{
    // A target that has gone is passed over, and the caller tries again once a screen has settled.
    if (const engine::Node* node = screen::find(target))
        _driver.tapAt(screen::centreOf(*node));
    _front = {};
}

void Hands::scrollToAndTap(std::string_view target)
{
    for (int drags = 0; drags < mostDrags; ++drags)
    {
        const engine::Node* node = screen::find(target);
        const engine::ScrollView* list = listAround(node);
        if (!list)
            break;

        // Limits each drag to 30% of the list per axis. In a list 400 high that is 120, so a
        // target 300 from the middle comes to 180, then 60, and is then near enough to tap.
        const engine::Size reach = list->contentSize() * reachOfADrag;
        const engine::Point middle = screen::centreOf(*list);
        const engine::Point way = middle - screen::centreOf(*node);
        const engine::Point step{std::clamp(way.x, -reach.width, reach.width),
                                 std::clamp(way.y, -reach.height, reach.height)};
        if (step == way)
            break;

        // Centred on the list's middle, so that both ends of the drag stay within the list.
        _driver.drag(middle - step / 2, middle + step / 2);
        _driver.wait(1);
        // Compares the target's place before and after the drag. If it moved by less than 1, the
        // list can scroll no further and the target is tapped where it is.
        const bool isAtTheListsEnd = (middle - screen::centreOf(*node) - way).length() < 1;
        if (isAtTheListsEnd)
            break;
    }
    tap(target);
}

}
