/*
 * Fills the panel for one battle unit. The constructor makes the labels and AP bar that the layout
 * doesn't supply, Bind() collects the layout's slots, and OnLoaded() joins the two. UpdateInfo()
 * then stores the unit and redraws each part from it; the icon, HP bar and status icons are built
 * anew, while the AP bar is only rescaled. The cost preview works from the stored unit and the AP
 * bar's present length, so it belongs after an update.
 */
#include "Classes/BattleSystem/CharacterInfoBox/CharacterInfoBox.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/BuffAnimation/BuffAnimation.h"
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>

namespace
{

constexpr auto LEFT_LAYOUT_FILE = "pub/CharacterInfoBoxLeft.ccib";
constexpr auto RIGHT_LAYOUT_FILE = "pub/CharacterInfoBoxRight.ccib";
constexpr auto AP_BAR_IMAGE = "UI/battle_ap_bar.png";
constexpr auto PLAYER_HP_BAR_IMAGE = "UI/battle_hp_bar_blue.png";
constexpr auto ENEMY_HP_BAR_IMAGE = "UI/battle_hp_bar_red.png";

constexpr auto NUMBER_FONT = "Marker Felt";
constexpr float BAR_NUMBER_SIZE = 10;
constexpr float DEBUG_ID_SIZE = 15;
constexpr engine::Color NUMBER_OUTLINE{35, 28, 43};
constexpr engine::Point HP_NUMBER_POSITION{10, 0};
constexpr float DEBUG_ID_HEIGHT = 20;
constexpr int DEBUG_ID_Z_ORDER = 1000;
constexpr int HIGHEST_SHOWN_HP = 99999;

std::shared_ptr<engine::Label> MakeNumberLabel(float size)
{
    const float scale = engine::director().resourceScale();
    engine::TextStyle style;
    style.font = NUMBER_FONT;
    style.size = size * scale;
    style.outlineWidth = scale;
    style.outlineColor = NUMBER_OUTLINE;
    return MakeEngineObject<engine::Label>("", style);
}

/// A missing image gives a bar that draws nothing.
std::shared_ptr<engine::Sprite> MakeBar(const char* image)
{
    auto bar = WrapEngineObject(engine::Sprite::load(image));
    if (!bar)
        bar = MakeEngineObject<engine::Sprite>();
    // Anchored at its corner, so that a change of horizontal scale moves only the bar's far end.
    bar->setAnchor({0, 0});
    return bar;
}

void SetBarLength(engine::Node& bar, float length)
{
    const float width = bar.contentSize().width;
    bar.setScaleX(width > 0 ? length / width : 0);
}

// 99999 is still written out, while 100000 becomes question marks. Current and maximum HP are
// tested separately, so one may be hidden and the other not.
QVLib::cBasicString GetHPText(int hp)
{
    return hp > HIGHEST_SHOWN_HP ? "?????" : NumberText(hp);
}

}

cCharacterInfoBox::cCharacterInfoBox()
    : _HPLabel(MakeNumberLabel(BAR_NUMBER_SIZE)), _APBar(MakeBar(AP_BAR_IMAGE)),
      _APLabel(MakeNumberLabel(BAR_NUMBER_SIZE)), _DebugIDLabel(MakeNumberLabel(DEBUG_ID_SIZE))
{
    _HPLabel->setAnchor({0, 0});
    _APLabel->setAnchor({0, 0});
}

std::shared_ptr<cCharacterInfoBox> cCharacterInfoBox::Create(eCharacterInfoBoxType type)
{
    switch (type)
    {
    case eCharacterInfoBoxType::Left:
        return Load(LEFT_LAYOUT_FILE);
    case eCharacterInfoBoxType::Right:
        return Load(RIGHT_LAYOUT_FILE);
    default:
        return nullptr;
    }
}

void cCharacterInfoBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_IconSlot", _IconSlot);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_HPBarSlot", _HPBarSlot);
    layout.Member("_APBarSlot", _APBarSlot);
    layout.Member("_BuffIconLayer", _BuffIconLayer);
    layout.Member("_APCostBar", _APCostBar);
    layout.OnMember<engine::Node>("_Slot1", [this](const auto& slot) {
        _FirstStatusCell = {slot->position(), slot->contentSize()};
    });
    // Needs the origin that the _Slot1 handler stores, so that slot must be handled first.
    layout.OnMember<engine::Node>(
        "_Slot2", [this](const auto& slot) { _StatusStep = slot->position() - _FirstStatusCell.origin; });
}

void cCharacterInfoBox::OnLoaded()
{
    // Added once and kept, unlike the HP bar, which ShowHP() replaces on each update.
    _APBarSlot->addChild(_APBar.get());
    _APBarSlot->addChild(_APLabel.get());
    _DebugIDLabel->setPosition({_IconSlot->contentSize().centre().x, DEBUG_ID_HEIGHT});
    _IconSlot->addChild(_DebugIDLabel.get(), DEBUG_ID_Z_ORDER);
}

