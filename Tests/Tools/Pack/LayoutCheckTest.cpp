/*
 * Checks that CheckLayouts reports names in layouts that nothing provides: images, texts, layout
 * files, pieces and typefaces. Sources and finished resources lie in two separate folders, as
 * images are looked up among the resources and the rest among the sources.
 */
#include "Tools/Pack/LayoutCheck.h"

#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::EndsWith;

TEST(LayoutCheck, RefusesWhatALayoutNamesButTheGameLacks)
{
    const cTemporaryFolder content;
    const cTemporaryFolder resources;
    // Empty, because it is enough that the picture exists; layouts name it without the HD folder.
    resources.Write("HD/UI/icon.png", "");
    content.Write("Text/en/All.csv", "Key,Text\nHELLO,Hello");
    // Defines the piece Icon, which other layouts can then use as an element.
    content.Write("Layouts/Theme.xml", "<layout><piece name='Icon'><sprite image='UI/icon.png'/></piece></layout>");
    content.Write("Layouts/pub/Good.xml", "<layout><Icon><label text='HELLO' font='Lato-Black'/></Icon></layout>");
    content.Write("Layouts/Nesting.xml", "<layout><node><nest file='pub/Good.ccib'/></node></layout>");
    content.Write("Layouts/A.xml", "<layout><node>\n<Icon image='UI/none.png'/></node></layout>");
    content.Write("Layouts/B.xml", "<layout><label text='BYE'/></layout>");
    content.Write("Layouts/C.xml", "<layout><node><nest file='UI/CCB/Good.ccbi'/></node></layout>");
    content.Write("Layouts/D.xml", "<layout><Icn/></layout>");
    // A literal needs no text key, so just the typeface is reported.
    content.Write("Layouts/E.xml", "<layout><label literal='Hi' font='Comic'/></layout>");

    // ElementsAre allows no further error, so Theme.xml and Good.xml must pass without one.
    EXPECT_THAT(Pack::CheckLayouts(content.GetPath(), resources.GetPath()),
                testing::ElementsAre(EndsWith("A.xml:2: missing image \"UI/none.png\""),
                                     EndsWith("B.xml:1: missing text \"BYE\""),
                                     EndsWith("C.xml:1: missing layout file \"UI/CCB/Good.ccbi\""),
                                     EndsWith("D.xml:1: unknown element or piece <Icn>"),
                                     EndsWith("E.xml:1: a typeface that the game does not check: \"Comic\"")));
}
