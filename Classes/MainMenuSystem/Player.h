#pragma once

#include "Classes/Data/GameInfo.h"

class cCharacterManager;

// What the screens between battles all ask of the game.

/// The player's record, which exists once the game has loaded.
cGameInfo& PlayerInfo();
cCharacterManager& PlayerCharacters();

/// When the last daily gift was claimed, at the server's time now. A claim later than that, which a server's clock
/// that was once wrong leaves, counts as now and is saved so, for the gift to come due again after its interval.
int LastLoginRewardTime(int serverTime);

/// Whether the player has that much money. If not, the purchase screen opens.
bool RequireMoney(int price);

/// Queues a dialog with the text of the key and an OK button.
void ShowAlert(const QVLib::cBasicString& textKey);
