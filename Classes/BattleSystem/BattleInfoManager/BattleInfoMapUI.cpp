/*
 * Fills the map page of the battle info whenever it enters the stage. Create loads the layout and
 * hands over the battle and its mini map. On entry the page moves the mini map into its own layer,
 * then writes the level's description and the reward money, so both are current at each visit.
 */
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoMapUI.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMiniMap.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Level.h"
#include "Classes/Misc/Layout/NumberText.h"

std::shared_ptr<cBattleInfoMapUI> cBattleInfoMapUI::Create(std::shared_ptr<cBattleMiniMap> miniMap,
                                                           cBattleSystem* battle)
{
    auto page = Load();
    // A layout that fails to load ends the test before init is called on a null page.
    return page && page->init(std::move(miniMap), battle) ? page : nullptr;
}

bool cBattleInfoMapUI::init(std::shared_ptr<cBattleMiniMap> miniMap, cBattleSystem* battle)
{
    _MiniMap = std::move(miniMap);
    _BattleSystem = battle;
    return true;
}

void cBattleInfoMapUI::onEnter()
{
    Layer::onEnter();
    TakeMiniMap();
    _LevelLabel->setText(cLanguageManager::Instance()->GetLevelDesc(_BattleSystem->GetLevel()));
    ShowRewardMoney();
}

void cBattleInfoMapUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_MapLayer", _MapLayer);
    layout.Member("_LevelLabel", _LevelLabel);
    layout.Member("_ClaimedMoneyLabel", _ClaimedMoneyLabel);
    layout.Member("_RewardMoneyLabel", _RewardMoneyLabel);
}

void cBattleInfoMapUI::TakeMiniMap()
{
    _MiniMap->SetIsShowVisibleRect(false);
    // A node has one parent at a time, so the map must leave its present one before it is added
    // here.
    _MiniMap->removeFromParent();
    _MapLayer->addChild(_MiniMap.get());
    _MiniMap->FitScale(_MapLayer->contentSize());
    // The position depends on the scale and so is set after it. With its anchor at the centre, a
    // map 200 high at scale 0.5 is placed at y = 50, which rests its lower edge on that of the
    // layer.
    _MiniMap->setPosition(
        {_MapLayer->contentSize().width / 2, _MiniMap->contentSize().height * _MiniMap->scaleY() / 2});
}

void cBattleInfoMapUI::ShowRewardMoney()
{
    const sRewardMoney money =
        QVLib::cSingleton<cBattleRewardDataManager>::Instance()->SumRewardMoney(*_BattleSystem->GetLevel());
    _RewardMoneyLabel->setText(NumberText(money.Total));
    _ClaimedMoneyLabel->setText(NumberText(money.Claimed));
}
