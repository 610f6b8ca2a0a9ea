/*
 * Looks up by name what a screen has bound: Assign() runs the setter stored for a member, and
 * FindHandler() gives the function stored for a button. A name that was not bound gives false or
 * nullptr.
 */
#include "Classes/Misc/Layout/LayoutBinder.h"

#include "Engine/Scene/MessageBox.h"
#include "Library/QVLib/Format.h"

void cLayoutBinder::Buttons(const std::string& pattern, int count, int firstNumber,
                            const std::function<void(int)>& handler)
{
    // Names count from firstNumber but the handler counts from 0: with firstNumber 3 and count 2,
    // the numbers 3 and 4 pass 0 and 1.
    for (int index = 0; index < count; ++index)
        Button(Numbered(pattern, firstNumber + index), [handler, index] { handler(index); });
}

bool cLayoutBinder::Assign(const std::string& name, engine::Node& node) const
{
    const auto member = _Members.find(name);
    if (member == _Members.end())
        return false;
    member->second(node);
    // True even for a node of the wrong kind, which the setter itself reports.
    return true;
}

engine::ControlHandler cLayoutBinder::FindHandler(const std::string& selector) const
{
    const auto handler = _Handlers.find(selector);
    return handler == _Handlers.end() ? nullptr : handler->second;
}

std::string cLayoutBinder::Numbered(const std::string& pattern, int number)
{
    return QVLib::MakeFormatString(pattern, number);
}

void cLayoutBinder::ReportWrongKind(const sCallSite& site)
{
    engine::showMessageBox("Assert error",
                           QVLib::MakeFormatString("%s function:%s line:%d", site.File, site.Function, site.Line));
}
