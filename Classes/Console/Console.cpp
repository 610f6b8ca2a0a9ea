/*
 * Builds the console's black first page and turns clicks on it into work. Menu lines go through
 * PlaceItem, which hands out rows from _ItemCount. The constructor takes the first two rows for
 * actions of its own, whose handlers are static and need no manager; the manager then adds a line
 * for each page through AddItem. A click on a page's line comes back as the tag given there,
 * through OnMenuItemClicked to cConsoleManager::OnItemClicked.
 */
#include "Classes/Console/Console.h"

#include "Classes/Console/ConsoleBase.h"
#include "Classes/Console/ConsoleManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/Misc/DialogBox/BlockingLayer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widget/NineSlice.h"

namespace
{

constexpr engine::Size CLOSE_BUTTON_SIZE{50, 50};
constexpr float CLOSE_BUTTON_INSET = 30;
constexpr float ITEM_FONT_SIZE = 24;
constexpr float ITEM_HEIGHT = 30;
// Rows are counted down from the top of the window, so the first item lies two row heights below
// it and rows 0 and 1 hold no item.
constexpr int FIRST_ITEM_ROW = 2;

// Kept by hand: OnPushEventClicked sends these names as they are listed, so a new event that is
// not tied to a level has to be added here to be pushed.
constexpr const char* GAME_EVENTS[] = {
    ANALYSIS_STORY_START,           ANALYSIS_STORY_FINISH,     ANALYSIS_LEVEL_0,
    ANALYSIS_SKIP_LEVEL_0,          ANALYSIS_TITLE_SCREEN,     ANALYSIS_START_BATTLE,
    ANALYSIS_FIRST_START_BATTLE,    ANALYSIS_FIRST_WIN_BATTLE, ANALYSIS_WIN_BATTLE,
    ANALYSIS_LOSE_BATTLE,           ANALYSIS_QUIT_BATTLE,      ANALYSIS_LEARN_ACTIVE_SKILL,
    ANALYSIS_LEARN_PASSIVE_SKILL,   ANALYSIS_OPEN_IAP,         ANALYSIS_TRY_PURCHASE_IAP,
    ANALYSIS_IAP_PURCHASED,         ANALYSIS_MONEY_ENLIST,     ANALYSIS_COIN_ENLIST,
    ANALYSIS_FIRE_CHARACTER,        ANALYSIS_MONEY_CURE,       ANALYSIS_UPGRADE_ACTIVE_SKILL,
    ANALYSIS_UPGRADE_PASSIVE_SKILL, ANALYSIS_REVIVE_CHARACTER, ANALYSIS_BATTLE_NOT_CONTINUE,
};

// The numbers have gaps, as from TUTORIAL_5_2 to TUTORIAL_5_4, so counting up would produce names
// that this list does not hold.
constexpr const char* TUTORIAL_EVENTS[] = {"TUTORIAL_1_1",
                                           "TUTORIAL_1_2",
                                           "TUTORIAL_LEVEL01_1",
                                           "TUTORIAL_LEVEL01_2",
                                           "TUTORIAL_LEVEL01_3",
                                           "TUTORIAL_LEVEL01_4",
                                           "TUTORIAL_2S1_1",
                                           "TUTORIAL_2S1_2",
                                           "TUTORIAL_2S1_3",
                                           "TUTORIAL_2S2_1",
                                           "TUTORIAL_2S2_2",
                                           "TUTORIAL_START_BATTLE_2",
                                           "TUTORIAL_START_BATTLE_2_2",
                                           "TUTORIAL_LEVEL02_1",
                                           "TUTORIAL_LEVEL02_2",
                                           "TUTORIAL_LEVEL02_3",
                                           "TUTORIAL_LEVEL02_4",
                                           "TUTORIAL_3_1",
                                           "TUTORIAL_3_2",
                                           "TUTORIAL_3_3",
                                           "TUTORIAL_3B_5",
                                           "TUTORIAL_3B_6",
                                           "TUTORIAL_START_BATTLE_3",
                                           "TUTORIAL_START_BATTLE_3_2",
                                           "TUTORIAL_4S1_1",
                                           "TUTORIAL_4S1_2",
                                           "TUTORIAL_4S1_3",
                                           "TUTORIAL_4S2_1",
                                           "TUTORIAL_4S2_2",
                                           "TUTORIAL_4S2_3",
                                           "TUTORIAL_4S2_4",
                                           "TUTORIAL_START_BATTLE_4",
                                           "TUTORIAL_4B_1",
                                           "TUTORIAL_4B_2",
                                           "TUTORIAL_5_1",
                                           "TUTORIAL_5_2",
                                           "TUTORIAL_5_4",
                                           "TUTORIAL_5_5",
                                           "TUTORIAL_5_6",
                                           "TUTORIAL_5_7",
                                           "TUTORIAL_5_8",
                                           "TUTORIAL_START_BATTLE_5",
                                           "TUTORIAL_START_BATTLE_5_2",
                                           "TUTORIAL_LEVEL05_1",
                                           "TUTORIAL_LEVEL05_2",
                                           "TUTORIAL_6_1"};

}

