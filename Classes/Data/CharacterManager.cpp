/*
 * Holds the company in a map keyed by character ID, filled from the saved rows by Load and from a
 * fresh row by AddCharacter. The team level reaches the characters by two paths: Load hands it to
 * each one it takes in, and the handler registered in the constructor passes it on again with each
 * level event. Load needs the game info to be there first, as both the level and the main
 * character's ID come from it.
 */
#include "Classes/Data/CharacterManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"

using QVLib::cBasicString;

cCharacterManager::cCharacterManager()
{
    // The lambda captures this, so the handler must not outlive the manager; the destructor
    // unregisters it.
    _LevelHandler = QVLib::cEventDispatcherCenter::Instance()->RegisterEventHandler<cLevelModifiedEventHandler>(
        [this](const cGameInfo& gameInfo) {
            for (const auto& [id, character] : _Characters)
                character->SetLevel(gameInfo.GetTeamLevel());
            return true;
        });
}

cCharacterManager::~cCharacterManager()
{
    QVLib::cEventDispatcherCenter::Instance()->UnregisterEventHandler(_LevelHandler);
}

void cCharacterManager::Load()
{
    _Characters.clear();
    const auto gameInfo = QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    // The map is already cleared here, so without game info the manager holds nobody.
    if (!gameInfo)
        return;

    for (const auto& row : cData::Instance()->Fetch<cCharacterSO>())
    {
        const auto character = std::make_shared<cCharacter>(row);
        // A character that the map does not take is skipped before it gets a favourite mark or a
        // level.
        if (!_Characters.insert(character->GetCharacterID(), character))
            continue;
        if (character->GetCharacterID() == gameInfo->GetMainCharacterID())
            character->SetIsFavorite(true);
        character->SetLevel(gameInfo->GetTeamLevel());
    }
}

std::shared_ptr<cCharacter> cCharacterManager::AddCharacter(const cCreateCharacterInfo& info)
{
    const auto row = cData::Instance()->CreateStorageObject<cCharacterSO>();
    if (!row)
        return nullptr;

    // The row's own UID becomes the character ID. It must be set before the character is keyed by
    // GetCharacterID below.
    row->Set("CharacterID", row->GetUID());
    const auto character = std::make_shared<cCharacter>(row, info);
    return _Characters.insert(character->GetCharacterID(), character) ? character : nullptr;
}

bool cCharacterManager::RemoveCharacter(unsigned characterID)
{
    return RemoveShared(_Characters, characterID);
}

std::shared_ptr<cCharacter> cCharacterManager::FindCharacter(unsigned characterID) const
{
    return FindShared(_Characters, characterID);
}

std::shared_ptr<cCharacter> cCharacterManager::FindCharacter(const cBasicString& tag) const
{
    for (const auto& [id, character] : _Characters)
    {
        if (character->GetTag() == tag)
            return character;
    }
    return nullptr;
}

QVLib::cVector<std::shared_ptr<cCharacter>> cCharacterManager::FindAllCharacters(
    const Comparison<cCharacter>& comparison) const
{
    return SortShared(CollectShared(_Characters), comparison);
}

void cCharacterManager::RestoreAllCharacters()
{
    for (const auto& [id, character] : _Characters)
        character->SetIsDead(false);
    // All at once, or a kill could leave some of the company fallen.
    cData::Instance()->SaveEverything();
}
