/*
 * Sets up a gallery of the game's widgets: each entry pairs a name with a function that builds one
 * screen from fixed sample data. Most of these functions call showBackdrop first and then create,
 * fill and show a widget; the spotlight entries load a whole layout instead and point at a node in
 * it. Nothing here calls the entries, which are made while the program's static objects are
 * constructed and run later with a Driver. What they share is the director's running scene, to
 * which place adds its nodes.
 */
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/BuffAnimation/BuffAnimation.h"
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/CharacterProfileBox/CharacterProfileBox.h"
#include "Classes/Misc/ConversationBox/ConversationBox.h"
#include "Classes/Misc/Notification/Notification.h"
#include "Classes/Misc/Notification/SaveFailedNotice.h"
#include "Classes/Misc/RatingUI/RatingUI.h"
#include "Classes/Misc/SkillInfoBox/SkillInfoBox.h"
#include "Classes/Misc/Tutorial/Tutorial.h"
#include "Classes/Misc/WeaponInfoBox/WeaponInfoBox.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

constexpr char speech[] = "Bandits on the bridge, and more in the trees behind it. Keep the archers at our backs, "
                          "hold the line at the river, and let nobody through to the village!||Forward!";

/// Places are given in HD points from the middle of the screen.
void place(engine::Node* node, engine::Point offset)
{
    // Half the resource scale turns HD points into points of the window: at a scale of 2 an offset
    // of {200, 20} is added as it is, at a scale of 1 it becomes {100, 10}.
    const auto& director = engine::director();
    node->setPosition(director.windowSize().centre() + offset * (director.resourceScale() / 2));
    director.runningScene()->addChild(node);
}

// Comes first in an entry, since it clears the scene: a widget placed earlier would go with the
// old one. The empty offset puts the backdrop in the middle.
void showBackdrop(Driver& driver)
{
    driver.clearScene();
    place(engine::Sprite::load("UI/Theme/backdrop.png"), {});
}

// The text is passed on unchanged, so it may be the words themselves, as speech is, or the key of
// a text, as in personLines.
void showConversation(Driver& driver, const std::string& portrait, const std::string& nameKey, const std::string& text,
                      eConversationDirection direction)
{
    showBackdrop(driver);
    cConversationBox::Create(portrait, nameKey, text, nullptr, direction)->Show();
}

/// A line of each person of the story, as their talks show it.
struct sPersonLine
{
    // Serves twice: "marta" gives the entry talk-marta and the portrait _marta. The two lines
    // under LEVEL_3_NAME_MAGPIE therefore have different figures, which keeps their entry names
    // apart.
    const char* figure;
    const char* nameKey;
    const char* textKey;
    eConversationDirection direction;
};

// Short names for the table's last column. They only choose the direction that the conversation
// box is given.
constexpr eConversationDirection ally = eConversationDirection::Left;
constexpr eConversationDirection enemy = eConversationDirection::Right;
constexpr sPersonLine personLines[] = {
    {"marta", "GUIDE_NAME", "LEVEL_0_TALK_THANKS", enemy},
    {"anka", "LEVEL_1_NAME_MILLER", "LEVEL_1_TALK_PLEA", enemy},
    {"toll_taker", "LEVEL_1_NAME_TOLL_TAKER", "LEVEL_1_TALK_TOLL", enemy},
    {"oda", "LEVEL_1_NAME_ODA", "LEVEL_1_TALK_WATCH", ally},
    {"ladle", "LEVEL_1_NAME_COOK", "LEVEL_1_TALK_COOK", enemy},
    {"maud", "LEVEL_2_NAME_REEVE", "LEVEL_2_TALK_TIME", ally},
    {"gall", "LEVEL_2_NAME_SERGEANT", "LEVEL_2_TALK_SERGEANT", enemy},
    {"ilse", "LEVEL_3_NAME_ILSE", "LEVEL_3_TALK_VISION", ally},
    {"magpie", "LEVEL_3_NAME_MAGPIE", "LEVEL_3_TALK_BOUNTY", enemy},
    {"vesh", "LEVEL_4_NAME_HEXMASTER", "LEVEL_4_TALK_RITE", enemy},
    {"warlord", "LEVEL_NAME_MORVANE", "LEVEL_5_TALK_PARLEY", enemy},
    {"korva", "LEVEL_6_NAME_KORVA", "LEVEL_6_TALK_TITHE", enemy},
    {"magpie_ally", "LEVEL_3_NAME_MAGPIE", "LEVEL_6_TALK_MAGPIE", ally},
    {"brock", "LEVEL_7_NAME_WARDEN", "LEVEL_7_TALK_KEY", enemy},
};

// The layout has to be in the running scene before the wait, because the target is a node of that
// layout. The spotlight then takes its centre and size from the node found, so it follows the
// layout if the button is moved there.
void showSpotlight(Driver& driver, std::string_view target, const char* message)
{
    driver.clearScene();
    engine::director().runningScene()->addChild(
        ReadLayoutFile("UI/CCB/Theme/Sheet.ccbi", CreateNodeLoaderLibrary()).get());
    const engine::Node& node = driver.waitFor(target);
    cTutorial::Create()->ShowSpotlight(screen::centreOf(node), node.contentSize(), eSpotlightType::Stretch,
                                       eSpotlightDisplayType::Both, true, false, message, nullptr);
}

