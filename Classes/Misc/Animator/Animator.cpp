/*
 * Builds a battle figure from its animation file and hangs a life bar with an order number on it.
 * The unit is looked up by ID whenever it is needed, so the figure copes with a unit that is gone.
 * Reactions start an animation and then turn the figure, by a column and a switch that all figures
 * share. Turning mirrors the whole figure through its X scale, so the life bar is mirrored back
 * afterwards. Floating numbers go to the parent node instead and remove themselves.
 */
#include "Classes/Misc/Animator/Animator.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Engine/Action/Action.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Library/Extension/EngineObject.h"
#include "Library/Extension/StrokeLabel.h"
#include "Library/FTC/Parser.h"
#include "Library/QVLib/Format.h"

#include <cmath>

namespace
{

constexpr char IdleAnimation[] = "idle";
constexpr char HitAnimation[] = "hit";
constexpr char BuffAnimation[] = "buff";
constexpr char DieAnimation[] = "die";

/// In SD points, so they grow with the resource scale.
constexpr engine::Point HPBarPosition{0, 75};
constexpr engine::Point HPFillPosition{19, 0};
constexpr engine::Point OrderLabelPosition{10, 13};
constexpr float HPBarMargins = 23;
constexpr int HPBarZOrder = 10000;

constexpr char OrderFont[] = "Arial-BoldItalicMT";
constexpr char UnknownOrder[] = "?";
constexpr float OrderFontSize = 14;
constexpr float OrderStrokeWeight = 2;
constexpr engine::Color PlayerStrokeColor{0, 0, 255};
constexpr engine::Color EnemyStrokeColor{255, 0, 0};
// Orders count from 0, so the label shows 1 to 9 and "?" beyond that.
constexpr int LastShownOrder = 8;
constexpr float OrderPulseScale = 1.5f;
constexpr float OrderPulseSeconds = 0.25f;

/// In points, the same at every resource scale.
constexpr engine::Size DigitCell{16, 19};
constexpr engine::Point NumberOffset{0, 20};
constexpr engine::Point CriticalOffset{0, 40};
constexpr engine::Point PopupRise{0, 80};
constexpr float PopupSeconds = 0.8f;
constexpr int PopupZOrder = 1000;

/// The art faces left.
constexpr float FacingLeft = 1;
constexpr float FacingRight = -1;

std::shared_ptr<cBattleCharacter> FindUnit(unsigned battleCharacterID)
{
    if (battleCharacterID == 0)
        return nullptr;
    return QVLib::cSingleton<cBattleCharacterManager>::Instance()->FindBattleCharacter(battleCharacterID);
}

float GetResourceScale()
{
    return engine::Director::instance().resourceScale();
}

/// A missing image gives a sprite that shows nothing.
std::shared_ptr<engine::Sprite> MakeSprite(const char* image)
{
    return MakeEngineObject<engine::Sprite>(engine::Texture::load(image));
}

}

// Shared by all figures: one call sets the column that each reacting figure turns to.
bool cAnimator::_IsAutoFacing = false;
int cAnimator::_FacingLocation = 0;

std::shared_ptr<cAnimator> cAnimator::CreateFromXMLFile(const Name& path, unsigned battleCharacterID, bool loadAll)
{
    const auto animator = MakeEngineObject<cAnimator>();
    if (!FTC::Parser().ParseXML2Character(path, animator, loadAll ? "" : IdleAnimation))
        return nullptr;

    animator->_BattleCharacterID = battleCharacterID;
    const auto unit = FindUnit(battleCharacterID);
    // Takes up the direction that SetFacing stored in the unit, so a figure created anew faces as
    // the former one did.
    if (unit && unit->GetIsFacingFlip())
        animator->setScaleX(FacingRight);
    animator->CreateHPBar(unit && unit->GetParty() == ePartyType::Enemy);
    // Runs after the scale is set, because it also mirrors the bar back, and hides the bar if
    // there is no unit.
    animator->UpdateHPBar();
    return animator;
}

