/*
 * Connects the engine's life cycle events to the game. At launch it picks the image set and frame
 * rate, installs the message boxes and starts the game system. Going to the background saves what
 * is pending, then stops animation, music and the analyzer session; coming back restarts them and
 * tells the listeners.
 */
#include "Classes/GameSystem/ApplicationDelegate.h"

#include "Classes/Data/Data.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/Misc/DialogBox/MessageBoxFace.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"

namespace
{

/// The images of one size, and the design area that they are drawn for.
struct sResourceSet
{
    const char* Folder;
    // Image pixels per design unit relative to the SD set: HD doubles both the scale and the
    // design area, 568 by 384 becoming 1136 by 768.
    float Scale;
    engine::Size DesignSize;
};

constexpr sResourceSet HD{"HD", 2.0f, {1136, 768}};
constexpr sResourceSet SD{"SD", 1.0f, {568, 384}};
constexpr float HD_FRAME_HEIGHT = 720;
constexpr float FRAME_INTERVAL = 1.0f / 60;

void ChooseResources(engine::Director& director)
{
    // The limit itself counts as HD: a frame 720 high gets HD, one of 719 gets SD.
    const sResourceSet& resources = director.view().frameSize().height >= HD_FRAME_HEIGHT ? HD : SD;
    director.setResourceScale(resources.Scale);
    director.view().setDesignSize(resources.DesignSize);
    engine::files::setSearchPaths({resources.Folder});
}

/// What a failed save left waiting, tried once more before the game may end.
void SaveWhatWaits()
{
    // IsSetUp is asked first, so a game stopped before its data is ready attempts no save.
    if (const auto data = QVLib::cSingleton<cData>::Instance(); data->IsSetUp() && data->HasFailed())
        data->SaveWaiting();
}

}

cApplicationDelegate::~cApplicationDelegate()
{
    engine::Audio::instance().shutDown();
}

bool cApplicationDelegate::didFinishLaunching()
{
    engine::Director& director = engine::director();
    ChooseResources(director);
    director.setFrameInterval(FRAME_INTERVAL);
    GetAnalyzer()->SetUp();
    cMessageBoxFace::Install();
    // An empty scene is in place before the game system runs, and the resources were chosen before
    // either.
    director.replaceScene(engine::make<engine::Scene>());
    QVLib::cSingleton<cGameSystem>::Instance()->Run();
    return true;
}

void cApplicationDelegate::didEnterBackground()
{
    // A phone may end the game at any time in the background.
    SaveWhatWaits();
    engine::director().stopAnimation();
    engine::Audio::instance().pauseMusic();
    GetAnalyzer()->Logout();
}

void cApplicationDelegate::tickInBackground(float seconds)
{
    QVLib::cSingleton<cGameSystem>::Instance()->TickInBackground(seconds);
}

void cApplicationDelegate::willTerminate()
{
    SaveWhatWaits();
}

void cApplicationDelegate::willEnterForeground()
{
    // Without data that is set up there is no login, though the rest of the game still resumes.
    if (QVLib::cSingleton<cData>::Instance()->IsSetUp())
        GetAnalyzer()->Login();
    engine::director().startAnimation();
    engine::Audio::instance().resumeMusic();
    // Dispatched last, so that handlers find animation and music already restarted.
    QVLib::cEventDispatcherCenter::Instance()->Dispatch<sWillEnterForegroundEvent>(*this);
}
