#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The card at a recruit's feet, with the class, the rank and the name.
class cTavernCharacterInfo : public cLayoutScreen<cTavernCharacterInfo>
{
public:
    static constexpr auto CLASS_NAME = "cTavernCharacterInfo";

    static std::shared_ptr<cTavernCharacterInfo> Create(unsigned characterID);

    /// An unknown character leaves the card empty.
    void SetUp(unsigned characterID);

private:
    void Bind(cLayoutBinder& layout) override;

    std::shared_ptr<engine::Layer> _ClassIconSlot;
    std::shared_ptr<engine::Layer> _RankIconSlot;
    std::shared_ptr<engine::Label> _NameLabel;
};

using cTavernCharacterInfoLoader = cLayoutLoader<cTavernCharacterInfo>;
