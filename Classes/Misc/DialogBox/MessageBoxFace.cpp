#include "Classes/Misc/DialogBox/MessageBoxFace.h"

#include "Classes/Data/LanguageManager.h"
#include "Engine/Scene/MessageBox.h"
#include "Library/QVLib/Singleton.h"

namespace
{

constexpr auto ERROR_FILE = "UI/CCB/ErrorBoxFace.ccbi";

}

void cMessageBoxFace::Install()
{
    engine::setMessageBoxFace(Make);
}

engine::Node* cMessageBoxFace::Make(const std::string& title, const std::string& text, bool isError)
{
    // Until the texts are read, its button would show a raw key; and a box that its own file reports, such as a
    // member of the wrong kind, must not ask for another.
    static bool isMaking = false;
    if (isMaking || QVLib::cSingleton<cLanguageManager>::Instance()->GetTextMap().empty())
        return nullptr;
    isMaking = true;
    const std::shared_ptr<cMessageBoxFace> face = isError ? Load(ERROR_FILE) : Load();
    isMaking = false;
    return face && face->Fill(title, text) ? face.get() : nullptr;
}

void cMessageBoxFace::Bind(cLayoutBinder& layout)
{
    layout.Member("_Ornament", _Ornament);
    layout.Member("_Title", _Title);
    layout.Member("_TitleLabel", _TitleLabel);
    layout.Member("_TextLabel", _TextLabel);
}

bool cMessageBoxFace::Fill(const std::string& title, const std::string& text)
{
    if (!_Ornament || !_Title || !_TitleLabel || !_TextLabel)
        return false;
    // A title takes the ribbon; without one the box has the dialogs' ornament in its place.
    _Ornament->setVisible(title.empty());
    _Title->setVisible(!title.empty());
    _TitleLabel->setText(title);
    _TextLabel->setText(text);
    return true;
}
