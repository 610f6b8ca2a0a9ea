/*
 * Fills a product's display fields from the store's JSON and works out a numeric cost from the
 * price text.
 */
#include "Classes/GameSystem/Store/StoreProduct.h"

#include "Classes/GameSystem/Network/JsonObject.h"

namespace
{

constexpr char CURRENCY_CODE[] = "ZEM";
constexpr char NUMBER_CHARACTERS[] = ".0123456789";

}

void cGPStoreProduct::Update(const QVLib::cBasicString& details)
{
    _Details = details;
    const cJsonObject json(details);
    const auto title = json.GetString("title");
    const auto description = json.GetString("description");
    const auto price = json.GetString("price");

    // All or nothing: if one of the three is missing, all three are emptied and the cost is reset.
    _HasDisplayFields = title && description && price;
    SetTitle(_HasDisplayFields ? *title : "");
    SetDescription(_HasDisplayFields ? *description : "");
    SetPrice(_HasDisplayFields ? *price : "");
    if (_HasDisplayFields)
        return ReadCost();
    SetCost(0);
    SetCurrencyCode("");
}

void cGPStoreProduct::ReadCost()
{
    // The cost is read from the first digit or dot to the last, so "$4.99" gives 4.99.
    const std::size_t first = GetPrice().find_first_of(NUMBER_CHARACTERS);
    if (first == QVLib::cBasicString::npos)
        return;
    const std::size_t last = GetPrice().find_last_of(NUMBER_CHARACTERS);
    SetCost(static_cast<float>(QVLib::StringToDouble(GetPrice().substr(first, last - first + 1))));
    SetCurrencyCode(CURRENCY_CODE);
}
