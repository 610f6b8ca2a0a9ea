/*
 * Shows the battle HUD from a layout and passes its button clicks to the UI manager. Loading binds
 * the nodes and callbacks by name, and OnLoaded then reduces the speed and AI buttons to the one
 * of each set that applies. Buttons that are swapped out leave the node tree but stay owned by the
 * members, so they can return later. For a skippable battle the skip button leaves the HUD and
 * joins the running scene.
 */
#include "Classes/BattleSystem/BattleUIManager/BattleUI.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace
{

constexpr int SKIP_TOUCH_PRIORITY = -100000;
/// In front of the conversations that join the scene later, whose backdrops would stop its touches.
constexpr int SKIP_Z_ORDER = 1;

}

// Starts from the saved speed, so that the button matches it. The value is used unchecked as an
// index into the three speed buttons and must be 0, 1 or 2.
cBattleUI::cBattleUI() : _SpeedIndex(cBattleScheduler::GetSavedSpeedIndex()) {}

cBattleUI::~cBattleUI()
{
    // It may be a child of the scene, where it would outlive the handler that it calls.
    if (_SkipButton)
        _SkipButton->removeFromParent();
}

// Gives null if the layout cannot be loaded. The manager must already know its battle system,
// which is asked for the debug setting here.
std::shared_ptr<cBattleUI> cBattleUI::Create(cBattleUIManager* manager)
{
    const auto hud = LoadFor(&cBattleUI::_Manager, manager, eLayoutArea::Visible);
    if (!hud)
        return nullptr;
    hud->_CharacterInfoBox->SetIsShowDebugInfo(manager->GetBattleSystem()->GetIsShowDebugInfo());
    hud->setPosition(engine::director().visibleOrigin());
    return hud;
}

// The layout contains an info box of its own class, which the library has to know to build it.
void cBattleUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cCharacterInfoBox>(library);
}

// The strings are the names used in the layout file, so renaming a node there needs the same
// change here.
void cBattleUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_IAPButton", _IAPButton);
    layout.Member("_AIOnButton", _AIOnButton);
    layout.Member("_AIOffButton", _AIOffButton);
    layout.Members("_SpeedButton%d", _SpeedButtons, 1);
    layout.Member("_BattleInfoButton", _BattleInfoButton);
    layout.Member("_TerrainButton", _TerrainButton);
    layout.Member("_PauseButton", _PauseButton);
    layout.Member("_TurnOverButton", _TurnOverButton);
    layout.Member("_CureButton", _CureButton);
    layout.Member("_BackButton", _BackButton);
    layout.Member("_ControllableLayer", _ControllableLayer);
    layout.Member("_CharacterInfoBox", _CharacterInfoBox);
    layout.Member("_FunctionLayer", _FunctionLayer);
    layout.Member("_BattleUILayer", _BattleUILayer);
    layout.Member("_SkipButton", _SkipButton);
    layout.Member("_MoveHint", _MoveHint);
    layout.Member("_TargetHint", _TargetHint);
    BindButtons(layout);
}

// Most clicks go straight to the manager. The AI, speed and skip clicks pass through methods of
// this class, because they change the buttons as well.
void cBattleUI::BindButtons(cLayoutBinder& layout)
{
    layout.Button("OnIAPButtonClicked", [this] { _Manager->OnIAP(); });
    layout.Button("OnAIButtonClicked", this, &cBattleUI::OnAIButtonClicked);
    layout.Button("OnSpeedButtonClicked", this, &cBattleUI::OnSpeedButtonClicked);
    layout.Button("OnBattleInfoButtonClicked", [this] { _Manager->OnBattleInfo(); });
    layout.Button("OnTerrainButtonClicked", [this] { _Manager->OnTerrain(); });
    layout.Button("OnPauseButtonClicked", [this] { _Manager->OnPause(); });
    layout.Button("OnTurnOverButtonClicked", [this] { _Manager->OnTurnOver(); });
    layout.Button("OnCureButtonClicked", [this] { _Manager->OnCure(); });
    layout.Button("OnBackButtonClicked", [this] { _Manager->OnBack(); });
    layout.Button("OnMaxClicked", [this] { PlayTimeline("max"); });
    layout.Button("OnMinClicked", [this] { PlayTimeline("min"); });
    layout.Button("OnSkipClicked", this, &cBattleUI::OnSkipClicked);
}

void cBattleUI::OnLoaded()
{
    // Keeps the button of the current speed and takes the others out of the tree. With index 1,
    // the buttons at 0 and 2 go.
    for (const ButtonPtr& button : _SpeedButtons)
    {
        if (button != _SpeedButtons[_SpeedIndex])
            button->removeFromParent();
    }
    // The layout holds both AI buttons, so this also removes the superfluous one.
    SetIsAIOn(false);
}

