/*
 * Shows the credits and adds a contact button in code, which opens a web view when pressed. Create
 * loads the layout first and then runs init, which needs the loaded screen to attach the button
 * to.
 */
#include "Classes/MainMenuSystem/Setting/CreditUI.h"

#include "Classes/GameSystem/Platform/Platform.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Menu.h"

namespace
{

constexpr char CONTACT_IMAGE[] = "UI/CCB/contect_us.png";
constexpr float CONTACT_SCALE = 2.0f;
/// From the right edge, in widths of the unscaled picture.
constexpr float CONTACT_INDENT = 5;
constexpr int CONTACT_Z = 1;

}

std::shared_ptr<cCreditUI> cCreditUI::Create()
{
    auto credits = Load();
    if (credits)
        credits->init();
    return credits;
}

void cCreditUI::Bind(cLayoutBinder& layout)
{
    layout.Button("OnCloseButtonClicked", [this] { Close(); });
}

bool cCreditUI::init()
{
    engine::Sprite* picture = engine::Sprite::load(CONTACT_IMAGE);
    // Without the picture the credits still open, just with no contact button.
    if (!picture)
        return true;
    picture->setScale(CONTACT_SCALE);
    const auto button = MakeEngineObject<engine::MenuItem>(picture, std::bind_front(&cCreditUI::menuCallback, this));

    const engine::Size visible = engine::director().visibleSize();
    const auto menu = MakeEngineObject<engine::Menu>();
    menu->addChild(button.get());
    // The indent counts unscaled widths although the picture is drawn at twice its size: on a view
    // 960 wide, a picture 40 wide puts the menu at 960 - 5 * 40 = 760.
    menu->setPosition({visible.width - CONTACT_INDENT * picture->contentSize().width, visible.height});
    addChild(menu.get(), CONTACT_Z);
    return true;
}

void cCreditUI::menuCallback(engine::Node&)
{
    Java_com_orbel_tarvo_WebView::openWebview();
}
