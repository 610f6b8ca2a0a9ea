/*
 * Writes a test's layout text to a file, reads it back as nodes and hangs them in the running
 * scene.
 */
#include "Tests/Support/LayoutTest.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

std::string cLayoutTest::WriteLayout(const std::string& body)
{
    // Each call gets a new number, so earlier files are not overwritten.
    return _Layouts.Write("Layout" + std::to_string(++_LayoutCount) + ".xml", "<layout>" + body + "</layout>");
}

std::shared_ptr<engine::Node> cLayoutTest::ShowLayout(const std::string& body)
{
    const auto root = ReadLayoutFile(WriteLayout(body), CreateNodeLoaderLibrary());
    if (root)
        engine::director().runningScene()->addChild(root.get());
    return root;
}
