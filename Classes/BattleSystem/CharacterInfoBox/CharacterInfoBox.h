/*
 * Declares a panel that is loaded from a layout and then refilled for whichever unit it should
 * show. Some of its parts come from the layout and others are made in code and hung into the
 * layout's slots. UpdateInfo() sets the unit; the cost preview does nothing before that.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

namespace engine
{
class ColorLayer;
class Sprite;
}
class cActiveSkill;
class cBattleCharacter;
class cCharacterIcon;

// Picks the layout file that Create() loads; both sides use the same class and member names.
enum class eCharacterInfoBoxType
{
    Left,
    Right
};

/// The panel that shows one battle unit: its icon, name, HP and AP bars and statuses.
class cCharacterInfoBox : public cLayoutScreen<cCharacterInfoBox>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterInfoBox";

    using IconPaths = QVLib::cVector<QVLib::cBasicString>;

    cCharacterInfoBox();

    /// Empty for any other type.
    static std::shared_ptr<cCharacterInfoBox> Create(eCharacterInfoBoxType type);

    // The unit must not be null, as it is read without a test.
    void UpdateInfo(const std::shared_ptr<const cBattleCharacter>& character, const IconPaths& buffs,
                    const IconPaths& debuffs, bool isShowOrder);
    /// Makes the cost bar as long as the share of the AP bar that the skill would use.
    void PreviewAPCost(const std::shared_ptr<const cActiveSkill>& skill);
    void SetIsShowAPCostBar(bool isShow);
    void SetIsShowDebugInfo(bool isShow);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    void ShowIcon(bool isShowOrder);
    void ShowHP();
    void ShowAP();
    void ShowStatuses(const IconPaths& buffs, const IconPaths& debuffs);
    void AddStatusIcon(int index, const QVLib::cBasicString& iconPath, bool isDebuff);

    std::shared_ptr<engine::Layer> _IconSlot;
    std::shared_ptr<cCharacterIcon> _CharacterIcon;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Layer> _HPBarSlot;
    // Replaced on every update, whereas _HPLabel is made once and put back over the new bar.
    std::shared_ptr<engine::Sprite> _HPBar;
    std::shared_ptr<engine::Label> _HPLabel;
    std::shared_ptr<engine::Layer> _APBarSlot;
    std::shared_ptr<engine::Sprite> _APBar;
    std::shared_ptr<engine::Label> _APLabel;
    // Position and size of the first status icon's cell; _StatusStep leads from each cell to the
    // next.
    engine::Rect _FirstStatusCell;
    engine::Point _StatusStep;
    std::shared_ptr<engine::Label> _DebugIDLabel;
    std::shared_ptr<engine::Layer> _BuffIconLayer;
    std::shared_ptr<engine::ColorLayer> _APCostBar;
    // Empty until the first UpdateInfo(). Shared, so the unit stays alive while the panel shows
    // it.
    std::shared_ptr<const cBattleCharacter> _Character;
};

using cCharacterInfoBoxLoader = cLayoutLoader<cCharacterInfoBox>;
