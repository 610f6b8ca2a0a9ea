/*
 * Runs the errands between battles as a loop over whichever screen is in front. The main menu
 * picks an errand, and the handler of each screen takes one step per look, until the need is met
 * and it closes the screen. Needs are worked out afresh from the game's data each time, and the
 * menu shares its conditions with the screens it opens; if they disagreed, the loop would open and
 * close a screen without end. Only the fighter picked in the roster is carried over, to the weapon
 * editor.
 */
#include "Tools/Playtest/Campaign/Camp.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Tools/Playtest/Campaign/Hands.h"

#include <map>

namespace playtest
{

namespace
{

using CharacterPtr = std::shared_ptr<cCharacter>;
using WeaponPtr = std::shared_ptr<cWeapon>;

constexpr int companionsInAParty = 6;
constexpr int companionsOfAClass = 2;

constexpr int priceOfOneRecruit = 300;
constexpr int priceOfFiveRecruits = 999;
// Three single recruits cost 900 coins and five at once 999, so the bundle pays from three
// vacancies on; two singles cost just 600.
constexpr int vacanciesWorthFiveRecruits = 3;
constexpr int priceOfADraw = 200;
/// Kept back from the draw, to replace the next losses.
constexpr int savings = 2 * priceOfOneRecruit;
/// The mystery offers better weapons every so many team levels.
constexpr int levelsOfAWeapon = 3;
constexpr int mostWeaponPages = 25;

/// The hero and the better ranks first.
QVLib::cVector<CharacterPtr> company()
{
    // False sorts before true and ranks are negated, so upgradable characters lead, then high
    // ranks. The ID settles ties and keeps the order stable between calls.
    const auto standing = [](const auto& character) {
        return std::tuple(!character->IsUpgradable(), -static_cast<int>(character->GetRank()),
                          character->GetCharacterID());
    };
    return QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters(
        [&](const auto& a, const auto& b) { return standing(a) < standing(b); });
}

/// The living whom a battle would admit.
std::vector<CharacterPtr> fighters()
{
    std::vector<CharacterPtr> admitted;
    std::map<eClassType, int> counts;
    for (const CharacterPtr& character : company())
    {
        // The dead are ruled out before the count, so they take no place. Of three living members
        // of a class, the one that company() sorts last is left out.
        if (!character->GetIsDead() && ++counts[character->GetClassData()->GetClassType()] <= companionsOfAClass)
            admitted.push_back(character);
    }
    return admitted;
}

bool canPay(int coins)
{
    return FindGameInfo()->GetCoin() >= coins;
}

CharacterPtr findPatient()
{
    const auto members = company();
    const auto fallen = std::ranges::find_if(members, &cCharacter::GetIsDead);
    // With no cures left there is no patient, even if someone has fallen; otherwise the roster
    // would be opened for nothing again and again.
    return fallen != members.end() && FindGameInfo()->GetCureRemainder() > 0 ? *fallen : nullptr;
}

bool wantsRecruits()
{
    return countVacancies() > 0 && canPay(priceOfOneRecruit);
}

bool wantsWeapons()
{
    const auto isOutdated = [](const CharacterPtr& fighter) {
        // A weapon of level 4 is outdated from team level 7 on, as 4 + 3 <= 7.
        return fighter->GetWeapon()->GetWeaponData()->GetLevel() + levelsOfAWeapon <= FindGameInfo()->GetTeamLevel();
    };
    // Needs 200 + 600 = 800 coins in hand.
    return canPay(priceOfADraw + savings) && std::ranges::any_of(fighters(), isOutdated);
}

int powerOf(const WeaponPtr& weapon)
{
    return weapon->GetStr() + weapon->GetMag() + weapon->GetMen();
}

/// The best spare weapon that the character may hold, if it is better than its own.
WeaponPtr findBetterWeapon(const cCharacter& character)
{
    // The character's own weapon is the one to beat and must not be null. Only a strictly higher
    // sum replaces it, so equal weapons are never swapped back and forth.
    WeaponPtr best = character.GetWeapon();
    for (const WeaponPtr& spare : Weapons().FindUnequippedWeapon())
    {
        const bool suits = spare->GetWeaponData()->CheckEquipablity(character.GetClassData()->GetClassType());
        if (suits && powerOf(spare) > powerOf(best))
            best = spare;
    }
    return best == character.GetWeapon() ? nullptr : best;
}

CharacterPtr findFighterToArm()
{
    for (const CharacterPtr& fighter : fighters())
    {
        if (findBetterWeapon(*fighter))
            return fighter;
    }
    return nullptr;
}

/// False when nothing is left to do.
bool leaveMenuOnErrand(Hands& hands)
{
    // The roster comes before the tavern, because a cured companion may fill a vacancy that would
    // otherwise cost a recruit. Weapons come last: whoever can pay 800 coins for a draw can also
    // pay for a recruit, so no draw is made while there are vacancies.
    if (findPatient() || findFighterToArm())
        hands.tap("OnBarrackCharacterListButtonClicked");
    else if (wantsRecruits())
        hands.tap("OnTavernButtonClicked");
    else if (wantsWeapons())
        hands.tap("OnMysteryButtonClicked");
    else
        return false;
    return true;
}

void actInTavern(Hands& hands)
{
    if (!wantsRecruits())
        hands.tap("cTavernUI > OnCloseButtonClicked");
    else if (countVacancies() >= vacanciesWorthFiveRecruits && canPay(priceOfFiveRecruits))
        hands.tap("OnCoinMultipleEnListButtonClicked");
    else
        hands.tap("OnCoinSingleEnListButtonClicked");
}

void actInMystery(Hands& hands)
{
    hands.tap(wantsWeapons() ? "OnCoinRandomClicked" : "cMysteryUI > OnCloseButtonClicked");
}

void select(Hands& hands, const cCharacter& character)
{
    hands.scrollToAndTap("_ItemScrollView > #" + std::to_string(character.GetCharacterID()));
}

/// Returns the character for whom it has opened the weapon editor, if any.
CharacterPtr actInRoster(Hands& hands)
{
    // Cures go one per look and before any arming, since only the living are considered for
    // weapons.
    if (const CharacterPtr patient = findPatient())
    {
        select(hands, *patient);
        hands.tap("OnCureButtonClicked");
        return nullptr;
    }

    const CharacterPtr fighter = findFighterToArm();
    if (fighter)
        select(hands, *fighter);
    hands.tap(fighter ? "OnWeaponButtonClicked" : "cBarrackCharacterListUI > OnCloseButtonClicked");
    return fighter;
}

void actInWeaponEditor(Hands& hands, const CharacterPtr& fighter)
{
    // The caller hands the fighter over just once. The next look at the editor therefore comes
    // with null and closes it.
    const WeaponPtr weapon = fighter ? findBetterWeapon(*fighter) : nullptr;
    if (!weapon)
        return hands.tap("cWeaponEditorUI > OnCloseButtonClicked");

    const std::string cell = "cWeaponListUI > #" + std::to_string(weapon->GetWeaponID());
    // The page limit ends the search if the cell never shows up.
    for (int page = 0; page < mostWeaponPages && !screen::shows(cell); ++page)
        hands.tap("OnPageDown");
    hands.driver().tap(cell);
    hands.driver().tap("OnEquipButtonClicked");
}

}

void prepareCompany(Hands& hands)
{
    // Progress is noted only here, so all errands of one stay share a single stall limit.
    hands.noteProgress();
    CharacterPtr fighterToArm;
    for (;;)
    {
        // An empty answer matches no branch and simply leads to the next look.
        const std::string_view front = hands.look();
        if (front == "cMainMenu" && !leaveMenuOnErrand(hands))
            return;
        if (front == "cTavernUI")
            actInTavern(hands);
        else if (front == "cMysteryUI")
            actInMystery(hands);
        else if (front == "cBarrackCharacterListUI")
            fighterToArm = actInRoster(hands);
        else if (front == "cWeaponEditorUI")
            actInWeaponEditor(hands, std::exchange(fighterToArm, nullptr));
    }
}

int countVacancies()
{
    // Upgradable characters are not counted as companions, but do take a place in their class.
    // Since fighters() admits two per class, a third companion of a class fills no vacancy: four
    // companions, three of them in one class that the hero does not share, count as three and
    // leave 6 - 3 = 3.
    const auto companions = std::ranges::count_if(fighters(), std::not_fn(&cCharacter::IsUpgradable));
    return std::max<int>(companionsInAParty - companions, 0);
}

int countFallen()
{
    return std::ranges::count_if(company(), &cCharacter::GetIsDead);
}

}
