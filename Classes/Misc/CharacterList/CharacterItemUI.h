#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

namespace engine
{
class Sprite;
}
class cBattleCharacter;
class cCharacter;
class cCharacterListCursor;

/// One character's entry in a list. Its owner tags it with the character's ID, which a click then reports.
class cCharacterItemUI : public cLayoutScreen<cCharacterItemUI>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterItemUI";

    static std::shared_ptr<cCharacterItemUI> Create(const std::shared_ptr<const cCharacter>& character);
    static std::shared_ptr<cCharacterItemUI> Create(const std::shared_ptr<const cBattleCharacter>& unit);

    void Select(bool isSelected);
    void SetIsDead(bool isDead);
    void SetIsEnableHighlight(bool isHighlighted);
    void SetIsOn(bool isOn);
    bool GetIsOn() const;

    void ShowNameLabel();
    void HideNameLabel();

    void RegisterClicked(std::function<void(int)> onClicked) { _OnClicked = std::move(onClicked); }

    void onEnter() override;

private:
    template <class Character>
    static std::shared_ptr<cCharacterItemUI> LoadShowing(const std::shared_ptr<const Character>& character);

    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnClicked();

    std::shared_ptr<engine::Layer> _IconSlot;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Sprite> _SelectBG;
    std::shared_ptr<engine::Sprite> _SelectIcon;
    std::function<void(int)> _OnClicked;
    // Both are made when they are first shown, which most entries of a long list never are.
    std::shared_ptr<cCharacterListCursor> _Cursor;
    std::shared_ptr<engine::ColorLayer> _DeadCover;
};

using cCharacterItemUILoader = cLayoutLoader<cCharacterItemUI>;
