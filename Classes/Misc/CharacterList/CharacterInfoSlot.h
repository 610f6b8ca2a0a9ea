#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

namespace engine
{
class Sprite;
}

/// A clickable row with the icon, name and level of one skill or weapon.
class cCharacterInfoSlot : public cLayoutScreen<cCharacterInfoSlot>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterInfoSlot";

    /// An empty sprite, or a path without an image, empties the slot.
    void SetLeftIcon(const std::shared_ptr<engine::Sprite>& icon);
    void SetLeftIcon(const QVLib::cBasicString& path);
    void SetLeftLabelString(const QVLib::cBasicString& text);
    /// Shows "--" below 1.
    void SetLevel(int level);

    void RegisterClicked(std::function<void()> onClicked) { _OnClicked = std::move(onClicked); }

private:
    void Bind(cLayoutBinder& layout) override;
    void OnClicked();

    std::shared_ptr<engine::Layer> _LeftIconSlot;
    std::shared_ptr<engine::Label> _LeftLabel;
    std::shared_ptr<engine::Label> _LevelLabel;
    std::function<void()> _OnClicked;
};

using cCharacterInfoSlotLoader = cLayoutLoader<cCharacterInfoSlot>;
