#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/String.h"

#include <memory>

class cCharacter;
class cGameInfo;
class cLoginRewardData;
class cLoginRewardUI;
class cMainMenuSystem;
class cWeapon;

/// Opens the login reward card, and hands out the next reward when the server's clock says that it is due.
class cLoginRewardManager : public std::enable_shared_from_this<cLoginRewardManager>
{
public:
    explicit cLoginRewardManager(cMainMenuSystem* owner) : _Owner(owner) {}

    void Activate();

    /// Grants the reward and returns the message about it, which is empty when there was nothing to give. Adds to
    /// CHANGED the records that it made.
    static QVLib::cBasicString Claim(const std::shared_ptr<cGameInfo>& gameInfo,
                                     const std::shared_ptr<const cLoginRewardData>& reward,
                                     QVLib::QVData::RecordList& changed);
    static QVLib::cVector<std::shared_ptr<cWeapon>> GenerateWeapon(eWeaponType grade, int level, unsigned count);
    /// Adds the rows that it made to the changed records.
    static QVLib::cVector<std::shared_ptr<cCharacter>> GenerateCharacter(eRank rank, unsigned count,
                                                                         QVLib::QVData::RecordList& changed);

private:
    void OpenCard(int serverTime, bool isTimeKnown);
    void ClaimAndAdvance(cLoginRewardUI& card, const std::shared_ptr<const cLoginRewardData>& reward, int serverTime);

    cMainMenuSystem* _Owner;
};
