#pragma once

#include "Classes/Data/Character.h"
#include "Classes/Data/CreateCharacterInfo.h"
#include "Classes/Data/Registry.h"

/// Owns the player's characters and keeps them all at the team's level.
class cCharacterManager
{
public:
    cCharacterManager();
    ~cCharacterManager();

    void Load();

    std::shared_ptr<cCharacter> AddCharacter(const cCreateCharacterInfo& info);
    /// The character's weapon and skills leave with it.
    bool RemoveCharacter(unsigned characterID);

    std::shared_ptr<cCharacter> FindCharacter(unsigned characterID) const;
    std::shared_ptr<cCharacter> FindCharacter(const QVLib::cBasicString& tag) const;
    QVLib::cVector<std::shared_ptr<cCharacter>> FindAllCharacters(const Comparison<cCharacter>& comparison = {}) const;

    /// Brings everyone back to life, and saves that at once.
    void RestoreAllCharacters();

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<cCharacter>> _Characters;
    QVLib::EventHandlerPtr _LevelHandler;
};