void cAnimator::CreateHPBar(bool isEnemy)
{
    const float scale = GetResourceScale();
    _HPBar = MakeSprite("UI/life_bar.png");
    _HPBar->setPosition(HPBarPosition * scale);
    addChild(_HPBar.get(), HPBarZOrder);
    // The bar alone is listed, as the order label and the fill are its children and turn with it.
    _UnmirroredNodes.push_back(_HPBar);

    const engine::Color stroke = isEnemy ? EnemyStrokeColor : PlayerStrokeColor;
    _OrderLabel =
        WrapEngineObject(cStrokeLabel::create(UnknownOrder, OrderFont, OrderFontSize, OrderStrokeWeight, stroke));
    _OrderLabel->setPosition(OrderLabelPosition * scale);
    _HPBar->addChild(_OrderLabel.get());

    _HPFill = MakeSprite(isEnemy ? "UI/life_red.png" : "UI/life_blue.png");
    // Anchored at its left end, so that UpdateHPBar can shorten the fill without moving its start.
    _HPFill->setAnchor({0, 0});
    _HPFill->setPosition(HPFillPosition * scale);
    _HPBar->addChild(_HPFill.get());
}

void cAnimator::React(const Name& animation, bool loop, bool queue, const Name& effect)
{
    PlayAnimation(animation, loop, queue, effect);
    SetAutoFacing();
}

void cAnimator::ReactSync(const Name& animation, bool loop, bool queue, const Name& effect)
{
    PlayAnimationSyncEffect(animation, loop, queue, effect);
    SetAutoFacing();
}

void cAnimator::PlayIdle(bool queue)
{
    // Calls PlayAnimation directly, so going idle does not turn the figure, unlike the reactions.
    // PlayMove and PlaySkill do the same.
    PlayAnimation(IdleAnimation, true, queue, {});
}

void cAnimator::PlayIdleSync(bool loop, bool queue, const Name& effect)
{
    ReactSync(IdleAnimation, loop, queue, effect);
}

void cAnimator::PlayHit(bool loop, bool queue, const Name& effect)
{
    React(HitAnimation, loop, queue, effect);
}

void cAnimator::PlayHitSync(bool loop, bool queue, const Name& effect)
{
    ReactSync(HitAnimation, loop, queue, effect);
}

void cAnimator::PlayBuff(bool loop, bool queue, const Name& effect)
{
    React(BuffAnimation, loop, queue, effect);
}

void cAnimator::PlayBuffSync(bool loop, bool queue, const Name& effect)
{
    ReactSync(BuffAnimation, loop, queue, effect);
}

void cAnimator::PlayShake(bool loop, bool queue, const Name& effect)
{
    React("shake", loop, queue, effect);
}

void cAnimator::PlayPhysicalBlockSync(bool queue, const Name& effect)
{
    ReactSync("phy_block", false, queue, effect);
}

void cAnimator::PlayMagicalBlockSync(bool queue, const Name& effect)
{
    ReactSync("mag_block", false, queue, effect);
}

void cAnimator::PlayPartialBlockSync(bool queue, const Name& effect)
{
    ReactSync("partial_block", false, queue, effect);
}

void cAnimator::PlayReflectSync(bool queue, const Name& effect)
{
    ReactSync("reflect", false, queue, effect);
}

void cAnimator::PlayDieSync(const Name& effect)
{
    ReactSync(DieAnimation, false, false, effect);
}

void cAnimator::PlayDie()
{
    React(DieAnimation, false, false, {});
}

void cAnimator::PlayMove()
{
    PlayAnimation("move", true, false, {});
}

bool cAnimator::ShowMiss()
{
    return ShowPopup(engine::Sprite::load("UI/type_MISS.png"), NumberOffset);
}

void cAnimator::PlayEvade(bool loop, bool queue)
{
    if (ShowMiss())
        React("miss", loop, queue, {});
}

void cAnimator::PlaySkill(unsigned number, eActiveSkillType type, bool loop, bool queue)
{
    // A normal attack ignores the number; for other types, 3 selects "skill_3".
    const Name animation = type == eActiveSkillType::Normal ? "normal" : QVLib::MakeFormatString("skill_%u", number);
    PlayAnimation(animation, loop, queue, {});
}

void cAnimator::PlayAppear(bool queue, ePartyType party)
{
    // Stays empty for a party other than these two, which then appears without an effect.
    Name effect;
    if (party == ePartyType::Player)
        effect = ANIMATOR_PLAYER_APPEAR_EFFECT;
    else if (party == ePartyType::Enemy)
        effect = ANIMATOR_ENEMY_APPEAR_EFFECT;
    PlayIdleSync(false, queue, effect);
}

bool cAnimator::TurnTowards(int column)
{
    // A target in the figure's own column gives no direction, so the present one is kept.
    if (column == _Cell.x)
        return false;
    // From column 4, a target in column 2 gives a scale of 1 and one in column 6 gives -1.
    setScaleX(column < _Cell.x ? FacingLeft : FacingRight);
    return true;
}

