/*
 * Calls static Java methods through JNI to picture the activity circle and the notice shown when
 * the help desk is opened, whose logged problem is then taken away.
 */
#include "Engine/Jni/Jni.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

const GalleryEntry activityCircle("device-activity-circle", [](Driver&) {
    engine::jni::callStatic<void>("com/orbel/tarvo/ZEMHelper", "showActivityCircle");
});

const GalleryEntry noHelpDesk("device-no-help-desk", [](Driver& driver) {
    engine::jni::callStatic<void>("com/orbel/tarvo/Main", "openZendeskWebView");
    driver.waitForText("no help desk");
    // The engine logs every message box as an error.
    driver.takeProblems();
});

}

}
