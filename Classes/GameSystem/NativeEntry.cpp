/*
 * Takes the calls that Java makes into the native library: loading it stores the Java VM, and the
 * renderer's first surface launches the game.
 */
#include "Classes/GameSystem/ApplicationDelegate.h"
#include "Engine/Jni/Jni.h"
#include "Engine/Scene/View.h"
#include "Generated/Settings.h"
#include "Library/QVLib/ByteArray.h"

namespace
{

void SwitchDecipheringOn()
{
    QVLib::cByteArray key;
    key.AssignData(Settings::ContentKey, Settings::ContentKeyLength, /*decrypt=*/false);
    QVLib::cByteArray::SetAutoCrypto(QVLib::eByteArrayCrypto::AES);
    QVLib::cByteArray::SetAutoKey(key);
}

void RendererNativeInit(int width, int height)
{
    engine::Director& director = engine::director();
    // A surface that was lost and made again must not restart the game.
    if (director.application())
        return;

    director.view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    // Comes before the launch, so that the cipher and key are already set when the application
    // starts to load its data.
    SwitchDecipheringOn();
    director.launch(std::make_unique<cApplicationDelegate>());
}

}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::jni::setJavaVm(vm);
    // The JNI version that this library needs; the VM refuses to load a library that returns one
    // it does not know.
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeInit(JNIEnv*, jobject, jint width, jint height)
{
    RendererNativeInit(width, height);
}
