#pragma once

#include "Classes/Misc/Layout/NodeLoaderLibrary.h"
#include "Engine/Widget/ControlButton.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

/// A button that plays a sound before its handlers run.
class cSFXButton : public engine::ControlButton
{
public:
    static void RegisterNodeLibrary(const NodeLibraryPtr& library);

    /// An event keeps the first key that it is given.
    void SetSoundPath(engine::ControlEvent event, const QVLib::cBasicString& soundKey);

    void sendEvent(engine::ControlEvent event) override;

private:
    QVLib::cHashMap<engine::ControlEvent, QVLib::cBasicString> _SoundKeys;
};

/// Gives a sound button the key of its layout's "Sound" property.
class cSFXButtonLoader : public cLayoutLoader<cSFXButton>
{
public:
    bool setProperty(engine::Node& node, const engine::CustomProperty& property) const override;
};
