/*
 * Makes the box together with the command and shows it when the command's turn comes.
 */
#include "Classes/Command/ConversationBoxCommand.h"

#include "Classes/Misc/ConversationBox/ConversationBox.h"

// The box has to receive onEnded before the move empties it. This holds because _Box is declared
// ahead of _OnEnded, and members are initialised in the order of declaration.
cConversationBoxCommand::cConversationBoxCommand(const QVLib::cBasicString& portrait, const QVLib::cBasicString& name,
                                                 const QVLib::cBasicString& text, std::function<void()> onEnded,
                                                 eConversationDirection direction)
    : _Box(cConversationBox::Create(portrait, name, text, onEnded, direction)), _OnEnded(std::move(onEnded))
{
}

void cConversationBoxCommand::Excute()
{
    if (_Box)
        _Box->Show();
    else if (_OnEnded)
        _OnEnded();
}
