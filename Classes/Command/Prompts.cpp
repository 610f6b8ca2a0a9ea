#include "Classes/Command/Prompts.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Misc/DialogBox/DialogBox.h"

void PushAlert(const QVLib::cBasicString& message)
{
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(message, eDialogBoxButtonType::OK, [] { return true; }));
}

void PushConfirmation(const QVLib::cBasicString& question, std::function<void()> onConfirmed)
{
    const auto confirm = [onConfirmed = std::move(onConfirmed)] {
        onConfirmed();
        return true;
    };
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(question, eDialogBoxButtonType::OK, confirm,
                                                      eDialogBoxButtonType::Cancel, [] { return true; }));
}
