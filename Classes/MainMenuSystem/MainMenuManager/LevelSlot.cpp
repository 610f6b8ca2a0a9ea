/*
 * Fills one level's card from the level's data: its texts, the money of its battle rewards, the
 * background for a level cleared or not, and whether the team may enter.
 */
#include "Classes/MainMenuSystem/MainMenuManager/LevelSlot.h"

#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Engine/Scene/Sprite.h"

using QVLib::cSingleton;

std::shared_ptr<cLevelSlot> cLevelSlot::Create(unsigned levelID)
{
    auto slot = Load();
    if (slot)
        slot->init(levelID);
    return slot;
}

void cLevelSlot::Bind(cLayoutBinder& layout)
{
    layout.Member("_LevelIDLabel", _LevelIDLabel);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_RewardMoneyLabel", _RewardMoneyLabel);
    layout.Member("_ClaimedMoneyLabel", _ClaimedMoneyLabel);
    layout.Member("_WinBG", _WinBG);
    layout.Member("_NormalBG", _NormalBG);
    layout.Member("_BackgroundSlot", _BackgroundSlot);
}

// The ID is stored before the lookup, and ShowRewards reads it from the member. The layout holds
// both backgrounds, so the one that does not apply is removed: a cleared level loses _NormalBG and
// keeps _WinBG.
bool cLevelSlot::init(unsigned levelID)
{
    if (levelID == 0)
        return false;
    _LevelID = levelID;
    const auto level = cSingleton<cLevelManager>::Instance()->FindLevel(levelID);
    if (!level)
        return false;

    _LevelIDLabel->setText(cLanguageManager::Instance()->GetLevelTitle(level));
    _NameLabel->setText(cLanguageManager::Instance()->GetLevelDesc(level));
    ShowRewards(*level);
    (level->IsClear() ? _NormalBG : _WinBG)->removeFromParent();

    // With a team level of 5, levels 1 to 5 are open and 6 is closed; only a closed slot gets the
    // level's picture.
    _IsOpen = levelID <= static_cast<unsigned>(PlayerInfo().GetTeamLevel());
    if (!_IsOpen)
        ShowBackground(*level);
    return true;
}

// Rewards of 100 and 50, of which only the first is claimed, show 150 and 100.
void cLevelSlot::ShowRewards(const cLevel& level)
{
    std::int64_t total = 0;
    std::int64_t claimed = 0;
    for (const auto& [rewardID, reward] : cSingleton<cBattleRewardDataManager>::Instance()->FindBattleReward(_LevelID))
    {
        total += reward->GetRewardMoney();
        claimed += level.GetRewardClaim(static_cast<int>(rewardID));
    }
    _RewardMoneyLabel->setText(NumberText(total));
    _ClaimedMoneyLabel->setText(NumberText(claimed));
}

void cLevelSlot::ShowBackground(const cLevel& level)
{
    engine::Sprite* picture = engine::Sprite::load(level.GetBackgroundPath());
    if (!picture)
        return;
    picture->setIgnoresAnchor(true);
    _BackgroundSlot->addChild(picture);
}
