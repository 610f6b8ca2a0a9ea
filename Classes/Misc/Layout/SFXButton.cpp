/*
 * Plays a sound when a button sends an event that has a sound key, then lets the base class send
 * the event. The loader takes the key from the layout's "Sound" property and sets it for
 * TouchUpInside.
 */
#include "Classes/Misc/Layout/SFXButton.h"

#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Library/QVLib/Singleton.h"

void cSFXButton::RegisterNodeLibrary(const NodeLibraryPtr& library)
{
    library->add("cSFXButton", std::make_unique<cSFXButtonLoader>());
}

void cSFXButton::SetSoundPath(engine::ControlEvent event, const QVLib::cBasicString& soundKey)
{
    _SoundKeys.insert(event, soundKey);
}

void cSFXButton::sendEvent(engine::ControlEvent event)
{
    // An event without a key stays silent but is still sent below.
    if (const auto* key = _SoundKeys.find(event))
        Sounds().PlaySFXByKey(*key);
    ControlButton::sendEvent(event);
}

bool cSFXButtonLoader::setProperty(engine::Node& node, const engine::CustomProperty& property) const
{
    if (property.name != "Sound")
        return false;
    // The cast is unchecked, so the node must be a cSFXButton.
    static_cast<cSFXButton&>(node).SetSoundPath(engine::ControlEvent::TouchUpInside, property.text);
    return true;
}
