#pragma once

#include "Classes/Data/Status.h"

/// Owns the saved statuses of the running battle.
class cStatusManager
{
public:
    void Load();

    /// Empty for an effect without a definition, and when no row can be made.
    std::shared_ptr<cStatus> AddStatus(const std::shared_ptr<const cSkillEffect>& effect, unsigned battleCharacterID,
                                       const QVLib::cBasicString& handlerName);
    std::shared_ptr<cStatus> FindStatus(unsigned statusID) const;
    QVLib::cVector<std::shared_ptr<cStatus>> FindAllStatus() const;
    bool RemoveStatus(unsigned statusID);
    void RemoveAllStatus();

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<cStatus>> _Statuses;
};
