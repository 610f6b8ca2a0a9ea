/*
 * Writes up to two condition texts into three labels and shows either the centre slot or the upper
 * and lower pair.
 */
#include "Classes/BattleSystem/ConditionLines.h"

#include "Classes/BattleSystem/BattleChecker/BattleChecker.h"
#include "Classes/Data/LanguageManager.h"
#include "Engine/Scene/Label.h"

void cConditionLines::Bind(cLayoutBinder& layout, const std::string& slotPrefix, const std::string& labelPattern)
{
    layout.Member(slotPrefix + "Center", _Slots[Center]);
    layout.Member(slotPrefix + "Up", _Slots[Up]);
    layout.Member(slotPrefix + "Down", _Slots[Down]);
    layout.Members(labelPattern, _Labels, 0);
}

void cConditionLines::Show(const QVLib::cVector<std::shared_ptr<cBattleChecker>>& conditions) const
{
    const auto write = [&](eLine line, std::size_t index) {
        // With no condition at this index, the label keeps the text it had.
        if (const auto* condition = conditions.at(index))
            _Labels[line]->setText(cLanguageManager::Instance()->GetBattlecheckerDesc((*condition)->GetDescKey()));
    };
    // The first condition goes to both the centre and the upper line; the slots' visibility below
    // decides which is seen. Conditions after the second are not shown.
    write(Center, 0);
    write(Up, 0);
    write(Down, 1);

    const bool hasTwo = conditions.size() >= 2;
    _Slots[Center]->setVisible(!hasTwo);
    _Slots[Up]->setVisible(hasTwo);
    _Slots[Down]->setVisible(hasTwo);
}
