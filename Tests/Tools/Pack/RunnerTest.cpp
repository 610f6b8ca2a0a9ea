/*
 * Runs the pack runner again and again over one temporary folder and checks which outputs it
 * redoes, removes or keeps, and which sources it refuses. Pack builds a new plan and a new runner
 * for each run, so a test hands on nothing but the folder and the recipe. The order of writes and
 * runs within a test therefore matters: each count is relative to the run before it.
 */
#include "Tools/Pack/Runner.h"

#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Pack;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// Runs a kind that copies in/NAME.* to out/NAME, and refuses the text "bad" after it has written.
class PackRunner : public testing::Test
{
protected:
    sReport Pack(const std::string& recipe = "recipe")
    {
        cPlan plan(_Folder.GetPath());
        plan.AddForEachFile("in", {}, [](const Path& source, const Path& name, const cOutputs& outputs) {
            // Written before the refusal, so that a runner which let a refused job's output
            // through would overwrite the old one and be caught.
            outputs.Write(name.stem(), ReadFile(source));
            if (ReadFile(source) == "bad")
            {
                throw cContentError(source, 1, "is bad");
            }
        });
        cRunner runner(_Folder.PathOf("out"));
        runner.Add("Copies", plan.GetJobs(), recipe);
        return runner.Run();
    }

    cTemporaryFolder _Folder;
};

}

TEST_F(PackRunner, RedoesOnlyWhatChanged)
{
    _Folder.Write("in/a.txt", "1");
    _Folder.Write("in/b.txt", "2");
    EXPECT_EQ(Pack().redoneCount, 2u);

    // The same text written again must not count as a change.
    _Folder.Write("in/a.txt", "1");
    EXPECT_EQ(Pack().redoneCount, 0u);

    _Folder.Write("in/a.txt", "3");
    EXPECT_EQ(Pack().redoneCount, 1u);
    EXPECT_EQ(_Folder.Read("out/a"), "3");

    // A missing output is redone although its source stayed the same; a new recipe then redoes
    // both.
    std::filesystem::remove(_Folder.PathOf("out/b"));
    EXPECT_EQ(Pack().redoneCount, 1u);
    EXPECT_EQ(Pack("new recipe").redoneCount, 2u);
}

TEST_F(PackRunner, RemovesOnlyItsOwnOutputsWhenTheirSourcesGo)
{
    _Folder.Write("in/a.txt", "1");
    _Folder.Write("out/foreign", "");
    Pack();
    std::filesystem::rename(_Folder.PathOf("in/a.txt"), _Folder.PathOf("in/b.txt"));
    Pack();
    EXPECT_THAT(FindFiles(_Folder.PathOf("out")), ElementsAre(_Folder.PathOf("out/b"), _Folder.PathOf("out/foreign")));
}

TEST_F(PackRunner, ARefusedSourceKeepsItsOldOutputAndIsRefusedAgain)
{
    _Folder.Write("in/a.txt", "good");
    Pack();
    _Folder.Write("in/a.txt", "bad");
    _Folder.Write("in/b.txt", "fine");

    EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr("a.txt:1: is bad")));
    // Nothing changed since the last run, yet the refusal must be reported again rather than
    // forgotten.
    EXPECT_EQ(Pack().errors.size(), 1u);
    EXPECT_EQ(_Folder.Read("out/a"), "good");
    EXPECT_EQ(_Folder.Read("out/b"), "fine");
}

TEST_F(PackRunner, TwoSourcesOfOneOutputAreRefusedUntilOneGoes)
{
    _Folder.Write("in/a.one", "1");
    Pack();
    // Both stems are "a", so both sources claim out/a.
    _Folder.Write("in/a.two", "2");
    EXPECT_THAT(Pack().errors, ElementsAre(HasSubstr("made by both")));

    std::filesystem::remove(_Folder.PathOf("in/a.two"));
    EXPECT_TRUE(Pack().errors.empty());
    EXPECT_EQ(_Folder.Read("out/a"), "1");
}
