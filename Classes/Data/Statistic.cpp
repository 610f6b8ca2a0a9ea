/*
 * Binds the counter rows to their table and changes a counter's value directly in its row.
 */
#include "Classes/Data/Statistic.h"

sStatisticSOMapper::sStatisticSOMapper()
    : sStorageObjectMapper("`data`.`statistic`", {Text("Key"), Integer("Value"), Integer("IsPersistent")})
{
}

void cStatistic::AddValue(unsigned amount)
{
    _Row->SetValue(static_cast<int>(GetValue() + amount));
}

void cStatistic::Reset()
{
    if (!GetIsPersistent())
        _Row->SetValue(0);
}
