/*
 * Sends product updates and purchases to the store and prints what comes back. A purchase first
 * installs three handlers through SetCallback, one for each way it can end, and whichever answers
 * first removes all three through ResetCallback. The handlers capture nothing, so an answer that
 * arrives after the page has closed still prints.
 */
#include "Classes/Console/IAPConsole.h"

#include "Classes/GameSystem/Store/Store.h"
#include "Library/Extension/EngineObject.h"
#include "Library/QVLib/Format.h"

#include <cstdio>

using QVLib::cBasicString;

namespace
{

constexpr int PACK_COUNT = 6;
constexpr float MENU_FONT_SIZE = 20;
constexpr std::size_t SEPARATOR_LENGTH = 51;

// Formats first and then writes the finished text with fputs, so a percent sign inside a product's
// title is printed as it is. No line break is added; the format has to bring its own.
template <class... Values>
void Print(const char* format, const Values&... values)
{
    std::fputs(QVLib::MakeFormatString(format, values...).c_str(), stdout);
}

void PrintProducts(bool succeeded)
{
    if (!succeeded)
        return Print("Fail to update store product.\n");
    Print("%s\n", cBasicString(SEPARATOR_LENGTH, '-'));
    for (const auto& product : GetStore()->GetStoreProduct())
    {
        Print("  id:%s a:%d t:%s d:%s p:%s\n", product->GetProductID(), product->GetAmount(), product->GetTitle(),
              product->GetDescription(), product->GetPrice());
    }
}

}

std::shared_ptr<cIAPConsole> cIAPConsole::create()
{
    return MakeEngineObject<cIAPConsole>();
}

cIAPConsole::cIAPConsole()
{
    SetUpMenu();
}

void cIAPConsole::SetUpMenu()
{
    std::vector<sItem> items = {{"Update product", OnUpdate}};
    // The pack number is captured by value, so each item keeps its own, from 1 to 6; a reference
    // would point to a loop variable that no longer exists at the click.
    for (int pack = 1; pack <= PACK_COUNT; ++pack)
        items.push_back({QVLib::MakeFormatString("Buy Money %d", pack), [pack] { OnMoney(pack); }});
    items.push_back({"Close", [this] { Close(); }});
    AddMenu(contentSize().centre(), MENU_FONT_SIZE, items);
}

void cIAPConsole::OnUpdate()
{
    Print("Updating products.\n");
    GetStore()->UpdateProduct(PrintProducts);
}

void cIAPConsole::OnMoney(int pack)
{
    Print("Buying money %d.\n", pack);
    // Set before the purchase starts, so that an answer given during the call to Purchase is not
    // lost.
    SetCallback();
    GetStore()->Purchase(QVLib::MakeFormatString("com.orbel.tarvo.money%d", pack));
}

void cIAPConsole::SetCallback()
{
    const auto store = GetStore();
    store->SetTransactionCompleted(
        [](bool paid, const cBasicString& productID, const cBasicString& transactionID, bool, bool) {
            // Completed does not mean paid: the flag tells the two apart, and both cases end the
            // purchase.
            if (paid)
                Print("Bought %s with TID (%s).\n", productID, transactionID);
            else
                Print("Fail to buy %s.\n", productID);
            // Comes last because it clears the very handler that is running; the strings have been
            // printed by then.
            ResetCallback();
        });
    store->SetTransactionCancelled([] {
        Print("Cancelled.\n");
        ResetCallback();
    });
    store->SetTransactionFailed([](const cBasicString& message) {
        Print("Store error (%s).\n", message);
        ResetCallback();
    });
}

void cIAPConsole::ResetCallback()
{
    const auto store = GetStore();
    store->SetTransactionCompleted(nullptr);
    store->SetTransactionCancelled(nullptr);
    store->SetTransactionFailed(nullptr);
}
