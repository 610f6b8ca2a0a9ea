/*
 * Writes files of the same name into several folders and checks which one a read finds, by search
 * order first and resource root last.
 */
#include "Engine/Core/Files.h"

#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Files, SearchFoldersComeInOrderAndTheRootLast)
{
    const cTemporaryFolder root;
    root.Write("HD/a", "hd");
    root.Write("SD/a", "sd");
    root.Write("SD/b", "sd");
    root.Write("b", "root");
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    const std::string absolute = root.Write("c", std::string("\0c", 2));
    files::setResourceRoot(root.GetPath());
    // A folder may be named with or without its closing slash.
    files::setSearchPaths({"HD", "SD/"});

    EXPECT_EQ(files::read("a"), "hd");
    EXPECT_EQ(files::read("b"), "sd");
    EXPECT_EQ(files::read("c"), std::string("\0c", 2));
    EXPECT_EQ(files::find(absolute), absolute);
    EXPECT_EQ(files::read("absent"), std::nullopt);
    EXPECT_EQ(files::read("HD"), std::nullopt);
}