// Reads the first eight characters, so company::fill must supply at least that many.
void placeEntries()
{
    const auto characters = company::fill();
    for (std::size_t index = 0; index < 8; ++index)
    {
        const auto entry = cCharacterItemUI::Create(characters[index]);
        // The row runs from x = -460 in steps of 116, which puts the eighth entry at 352.
        place(entry.get(), {-460.0f + 116.0f * static_cast<float>(index), 140});
        // One row covers the states side by side: entry 0 is selected, 6 is on and highlighted, 7
        // is on without a highlight, and 2 and 7 show their names. The others stay plain for
        // comparison.
        entry->Select(index == 0);
        entry->SetIsEnableHighlight(index == 6);
        entry->SetIsOn(index == 6 || index == 7);
        if (index == 2 || index == 7)
            entry->ShowNameLabel();
    }
}

// Mixes units of both parties, so that the icons can be compared in one row.
void placeUnitIcons()
{
    const std::array units{company::enlist(company::recruit(51, eRank::SR)), company::enlist(22, ePartyType::Enemy),
                           company::enlist(33, ePartyType::Player), company::enlist(12, ePartyType::Enemy)};
    for (int order = 0; const auto& unit : units)
    {
        const auto icon = cCharacterIcon::Create();
        icon->SetUp(unit);
        icon->SetIsShowTypeIcon(true);
        icon->UpdateOrder(order);
        // The order is raised only here, after UpdateOrder has used it, so the icon numbered 0
        // stands at x = -300 and the one numbered 3 at 48.
        place(icon.get(), {-300.0f + 116.0f * static_cast<float>(order++), 20});
    }
}

// The animation is a child of the icon and so moves with it: only the icon needs a place.
void placeStatus(const char* image, eBuffAnimation kind, engine::Point offset)
{
    auto* icon = engine::Sprite::load(image);
    icon->addChild(cBuffAnimation::Create(kind).get());
    place(icon, offset);
}

const GalleryEntry icons("widget-icons", [](Driver& driver) {
    showBackdrop(driver);
    placeEntries();
    placeUnitIcons();
    placeStatus("UI/status_def_up.png", eBuffAnimation::Buff, {200, 20});
    placeStatus("UI/status_poison.png", eBuffAnimation::Debuff, {280, 20});
    const auto toast = cNotification::Create();
    // The character is recruited only for the weapon it carries, as in widget-weapon below.
    toast->SetWeapon(company::recruit(61, eRank::A, eWeaponType::God)->GetWeapon());
    place(toast.get(), {0, -140});
});

const GalleryEntry saveFailed("widget-save-failed", [](Driver& driver) {
    showBackdrop(driver);
    cSaveFailedNotice::ShowOverScene(/*isDiskFull=*/true);
    // Lets a second of the game pass with the notice up before the entry ends.
    driver.wait(1);
});

const GalleryEntry saveRefused("widget-save-refused", [](Driver& driver) {
    showBackdrop(driver);
    cSaveFailedNotice::ShowOverScene(/*isDiskFull=*/false);
    driver.wait(1);
});

const GalleryEntry conversationLeft("widget-conversation-left", [](Driver& driver) {
    showConversation(driver, "_general", "CLASS_TYPE_NAME_11", speech, eConversationDirection::Left);
});

const GalleryEntry conversationRight("widget-conversation-right", [](Driver& driver) {
    showConversation(driver, "_warlord", "CLASS_TYPE_NAME_12", speech, eConversationDirection::Right);
});

// A constant whose only use is that its initialiser runs at start-up and makes an entry for each
// person. The GalleryEntry objects are temporaries that end with their statement, so what counts
// is the effect of their constructor. Each function holds its own copy of the line, because it
// runs long after the loop is over.
[[maybe_unused]] const bool personTalksAreRegistered = [] {
    for (const sPersonLine& line : personLines)
        GalleryEntry(std::string("talk-") + line.figure, [line](Driver& driver) {
            showConversation(driver, std::string("_") + line.figure, line.nameKey, line.textKey, line.direction);
        });
    return true;
}();

const GalleryEntry spotlightLow("widget-spotlight-low", [](Driver& driver) {
    showSpotlight(driver, "Fight", "Everyone is in place, and the enemy has seen us. Tap here to begin the battle.");
});

const GalleryEntry spotlightHigh("widget-spotlight-high",
                                 [](Driver& driver) { showSpotlight(driver, "OnBack", "Tap here to go back."); });

const GalleryEntry rating("widget-rating", [](Driver& driver) {
    showBackdrop(driver);
    cRatingUI::Create()->Show();
});

const GalleryEntry profile("widget-profile", [](Driver& driver) {
    showBackdrop(driver);
    const auto box = cCharacterProfileBox::Create();
    box->SetUp(company::recruit(61, eRank::SSR));
    box->Show();
    // Has to follow Show, as the tap is meant for the box once it is on the screen.
    driver.tap("OnSkill3Clicked");
});

const GalleryEntry activeSkill("widget-active-skill", [](Driver& driver) {
    showBackdrop(driver);
    const auto unit = company::enlist(62, ePartyType::Enemy);
    const auto box = cSkillInfoBox::Create();
    // The box takes the unit along with the skill, and the skill must be that unit's own. An
    // active skill is picked by its type; the passive one in the next entry needs none.
    box->SetUp(unit, unit->GetActiveSkill(eActiveSkillType::Ultimate));
    box->Show();
});

const GalleryEntry passiveSkill("widget-passive-skill", [](Driver& driver) {
    showBackdrop(driver);
    const auto unit = company::enlist(52, ePartyType::Enemy);
    const auto box = cSkillInfoBox::Create();
    box->SetUp(unit, unit->GetPassiveSkill());
    box->Show();
});

const GalleryEntry weapon("widget-weapon", [](Driver& driver) {
    showBackdrop(driver);
    const auto box = cWeaponInfoBox::Create();
    box->SetUp(company::recruit(71, eRank::A, eWeaponType::God)->GetWeapon());
    box->Show();
});

}

}
