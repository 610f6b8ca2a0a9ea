/*
 * Shows the growth curve held by cEquationCenter as text and writes it back on request. The
 * constructor only builds the rows and the menu; onEnter fills the fields from the curve, and
 * OnRenew parses them into it. Both go through Curve, which returns a reference, so a write
 * changes the shared curve itself.
 */
#include "Classes/Console/EquationConsole.h"

#include "Classes/Data/EquationCenter.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Library/Extension/EngineObject.h"
#include "Library/QVLib/Format.h"
#include "Library/QVLib/Singleton.h"

namespace
{

constexpr engine::Point FIRST_FIELD{100, 280};
constexpr float ROW_HEIGHT = 20;
constexpr float MENU_FONT_SIZE = 20;
constexpr engine::Point MENU_INSET{50, 40};
constexpr const char* TIER_CAPTIONS[] = {"WP s1 lv:", "WP s2 lv:", "WP s3 lv:", "WP s4 lv:", "WP s5 lv:"};

sGrowthCurve& Curve()
{
    return QVLib::cSingleton<cEquationCenter>::Instance()->GetGrowthCurve();
}

}

std::shared_ptr<cEquationConsole> cEquationConsole::create()
{
    return MakeEngineObject<cEquationConsole>();
}

cEquationConsole::cEquationConsole()
{
    SetUpInputField();
    SetUpMenu();
}

// Refills the fields on each entry, so text typed earlier but not applied with "Renew" is replaced
// by the values in force.
void cEquationConsole::onEnter()
{
    cConsoleBase::onEnter();
    // "%f" keeps six decimals, and OnRenew reads this text back: a value of 0.12345678 is shown as
    // 0.123457 and becomes that on "Renew", even if the field was not touched.
    _BaseField->setInput(QVLib::MakeFormatString("%f", Curve().baseValue));
    _GrowthField->setInput(QVLib::MakeFormatString("%f", Curve().growth));
    _HighRankGrowthField->setInput(QVLib::MakeFormatString("%f", Curve().highRankGrowth));
    for (std::size_t tier = 0; tier < _TierFields.size(); ++tier)
        _TierFields[tier]->setInput(QVLib::ToString(Curve().weaponTierBounds[tier]));
}

void cEquationConsole::SetUpInputField()
{
    // The fields stand so near their captions that, centred on their places, they would cover the longer ones on
    // the small screen.
    auto nextRow = [this, row = 0.0f](const std::string& caption) mutable {
        // The counter lives in the closure and goes up with each call. At a scale of 1 the first
        // row lies at y = 280, the second at 260 and the eighth at 140.
        auto field = AddRow(caption, (FIRST_FIELD - engine::Point{0, ROW_HEIGHT * row++}) * Scale());
        StartAtPlace(*field);
        return field;
    };
    // The order of these calls is the order of the rows on the page.
    _BaseField = nextRow("Attr Base:");
    _GrowthField = nextRow("Attr Factor 1:");
    _HighRankGrowthField = nextRow("Attr Factor 2:");
    // A caption added without a field, or the reverse, stops the build instead of letting the loop
    // run past the shorter array.
    static_assert(std::size(TIER_CAPTIONS) == std::tuple_size_v<decltype(_TierFields)>);
    for (std::size_t tier = 0; tier < _TierFields.size(); ++tier)
        _TierFields[tier] = nextRow(TIER_CAPTIONS[tier]);
}

void cEquationConsole::SetUpMenu()
{
    AddMenu(FromLowerRight(MENU_INSET), MENU_FONT_SIZE,
            {{"Renew", [this] { OnRenew(); }}, {"Close", [this] { Close(); }}});
}

void cEquationConsole::OnRenew()
{
    Curve().baseValue = QVLib::StringToFloat(_BaseField->input());
    Curve().growth = QVLib::StringToFloat(_GrowthField->input());
    Curve().highRankGrowth = QVLib::StringToFloat(_HighRankGrowthField->input());
    for (std::size_t tier = 0; tier < _TierFields.size(); ++tier)
        Curve().weaponTierBounds[tier] = QVLib::StringToInt(_TierFields[tier]->input());
}
