#pragma once

#include "Classes/Misc/Layout/LayoutBinder.h"
#include "Library/QVLib/Containers.h"

namespace engine
{
class Label;
}

class cBattleChecker;

/// The place on a screen for a battle's win or lose conditions: one centred line, or the first two.
class cConditionLines
{
public:
    /// The slots' members are the prefix and "Center", "Up" or "Down"; the labels are numbered from 0 in that order.
    void Bind(cLayoutBinder& layout, const std::string& slotPrefix, const std::string& labelPattern);
    void Show(const QVLib::cVector<std::shared_ptr<cBattleChecker>>& conditions) const;

private:
    enum eLine
    {
        Center,
        Up,
        Down,
        LineCount
    };

    std::array<std::shared_ptr<engine::Node>, LineCount> _Slots;
    std::array<std::shared_ptr<engine::Label>, LineCount> _Labels;
};