void cCharacterInfoBox::UpdateInfo(const std::shared_ptr<const cBattleCharacter>& character, const IconPaths& buffs,
                                   const IconPaths& debuffs, bool isShowOrder)
{
    // Stored first, because the Show... methods below read the unit from here.
    _Character = character;
    ShowIcon(isShowOrder);
    _DebugIDLabel->setText(NumberText(character->GetBattleCharacterID()));
    _NameLabel->setText(cLanguageManager::Instance()->GetCharacterName(character->GetName1(), character->GetName2()));
    ShowHP();
    ShowAP();
    ShowStatuses(buffs, debuffs);
}

void cCharacterInfoBox::ShowIcon(bool isShowOrder)
{
    // The old icon has to leave the slot before its pointer is replaced, or it would stay on
    // screen under the new one.
    if (_CharacterIcon)
        _CharacterIcon->removeFromParent();
    _CharacterIcon = cCharacterIcon::Create();
    if (!_CharacterIcon)
        return;

    _CharacterIcon->SetUp(_Character);
    _CharacterIcon->SetIsShowTypeIcon(true);
    _CharacterIcon->setAnchor({0, 0});
    _CharacterIcon->setPosition({0, 0});
    _IconSlot->addChild(_CharacterIcon.get());
    _CharacterIcon->IsShowOrder = isShowOrder;
    _CharacterIcon->UpdateOrder(_Character->GetOrder());
}

void cCharacterInfoBox::ShowHP()
{
    // The image depends on the unit's party, so the bar is made again each time. The percentage is
    // used as a fraction: 0.25 in a slot 120 wide gives a bar of 30.
    _HPBar = MakeBar(_Character->GetParty() == ePartyType::Enemy ? ENEMY_HP_BAR_IMAGE : PLAYER_HP_BAR_IMAGE);
    SetBarLength(*_HPBar, _HPBarSlot->contentSize().width * _Character->GetHPPercentage());
    _HPLabel->setText(
        QVLib::MakeFormatString("%s/%s", GetHPText(_Character->GetHP()), GetHPText(_Character->GetMaxHP())));
    _HPLabel->setPosition(HP_NUMBER_POSITION);

    // Clears out the previous bar. The label goes too, but _HPLabel keeps it alive, and it is
    // added last to be drawn over the new bar.
    _HPBarSlot->removeAllChildren();
    _HPBarSlot->addChild(_HPBar.get());
    _HPBarSlot->addChild(_HPLabel.get());
}

void cCharacterInfoBox::ShowAP()
{
    SetBarLength(*_APBar, _APBarSlot->contentSize().width * _Character->GetAPPercentage());
    _APLabel->setText(QVLib::MakeFormatString("%d/%d", _Character->GetAP(), _Character->GetMaxAP()));
}

void cCharacterInfoBox::ShowStatuses(const IconPaths& buffs, const IconPaths& debuffs)
{
    _BuffIconLayer->removeAllChildren();
    // The count runs on from buffs to debuffs: two buffs take cells 0 and 1, and the first debuff
    // takes cell 2.
    int index = 0;
    for (const QVLib::cBasicString& iconPath : buffs)
        AddStatusIcon(index++, iconPath, false);
    for (const QVLib::cBasicString& iconPath : debuffs)
        AddStatusIcon(index++, iconPath, true);
}

void cCharacterInfoBox::AddStatusIcon(int index, const QVLib::cBasicString& iconPath, bool isDebuff)
{
    engine::Sprite* icon = engine::Sprite::load(iconPath);
    // The index has already been used up, so a missing image leaves a gap and the later icons keep
    // their cells.
    if (!icon)
        return;

    const engine::Size cell = _FirstStatusCell.size;
    // The smaller ratio makes the icon fit both ways without distortion: 40 by 50 in a cell of 20
    // by 20 gets min(0.5, 0.4) = 0.4, so 16 by 20.
    icon->setScale(std::min(cell.width / icon->contentSize().width, cell.height / icon->contentSize().height));
    icon->setPosition(_FirstStatusCell.origin + _StatusStep * index);
    _BuffIconLayer->addChild(icon);
    if (const auto effect = cBuffAnimation::Create(isDebuff ? eBuffAnimation::Debuff : eBuffAnimation::Buff))
        icon->addChild(effect.get());
}

void cCharacterInfoBox::PreviewAPCost(const std::shared_ptr<const cActiveSkill>& skill)
{
    if (!_Character)
        return;
    const float cost = std::max(skill->GetActiveSkillData()->GetAPCost(), 0);
    // The share is of the AP the unit has now, not of its maximum: a cost of 20 out of 80 AP is
    // 0.25, and with the AP bar drawn 60 long the cost bar is 15. At 0 AP the share is 0, which
    // avoids the division.
    const float share = _Character->GetAP() > 0 ? cost / _Character->GetAP() : 0;
    SetBarLength(*_APCostBar, share * _APBar->boundingBox().size.width);
}

void cCharacterInfoBox::SetIsShowAPCostBar(bool isShow)
{
    _APCostBar->setVisible(isShow);
}

void cCharacterInfoBox::SetIsShowDebugInfo(bool isShow)
{
    _DebugIDLabel->setVisible(isShow);
    _APLabel->setVisible(isShow);
    // The HP numbers are for players as well, so they stay on whatever the debug setting; the ID
    // and AP numbers follow it.
    _HPLabel->setVisible(true);
}