void cBattleUI::ShowBattleControllableLayer(bool isShow)
{
    // Relies on the flag matching the layer, so the layer's visibility must not be changed
    // elsewhere.
    if (isShow == _IsControllableLayerShown)
        return;
    _ControllableLayer->setVisible(isShow);
    _IsControllableLayerShown = isShow;
}

void cBattleUI::ShowBattleFunctionLayer(bool isShow)
{
    _FunctionLayer->setVisible(isShow);
}

void cBattleUI::SetIsShowCharacterInfo(bool isShow, const std::shared_ptr<const cBattleCharacter>& character,
                                       const cCharacterInfoBox::IconPaths& buffs,
                                       const cCharacterInfoBox::IconPaths& debuffs)
{
    _CharacterInfoBox->setVisible(isShow);
    if (isShow && character)
        _CharacterInfoBox->UpdateInfo(character, buffs, debuffs, false);
}

void cBattleUI::SetIsAIOn(bool isOn)
{
    if (isOn)
        ReplaceButton(*_AIOffButton, *_AIOnButton);
    else
        ReplaceButton(*_AIOnButton, *_AIOffButton);
}

void cBattleUI::ExpandMenu()
{
    PlayTimeline("expand");
}

void cBattleUI::ShowSkipButton()
{
    _SkipButton->setTouchPriority(SKIP_TOUCH_PRIORITY);
    _BattleUILayer->setVisible(false);
    _SkipButton->setVisible(true);

    // The world position must be taken while the button still has its parent. If that parent lies
    // unscaled at (100, 50) and the button at (20, 10), it is placed at (120, 60) in the scene.
    const engine::Point place = _SkipButton->parent()->toWorld(_SkipButton->position());
    // The member keeps the button alive while it has no parent.
    _SkipButton->removeFromParent();
    _SkipButton->setPosition(place);
    engine::director().runningScene()->addChild(_SkipButton.get(), SKIP_Z_ORDER);
}

void cBattleUI::SetIsEnableAI(bool isEnabled)
{
    _AIOnButton->setEnabled(isEnabled);
    _AIOffButton->setEnabled(isEnabled);
}

void cBattleUI::SetIsEnableIAPCure(bool isEnabled)
{
    _CureButton->setEnabled(isEnabled);
}

void cBattleUI::SetIsShowBack(bool isShow)
{
    _BackButton->setVisible(isShow);
    // There is a step to take back exactly when the unit has moved.
    _MoveHint->setVisible(!isShow);
    _TargetHint->setVisible(isShow);
}

float cBattleUI::GetHintHeight() const
{
    // Takes the higher of the two hints although SetIsShowBack shows one at a time, so the
    // reserved height suits either.
    return std::max(cBattleMapManager::GetHeightAboveBottom(_MoveHint.get()),
                    cBattleMapManager::GetHeightAboveBottom(_TargetHint.get()));
}

void cBattleUI::OnAIButtonClicked()
{
    _Manager->OnAI();
    // Reads the setting back instead of flipping the button, so it shows what the battle manager
    // really holds.
    SetIsAIOn(_Manager->GetBattleSystem()->GetBattleManager()->GetIsAutoPlay());
}

void cBattleUI::OnSpeedButtonClicked()
{
    _Manager->OnSpeed();
    engine::ControlButton& shown = *_SpeedButtons[_SpeedIndex];
    // Runs 0, 1, 2 and then 0 again. The speed is not read back, so the scheduler has to step
    // through its speeds in the same order.
    _SpeedIndex = (_SpeedIndex + 1) % _SpeedButtons.size();
    ReplaceButton(shown, *_SpeedButtons[_SpeedIndex]);
}

void cBattleUI::OnSkipClicked()
{
    _Manager->OnSkip();
    _SkipButton->setVisible(false);
}

// Puts the replacement where the shown button was. The position can still be read after the
// removal, since the members own both buttons.
void cBattleUI::ReplaceButton(engine::ControlButton& shown, engine::ControlButton& replacement)
{
    shown.removeFromParent();
    // Stops actions left over from its last appearance before it gets its new place.
    replacement.stopAllActions();
    replacement.setPosition(shown.position());
    // On loading, the replacement is still in the tree and needs only the position. A button that
    // was taken out earlier is made visible and added again.
    if (replacement.parent())
        return;
    replacement.setVisible(true);
    _FunctionLayer->addChild(&replacement);
}
