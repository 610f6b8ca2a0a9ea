#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"

namespace engine
{
class Sprite;
}
class cCharacter;
class cCharacterProfileBox;
class cTavernManager;

/// The tavern's result screen, on which up to five recruits step into the light each time that it is shown.
class cTavernAnimUI : public cLayoutScreen<cTavernAnimUI>
{
public:
    static constexpr auto CLASS_NAME = "cTavernAnimUI";

    static std::shared_ptr<cTavernAnimUI> Create(cTavernManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void SetCharacterList(const QVLib::cVector<std::shared_ptr<cCharacter>>& characters);
    void ClearCharacterList();

    /// Called when everyone has been revealed. It may replace itself.
    void SetEndAnimationHandler(std::function<void()> handler) { _EndHandler = std::move(handler); }
    /// Shows or hides the offer to recruit again.
    void SetIsEnableEnlistAgain(bool isEnabled);
    /// Like the tavern's own buttons, the offer is greyed out when the coin does not cover it.
    void SetEnlistAgainPrice(int price, bool isMoney);

    void onEnter() override;
    void onExit() override;

private:
    static constexpr std::size_t SLOT_COUNT = 5;

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnTimelineEnded(const std::string& name);

    void FillSlot(std::size_t slot, const cCharacter& character);
    void ShowProfile(std::size_t slot);

    std::function<void()> _EndHandler;
    cTavernManager* _Manager = nullptr;
    std::array<std::shared_ptr<engine::Layer>, SLOT_COUNT> _Slots;
    std::array<std::shared_ptr<engine::Layer>, SLOT_COUNT> _InfoSlots;
    std::array<std::shared_ptr<engine::Sprite>, SLOT_COUNT> _Lights;
    /// 0 for an empty slot.
    std::array<unsigned, SLOT_COUNT> _CharacterIDs{};
    std::shared_ptr<cCharacterProfileBox> _CharacterProfileBox;
    std::shared_ptr<engine::Layer> _LightLayer;
    std::shared_ptr<engine::ControlButton> _EnlistAgainButton;
    std::shared_ptr<engine::Label> _PriceLabel;
    std::shared_ptr<engine::Sprite> _CoinIcon;
    std::shared_ptr<engine::Sprite> _MoneyIcon;
    cPurseLabels _Purse;
};

using cTavernAnimUILoader = cLayoutLoader<cTavernAnimUI>;