void cAnimator::SetFacing(int column)
{
    const auto unit = FindUnit(_BattleCharacterID);
    // TurnTowards stands first in the condition because the figure has to turn even without a unit
    // to remember it.
    if (TurnTowards(column) && unit)
        unit->SetIsFacingFlip(scaleX() == FacingRight);
    AdjustAllChild();
}

void cAnimator::SetAutoFacing()
{
    if (_IsAutoFacing)
        TurnTowards(_FacingLocation);
    AdjustAllChild();
}

void cAnimator::AdjustAllChild()
{
    for (const auto& node : _UnmirroredNodes)
        AdjustLabel(*node);
}

void cAnimator::AdjustLabel(engine::Node& node) const
{
    // Two negative scales cancel out: under a figure at -1 the node gets -1 and reads normally.
    // Only the sign is copied, so the node keeps its size and repeated calls change nothing.
    node.setScaleX(std::copysign(node.scaleX(), scaleX()));
}

void cAnimator::UpdateHPBar()
{
    const auto unit = FindUnit(_BattleCharacterID);
    _HPBar->setVisible(unit != nullptr);
    if (!unit)
        return;

    // At resource scale 1, a bar 100 wide leaves 77 for the fill. A fill image 11 wide is then
    // stretched by 7 at full health and by 3.5 at half, with the health given as a fraction of 1.
    const float fullWidth = _HPBar->contentSize().width - HPBarMargins * GetResourceScale();
    // A missing image has no width, and dividing by it has to be avoided.
    if (const float fillWidth = _HPFill->contentSize().width; fillWidth > 0)
        _HPFill->setScaleX(fullWidth / fillWidth * unit->GetHPPercentage());
    AdjustLabel(*_HPBar);
}

void cAnimator::UpdateOrder()
{
    const auto unit = FindUnit(_BattleCharacterID);
    const bool isShown = unit && unit->GetOrder() >= 0 && unit->GetOrder() <= LastShownOrder;
    _OrderLabel->setText(isShown ? QVLib::ToString(unit->GetOrder() + 1) : UnknownOrder);

    using namespace engine::actions;
    // An unfinished pulse would compete with the new one for the label's scale.
    _OrderLabel->stopAllActions();
    _OrderLabel->runAction(
        sequence({scaleTo(OrderPulseSeconds, OrderPulseScale, OrderPulseScale), scaleTo(OrderPulseSeconds, 1, 1)}));
}

void cAnimator::ShowBuffNumber(int value)
{
    ShowNumber(value, "UI/type_green.png");
}

void cAnimator::ShowDebuffNumber(int value)
{
    ShowNumber(value, "UI/type_blue.png");
}

void cAnimator::ShowCritical(int value)
{
    // The word starts 40 points above the figure and the number 20, so both rise together without
    // covering each other.
    if (ShowPopup(engine::Sprite::load("UI/type_CRITICAL.png"), CriticalOffset))
        ShowNumber(value, "UI/type_red.png");
}

void cAnimator::ShowNumber(int value, const Name& digitImage)
{
    ShowPopup(engine::DigitLabel::load(QVLib::ToString(value), digitImage, DigitCell, '0'), NumberOffset);
    // Numbers go with changes to the unit, so the bar is brought up to date even if no popup could
    // be shown.
    UpdateHPBar();
}

bool cAnimator::ShowPopup(engine::Node* popup, engine::Point offset)
{
    if (popup && parent())
    {
        popup->setAnchor({0.5f, 0.5f});
        // The popup joins the figure's parent, so it is not mirrored and stays on its course if
        // the figure moves. Its start is therefore in the parent's coordinates.
        popup->setPosition(position() + offset);
        popup->setDepth(PopupZOrder);
        parent()->addChild(popup, PopupZOrder);

        using namespace engine::actions;
        // Rises 80 points in 0.8 seconds, then OnShowEnd takes the popup off its parent.
        popup->runAction(sequence({moveBy(PopupSeconds, PopupRise), callWithNode(OnShowEnd)}));
    }
    // Tells whether the picture loaded, not whether it was shown: a figure without a parent still
    // gives true.
    return popup != nullptr;
}

void cAnimator::OnShowEnd(engine::Node& popup)
{
    popup.removeFromParent();
}
