#pragma once

#include "Engine/Core/Geometry.h"
#include "Library/QVLib/String.h"

// The device, reached through static methods of the Java side. A missing method does nothing and gives false or no
// text.

void ShowActivityCircle();
void HideActivityCircle();
void AppendLoadingView();
void RemoveLoadingView();
/// Draws the tap ripple at a position in pixels from the top-left corner.
void ShowTap(engine::Point pixel);
/// Ends the game as its player would, and the device closes its window.
void EndGame();

QVLib::cBasicString GetCacheDir();
QVLib::cBasicString GetVersion();
/// Has the device install the folder's files where they can be written, and returns that place.
QVLib::cBasicString SetUpDataPath(const QVLib::cBasicString& folder);
/// Where SetUpDataPath installs the folder, without installing it.
QVLib::cBasicString FindDataPath(const QVLib::cBasicString& folder);

bool isGooglePlayServicesAvailableJni();
void googleApiClientInitJni();
void googleApiClientConnectJni();
bool isGoogleApiConnectSuccessJni();
void openWebviewJni();
bool isOpenWebviewJni();

namespace Java_com_orbel_tarvo_GooglePlayServices
{

bool isGooglePlayServicesAvailable();
void googleApiClientInit();
void googleApiClientConnect();
bool isGoogleApiConnectSuccess();

}

namespace Java_com_orbel_tarvo_WebView
{

void openWebview();
bool isOpenWebview();

}

// This platform has no rating page, developer log, system alert or hardware address.
inline void GoRating() {}
inline void QVDebugInfo(bool, const char*, ...) {}
inline void ShowAlert(const QVLib::cBasicString&, int) {}
inline QVLib::cBasicString GetMacAddress()
{
    return {};
}