std::shared_ptr<cConsole> cConsole::Create(cConsoleManager* manager)
{
    return MakeEngineObject<cConsole>(manager);
}

// The manager passes itself in while it is still being constructed, so the pointer may only be
// stored here and not called through. _Menu is made in the initializer list because PlaceItem adds
// to it further down.
cConsole::cConsole(cConsoleManager* manager) : _Manager(manager), _Menu(MakeEngineObject<engine::Menu>())
{
    addChild(engine::make<engine::ColorLayer>(engine::Black));
    if (const auto blocker = cBlockingLayer::Create())
        addChild(blocker.get());
    AddCloseButton();

    _Menu->setPosition({0, 0});
    addChild(_Menu.get());
    // These two take rows 2 and 3 before any page can be added, so the pages' items start at row
    // 4. They get no tag, since their handlers do not look at the sender.
    PlaceItem("Print Statistic", [](engine::MenuItem&) { OnPrintClicked(); });
    PlaceItem("Push All Analysis Event", [](engine::MenuItem&) { OnPushEventClicked(); });
}

// The tag is the only thing that ties the item to its page: the handler shared by these items
// passes it back to the manager, which uses it as an index.
void cConsole::AddItem(const QVLib::cBasicString& text, int tag)
{
    PlaceItem(text, [this](engine::MenuItem& sender) { OnMenuItemClicked(sender); }).setTag(tag);
}

void cConsole::AddCloseButton()
{
    auto* button = engine::make<engine::ControlButton>(engine::NineSlice::load("UI/Console/CloseNormal.png"));
    button->setContentSize(CLOSE_BUTTON_SIZE);
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this](engine::ControlButton&, engine::ControlEvent) { OnClose(); });
    // Measured in from the upper right corner: on a page of 480 by 320 the button is placed at
    // (450, 290).
    button->setPosition({contentSize().width - CLOSE_BUTTON_INSET, contentSize().height - CLOSE_BUTTON_INSET});
    addChild(button);
}

// Adds an item on the next free row, centred across the window, and returns it so that AddItem can
// still set its tag. The menu holds the item, so the reference is good for as long as the item
// stays there.
engine::MenuItem& cConsole::PlaceItem(const std::string& text, engine::MenuItem::Handler handler)
{
    const engine::Size window = contentSize();
    auto* item = engine::make<engine::MenuItem>(engine::make<engine::Label>(text, CONSOLE_FONT, ITEM_FONT_SIZE),
                                                std::move(handler));
    const float rowHeight = ITEM_HEIGHT * engine::director().resourceScale();
    // With a scale of 1 a row is 30 high, so the first three items are placed 60, 90 and 120 below
    // the top edge.
    item->setPosition({window.width / 2, window.height - static_cast<float>(FIRST_ITEM_ROW + _ItemCount) * rowHeight});
    _Menu->addChild(item);
    // Raised after the position is worked out, which needs the number of items before this one,
    // and before the content size, which needs the number including it.
    ++_ItemCount;
    _Menu->setContentSize({window.width, static_cast<float>(_ItemCount) * ITEM_HEIGHT});
    return *item;
}

void cConsole::OnMenuItemClicked(const engine::MenuItem& sender)
{
    _Manager->OnItemClicked(sender.tag());
}

void cConsole::OnPrintClicked()
{
    QVLib::cSingleton<cStatisticManager>::Instance()->Print();
}

// Sends each known event name once: the fixed game events, four names for each level, then the
// tutorial steps. With 10 levels that makes 24 + 40 + 46 = 110 events.
void cConsole::OnPushEventClicked()
{
    const auto analyzer = GetAnalyzer();
    for (const char* event : GAME_EVENTS)
        analyzer->LogEvent(event);
    // The names are built from the level's ID, so new levels are covered without a change here.
    // The four functions must share one signature, or the braced list has no single element type
    // and does not compile.
    for (const auto& level : QVLib::cSingleton<cLevelManager>::Instance()->FindAllLevels())
        for (const auto nameOf : {GetCharacterDieEventName, GetBattleRankCountEventName, GetBattleClassCountEventName,
                                  GetManualEndTurnName})
            analyzer->LogEvent(nameOf(level->GetLevelID()));
    for (const char* event : TUTORIAL_EVENTS)
        analyzer->LogEvent(event);
}

// Only detaches the console. The manager's shared pointer keeps it alive with its items and their
// tags, so it can be attached again.
void cConsole::OnClose()
{
    removeFromParent();
}
