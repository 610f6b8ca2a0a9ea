/*
 * Shows the coins and the award of a won battle while the "Win" timeline plays, then tells the
 * report's manager to go on. The amounts are read from the reward manager when the screen enters
 * the scene, and the kind of award decides what the slot shows.
 */
#include "Classes/BattleSystem/BattleReportUIManager/WinUI.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

// The report's manager creates this screen before the battle has a result, so the rewards are read
// here and not in Bind or OnLoaded.
void cWinUI::onEnter()
{
    Layer::onEnter();
    const auto rewards = _Manager->GetBattleSystem()->GetBattleRewardManager();
    _CoinRewardLabel->setText(NumberText(rewards->GetAwardCoin()));
    // A battle without an award passes a default one, so that ShowAward has a value to switch on.
    ShowAward(rewards->GetAward() ? *rewards->GetAward() : sLevelAwardInfo());
}

void cWinUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_CoinRewardLabel", _CoinRewardLabel);
    layout.Member("_ItemRewardIcon", _ItemRewardIcon);
    layout.Member("_ItemRewardLabel", _ItemRewardLabel);
    layout.Member("_AwardSlot", _AwardSlot);
}

void cWinUI::OnLoaded()
{
    CloseAfterTimeline("Win", [this] { OnAnimationEnded(); });
}

void cWinUI::OnAnimationEnded()
{
    _Manager->OnWinUIDisappeared();
}

void cWinUI::ShowAward(const sLevelAwardInfo& award)
{
    switch (award.type)
    {
    case eLevelAwardType::Weapon:
        _AwardSlot->setVisible(true);
        ShowWeaponAward(award);
        break;
    case eLevelAwardType::Cure:
        _AwardSlot->setVisible(true);
        _ItemRewardLabel->setText(cLanguageManager::Instance()->GetLevelAwardCureCharacterDesc());
        FitImageIntoSlot(_ItemRewardIcon, "UI/Theme/draught.png");
        break;
    case eLevelAwardType::Nothing:
        _AwardSlot->setVisible(false);
        break;
    case eLevelAwardType::SkillRefresh:
        break;
    }
}

void cWinUI::ShowWeaponAward(const sLevelAwardInfo& award)
{
    const auto data = Weapons().FindWeaponData(award.weaponDataID);
    // Without weapon data the label and the icon stay as they were.
    if (!data)
        return;
    _ItemRewardLabel->setText(cLanguageManager::Instance()->GetWeaponName(award.weaponDataID, award.weaponType));

    const auto background = GetWeaponTypeBG(award.weaponType);
    // The picture is loaded only if there is a background to carry it and a path to load it from.
    // If loading fails, the background is shown without it.
    engine::Sprite* model =
        background && !data->GetIconPath().empty() ? engine::Sprite::load(data->GetIconPath()) : nullptr;
    if (model)
    {
        model->setIgnoresAnchor(true);
        background->addChild(model);
    }
    FitIntoSlot(_ItemRewardIcon, background);
}
