/*
 * Feeds the fuzz targets their own seeds, shortened seeds, and XML nested 100,000 levels deep. A
 * target returns whether it accepts its input; whole seeds must be accepted and the deep XML
 * refused.
 */
#include "Tools/Fuzz/Targets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

TEST(FuzzTargets, AcceptTheirSeedsAndSurviveEveryTruncationOfThem)
{
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    for (const auto& [name, target] : fuzz::targets())
    {
        for (const auto& file : std::filesystem::directory_iterator(fuzz::seedFolder(name)))
        {
            const std::string seed = engine::files::read(file.path().string()).value();
            EXPECT_TRUE(target(seed)) << file;
            // A seed of three bytes is tried at lengths 0, 1 and 2. The answer is ignored, since a
            // shortened seed may still be valid; what counts is that the target returns.
            for (std::size_t length = 0; length < seed.size(); ++length)
                target(seed.substr(0, length));
        }
    }
}

TEST(FuzzTargets, RefuseXmlThatIsNestedDeeplyEnoughToExhaustTheStack)
{
    constexpr int levels = 100'000;
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    // All but the first only seem to close what they open.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!-- > </a> -->", "<a><![CDATA[></a>]]>", "<a><?b ></a>?>",
                              "<a><!DOCTYPE [></a>]>", "<a='>"})
    {
        std::string xml;
        // The slash inside the quoted value and the closing tags inside the comment or CDATA close
        // nothing, so the real depth still grows with each repeat. A depth count that took them as
        // closing would stay near zero.
        for (int count = 0; count < levels; ++count)
            xml += level;
        for (const char* reader : {"animation", "database-header", "layout", "map"})
            EXPECT_FALSE(fuzz::targets().at(reader)(xml)) << reader << ": " << level;
    }
}
