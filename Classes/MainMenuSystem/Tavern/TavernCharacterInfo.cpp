/*
 * Builds a card from a character ID: Create loads the layout and fills it through SetUp, and
 * returns null when loading fails. A class without an icon still gets its rank and name.
 */
#include "Classes/MainMenuSystem/Tavern/TavernCharacterInfo.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

std::shared_ptr<cTavernCharacterInfo> cTavernCharacterInfo::Create(unsigned characterID)
{
    auto card = Load();
    if (card)
        card->SetUp(characterID);
    return card;
}

void cTavernCharacterInfo::SetUp(unsigned characterID)
{
    const auto character = QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(characterID);
    if (!character)
        return;

    if (const auto classIcon = GetClassTypeOnIcon(character->GetClassData()->GetClassType()))
    {
        FitIntoSlot(_ClassIconSlot, classIcon);
        // Overrides the placing by FitIntoSlot: with the anchor at the middle of its left edge,
        // the icon starts at x 0 and is centred vertically, whatever its width.
        classIcon->setAnchor({0, 0.5f});
        classIcon->setPosition({0, _ClassIconSlot->contentSize().centre().y});
    }
    FitIntoSlot(_RankIconSlot, GetRankTypeIcon(character->GetRank()));
    _NameLabel->setText(cLanguageManager::Instance()->GetCharacterName(character->GetName1(), character->GetName2()));
}

void cTavernCharacterInfo::Bind(cLayoutBinder& layout)
{
    layout.Member("_ClassIconSlot", _ClassIconSlot);
    layout.Member("_RankIconSlot", _RankIconSlot);
    layout.Member("_NameLabel", _NameLabel);
}
