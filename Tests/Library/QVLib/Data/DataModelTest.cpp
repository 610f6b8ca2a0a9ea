/*
 * Checks the record layer over two keyed SQLite files, the game's database and a save attached to
 * it as the schema "data". Records are created and changed in memory, reach the files with a
 * commit, and are judged after reopening both files. Comparing the raw bytes of the files shows
 * whether anything was written at all. A second connection holding a read transaction serves to
 * make commits fail. Reopening ends the records of the earlier session, so tests fetch new ones
 * afterwards.
 */
#include "Library/QVLib/Data/DataModel.h"

#include "Library/QVLib/Data/Record.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace QVLib;
using namespace QVLib::QVData;
using testing::ElementsAre;

namespace
{

constexpr char PassPhrase[] = "it's a secret";

/// Maps the table of the save that these tests write.
struct sItemSOMapper : sStorageObjectMapper
{
    // The names and types must agree with the CREATE TABLE text in Model and with the columns of
    // cItemSO.
    sItemSOMapper() : sStorageObjectMapper("`data`.`item`", {Text("Name"), Integer("Count"), Real("Weight")}) {}
};

/// A row of that table.
class cItemSO : public cRecord<sItemSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(cBasicString, Name);
    QV_COLUMN(std::int64_t, Count);
    QV_COLUMN(float, Weight);

    // Count is an amount: a change committed alone is added to the saved value as a difference
    // instead of replacing it.
    bool IsAmount(const cBasicString& column) const override { return column == "Count"; }

    /// A count, as a purse, cannot be taken below nothing.
    bool TakeChange(const cBasicString& column, const sDataValue& before, const sDataValue& after) override
    {
        const auto* from = std::get_if<std::int64_t>(&before);
        const auto* to = std::get_if<std::int64_t>(&after);
        if (column == "Count" && from && to && GetCount() + *to - *from < 0)
            return false;
        return cRecord::TakeChange(column, before, after);
    }
};

// Builds the description of one table and its upgrades. The ### holds the place of the schema's
// name. The CHECK is written with &gt; because it is plain XML text, whereas the upgrades are in
// CDATA and can be given as they are. That CHECK is what lets a test provoke a failing commit with
// a negative Count.
std::string Model(const std::string& table, const std::vector<std::string>& upgrades = {})
{
    std::string xml = "<Model><Table name='" + table + "'>CREATE TABLE ###." + table +
                      " (UID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Ready INTEGER NOT NULL DEFAULT 0,"
                      " Name TEXT DEFAULT 'new', Count INTEGER DEFAULT 1 CHECK (Count &gt;= 0), Weight REAL)"
                      "</Table><Versions>";
    for (const std::string& upgrade : upgrades)
    {
        xml += "<Version><![CDATA[" + upgrade + "]]></Version>";
    }
    return xml + "</Versions></Model>";
}

std::string Header(const std::string& models)
{
    return "<Models>" + models + "</Models>";
}

/// A keyed game database with a save attached to it, in a temporary folder.
class DataModel : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Reopen()); }

    // Shuts the model down before replacing the save's header, so that nothing of the old session
    // is open. The save is attached only if the game's database opened, and either failure makes
    // the result false. The check is passed on to the attaching, where it can refuse an upgrade.
    bool Reopen(const std::string& saveHeader = Header(Model("item")), const char* passPhrase = PassPhrase,
                const UpgradeCheck& check = {})
    {
        _Model.Shutdown();
        _Folder.Write("data.info", saveHeader);
        return _Model.SetUp(_Folder.GetPath().string(), "game", Header(Model("rule")), passPhrase) &&
               _Model.AttachDataModel("data", "", check);
    }

    bool SaveAll() { return _Model.CommitEverything(); }

    // The record exists in memory and has its UID, but no row is in the file until a commit.
    std::shared_ptr<cItemSO> Create(const char* name)
    {
        const auto item = _Model.CreateStorageObject<cItemSO>();
        item->SetName(name);
        return item;
    }

    // Reopens first, so the names come from the files and not from live records. It uses the plain
    // header without upgrades.
    std::vector<std::string> NamesAfterRestart()
    {
        EXPECT_TRUE(Reopen());
        std::vector<std::string> names;
        for (const auto& item : _Model.Fetch<cItemSO>())
        {
            names.push_back(item->GetName());
        }
        return names;
    }

    // A connection beside the model's own, for looking at the save behind its back or for keeping
    // it locked.
    Connection OpenSaveDirectly()
    {
        const Connection connection = OpenDatabase(_Folder.PathOf("data.dat"));
        EXPECT_TRUE(sqlite3_key(connection, PassPhrase));
        return connection;
    }

    // Both files as raw bytes. Equal results before and after a step mean that it left no trace in
    // either.
    std::string ReadBothFiles() const { return _Folder.Read("game.dat") + _Folder.Read("data.dat"); }

    cTemporaryFolder _Folder;
    cDataModel _Model;
};

}

TEST_F(DataModel, SavedValuesOfEveryTypeSurviveARestart)
{
    const auto item = Create("O'Hara's \"sword\"");
    EXPECT_EQ(item->GetCount(), 1);
    // This value needs more than 32 bits.
    item->SetCount(5'000'000'000);
    item->SetWeight(0.1f);
    ASSERT_TRUE(SaveAll());

    ASSERT_TRUE(Reopen());
    // The pointer outlives the session, but its record no longer counts as alive. Its values can
    // still be read, as the next line does.
    EXPECT_FALSE(item->IsAlive());
    const auto found = _Model.InternalFetch<cItemSO>("`Name` = " + Quote(item->GetName()));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->GetCount(), 5'000'000'000);
    // The column stores a double, and the float must come back from it exactly.
    EXPECT_EQ(found.front()->GetWeight(), 0.1f);
}

TEST_F(DataModel, ANumberKeepsTheTypeOfItsColumn)
{
    const auto item = Create("a");
    // An integer is given to a REAL column and must be turned into the column's type, or reading
    // it as a float would find the wrong kind of value.
    item->Set("Weight", 2);
    EXPECT_EQ(item->GetWeight(), 2.0f);
}

TEST_F(DataModel, AValueWrittenBackUnchangedLeavesTheFileAsItIs)
{
    const auto item = Create("a");
    item->SetWeight(2);
    ASSERT_TRUE(SaveAll());
    const std::string files = ReadBothFiles();

    item->SetName("a");
    // The integer 2 equals the stored 2.0 once it is converted, so the record stays clean and the
    // save has nothing to write.
    item->Set("Weight", 2);
    EXPECT_FALSE(item->IsDirty());
    ASSERT_TRUE(SaveAll());
    EXPECT_TRUE(ReadBothFiles() == files);

    item->SetCount(2);
    EXPECT_TRUE(item->IsDirty());
}

TEST_F(DataModel, ARowHasOneLiveRecordFromItsFirstSaveToItsDeletion)
{
    const auto item = Create("a");
    // A record without a saved row is not found by Fetch.
    EXPECT_TRUE(_Model.Fetch<cItemSO>().empty());
    ASSERT_TRUE(SaveAll());

    item->SetName("unsaved");
    item->MarkZombie();
    // Fetch returns the very same record, with its unsaved name, and a record marked for deletion
    // is still found until the deletion is saved.
    EXPECT_THAT(_Model.Fetch<cItemSO>(), ElementsAre(item));
    EXPECT_EQ(item->GetName(), "unsaved");

    ASSERT_TRUE(SaveAll());
    EXPECT_TRUE(_Model.Fetch<cItemSO>().empty());
    Create("b");
    ASSERT_TRUE(SaveAll());
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("b"));
}

TEST_F(DataModel, ANewRecordKeepsItsUIDAndReachesTheFileOnlyWithItsCommit)
{
    const std::string files = ReadBothFiles();
    const auto unsaved = Create("unsaved");
    const auto saved = Create("saved");
    // UIDs are given out at creation, in rising order and without touching the files.
    EXPECT_LT(unsaved->GetUID(), saved->GetUID());
    EXPECT_TRUE(ReadBothFiles() == files);

    ASSERT_TRUE(_Model.CommitRecords({saved}));
    EXPECT_TRUE(unsaved->IsDirty());
    EXPECT_FALSE(saved->IsDirty());
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("saved"));
    // Counts the rows past the model, so that a row left behind for the unsaved record would show
    // even if Fetch passed over it.
    const Connection save = OpenSaveDirectly();
    cStatement count;
    count.Prepare(save, "SELECT COUNT(*) FROM item");
    EXPECT_EQ(count.QueryInteger(), 1);

    // A UID once given is never given again, even to a row that followed a deleted one.
    const auto later = Create("later");
    EXPECT_GT(later->GetUID(), saved->GetUID());
    // The later record has no row yet, so the first one fetched is the saved record. The next save
    // deletes its row and writes the later one.
    _Model.Fetch<cItemSO>().front()->MarkZombie();
    ASSERT_TRUE(SaveAll());
    ASSERT_TRUE(Reopen());
    EXPECT_GT(Create("last")->GetUID(), later->GetUID());
}

TEST_F(DataModel, AUIDGivenToARecordDeletedBeforeItsFirstCommitIsNotGivenAgain)
{
    // Whatever still holds the deleted record, or its UID, must not find it in the next one.
    const auto dropped = Create("dropped");
    // The record never had a row, so its UID is known to the running model alone.
    dropped->MarkZombie();
    ASSERT_TRUE(SaveAll());
    const auto next = Create("next");
    EXPECT_GT(next->GetUID(), dropped->GetUID());
    ASSERT_TRUE(SaveAll());
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("next"));
}

// One record breaks the table's CHECK with a Count of -1, and the good record listed before it
// must not be written either. The same steps run for a commit of listed records and for a commit
// of everything; they differ in what becomes of the record that is not listed.
TEST_F(DataModel, ACommitWritesAllOrNone)
{
    struct sCase
    {
        const char* name;
        bool isEverything;
        std::vector<std::string> saved;
    };
    for (const sCase& test :
         {sCase{"listed only", false, {"first", "bad"}}, sCase{"with the rest", true, {"first", "bad", "along"}}})
    {
        const auto commit = [&](const RecordList& records) {
            return test.isEverything ? _Model.CommitEverything() : _Model.CommitRecords(records);
        };
        // Each case starts with a new save. The model must let go of the file before it is
        // removed.
        _Model.Shutdown();
        std::filesystem::remove(_Folder.PathOf("data.dat"));
        ASSERT_TRUE(Reopen());
        const auto first = Create("first");
        const auto bad = Create("bad");
        bad->SetCount(-1);
        const auto along = Create("along");
        EXPECT_FALSE(commit({first, bad})) << test.name;
        EXPECT_FALSE(_Model.CommitEverything()) << test.name;
        // After a failure all three stay dirty, so a later commit still knows what to write.
        EXPECT_TRUE(first->IsDirty() && bad->IsDirty() && along->IsDirty()) << test.name;

        bad->SetCount(2);
        // A null in the list is passed over.
        EXPECT_TRUE(commit({first, nullptr, bad})) << test.name;
        EXPECT_FALSE(first->IsDirty()) << test.name;
        EXPECT_EQ(along->IsDirty(), !test.isEverything) << test.name;
        EXPECT_THAT(NamesAfterRestart(), testing::ElementsAreArray(test.saved)) << test.name;
    }
}

// The saved Count is 1 and the live one 5. Adding ten twice makes the live one 25, but the row
// becomes 1 + 10 + 10 = 21, because the step from 1 to 5 was never committed. The Weight waits as
// well, so the record stays dirty and the file holds none.
TEST_F(DataModel, AChangeCommittedAloneIsTakenOntoTheRowAsLastSavedAndLeavesTheRecordsOtherChangesWaiting)
{
    const auto item = Create("item");
    const auto addTen = [&item] { item->SetCount(item->GetCount() + 10); };
    ASSERT_TRUE(SaveAll());
    item->SetCount(5);
    item->SetWeight(2);

    // A commit that the disk refuses leaves the change, and the records beside it, to go with the next commit.
    const Connection reader = OpenSaveDirectly();
    // The open read transaction keeps its lock until END, and the model cannot finish a write to
    // the file meanwhile.
    ASSERT_TRUE(Execute(reader, "BEGIN; SELECT * FROM item"));
    EXPECT_FALSE(_Model.CommitChangeAlone<cItemSO>(item, addTen, {Create("along"), nullptr}));
    ASSERT_TRUE(Execute(reader, "END"));
    EXPECT_EQ(item->GetCount(), 15);
    EXPECT_TRUE(_Model.HasWaitingChanges());

    const auto unsaved = Create("unsaved");
    EXPECT_TRUE(_Model.CommitChangeAlone<cItemSO>(item, addTen, {}));
    // A record without a row is written whole, so its 11 arrives as it is.
    EXPECT_TRUE(_Model.CommitChangeAlone<cItemSO>(unsaved, [&unsaved] { unsaved->SetCount(11); }, {}));
    EXPECT_FALSE(_Model.HasWaitingChanges());
    EXPECT_EQ(item->GetCount(), 25);
    EXPECT_TRUE(item->IsDirty());

    EXPECT_TRUE(Reopen());
    std::vector<std::pair<std::string, std::int64_t>> counts;
    for (const auto& saved : _Model.Fetch<cItemSO>())
    {
        counts.emplace_back(saved->GetName(), saved->GetCount());
        // The Weight of 2 set before the commits must not have gone along with them.
        EXPECT_EQ(saved->GetWeight(), 0);
    }
    EXPECT_THAT(counts, testing::UnorderedElementsAre(std::pair<std::string, std::int64_t>("item", 21),
                                                      std::pair<std::string, std::int64_t>("along", 1),
                                                      std::pair<std::string, std::int64_t>("unsaved", 11)));
}

// Taking 50 from the live 100 would work, but the saved row holds 1, so the change is refused.
// Everything the change did is undone: the Counts go back to 100 and 1, and the record created
// inside it is dropped. What was there before it, such as the Weight of 3, stays.
TEST_F(DataModel, AChangeThatTheRowAsSavedCannotTakeIsUndoneAndDropsOnlyTheRecordsMadeForIt)
{
    const auto item = Create("item");
    ASSERT_TRUE(SaveAll());
    // The live record could give more than the row as saved holds.
    item->SetCount(100);
    const auto beside = Create("beside");
    beside->SetWeight(3);
    // Declared outside so that the record made by the change can be examined after it was dropped.
    std::shared_ptr<cItemSO> made;
    EXPECT_FALSE(_Model.CommitChangeAlone<cItemSO>(item,
                                                   [&] {
                                                       item->SetCount(item->GetCount() - 50);
                                                       beside->SetCount(7);
                                                       made = Create("made");
                                                   },
                                                   {beside}));

    EXPECT_TRUE(_Model.WasChangeRefused());
    EXPECT_EQ(item->GetCount(), 100);
    EXPECT_TRUE(beside->IsAlive() && beside->IsDirty());
    EXPECT_EQ(beside->GetCount(), 1);
    EXPECT_EQ(beside->GetWeight(), 3);
    EXPECT_FALSE(made->IsAlive());
    ASSERT_TRUE(SaveAll());
    EXPECT_THAT(NamesAfterRestart(), testing::UnorderedElementsAre("item", "beside"));
}

// Both a changed and a deleted record must stay waiting after the failed commit. If the deletion
// were forgotten, "removed" would come back after the restart.
TEST_F(DataModel, ASaveWhoseCommitFailsIsWrittenByTheNextSave)
{
    const auto changed = Create("old");
    const auto removed = Create("removed");
    ASSERT_TRUE(SaveAll());
    changed->SetName("changed");
    removed->MarkZombie();

    const Connection reader = OpenSaveDirectly();
    ASSERT_TRUE(Execute(reader, "BEGIN; SELECT * FROM item"));
    EXPECT_FALSE(SaveAll());
    ASSERT_TRUE(Execute(reader, "END"));

    EXPECT_TRUE(SaveAll());
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("changed"));
}

TEST_F(DataModel, EachUpgradeScriptRunsOnceAndAFileUpToDateIsNotWrittenAgain)
{
    Create("a");
    ASSERT_TRUE(SaveAll());
    // Each script appends its digit, so the final name tells how often and in which order they
    // ran: "a12" means both once, in turn. A repeated first script would leave a second 1.
    const std::string first = "UPDATE ###.item SET Name = Name || '1'";
    const std::string second = "UPDATE ###.item SET Name = Name || '2'";

    ASSERT_TRUE(Reopen(Header(Model("item", {first}))));
    ASSERT_TRUE(Reopen(Header(Model("item", {first, second}))));
    const std::string upgraded = ReadBothFiles();
    // Nothing is left to upgrade, so opening the file must not change a single byte.
    ASSERT_TRUE(Reopen(Header(Model("item", {first, second}))));
    EXPECT_TRUE(ReadBothFiles() == upgraded);
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("a12"));
}

TEST_F(DataModel, AnUpgradeWhoseCommitFailsIsAFailure)
{
    const Connection reader = OpenSaveDirectly();
    ASSERT_TRUE(Execute(reader, "BEGIN; SELECT * FROM item"));
    // The new table has to be written to the save, which the reader's lock prevents; the failure
    // must reach the caller.
    EXPECT_FALSE(Reopen(Header(Model("item") + Model("more"))));
}

// In several cases a part that could succeed, such as a new table or the deletion of all rows,
// stands before the fault. A partly applied upgrade would therefore change the files or lose the
// row.
TEST_F(DataModel, AWrongKeyABrokenHeaderOrAFailingUpgradeLeavesTheFilesAsTheyWere)
{
    Create("a");
    ASSERT_TRUE(SaveAll());
    const std::string before = ReadBothFiles();

    EXPECT_FALSE(Reopen(Header(Model("item")), "wrong"));
    EXPECT_FALSE(Reopen(Header(Model("item")), ""));
    EXPECT_FALSE(Reopen("<Models><Model>"));
    EXPECT_FALSE(Reopen(Header(Model("more") + "<Model/>")));
    EXPECT_FALSE(Reopen(Header(Model("more") + Model("item", {"DELETE FROM ###.item", "NONSENSE"}))));
    // A check sees the rows as the upgrade leaves them, and its refusal takes the upgrade back.
    std::size_t seen = 1;
    EXPECT_FALSE(Reopen(Header(Model("more") + Model("item", {"DELETE FROM ###.item"})), PassPhrase, [&] {
        seen = _Model.Fetch<cItemSO>().size();
        return false;
    }));
    EXPECT_EQ(seen, 0u);

    EXPECT_TRUE(ReadBothFiles() == before);
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("a"));
}

TEST_F(DataModel, ATruncatedFileIsRefusedAndLeftAsItWas)
{
    _Model.Shutdown();
    for (const char* name : {"game.dat", "data.dat"})
    {
        const std::string whole = _Folder.Read(name);
        // Cuts within the first page, in the middle and shortly before the end.
        for (const std::size_t length : {std::size_t{100}, whole.size() / 2, whole.size() - 100})
        {
            _Folder.Write(name, whole.substr(0, length));
            // Taken after the cut, because the shortened file itself must stay as it is and must
            // not be repaired or filled up.
            const std::string before = ReadBothFiles();
            EXPECT_FALSE(Reopen()) << name << " cut at " << length;
            EXPECT_TRUE(ReadBothFiles() == before);
        }
        // Closes the files before the whole one is put back for the next round.
        _Model.Shutdown();
        _Folder.Write(name, whole);
    }
}

TEST_F(DataModel, TheSaveIsEncipheredAndOutlivesARebuiltGameDatabase)
{
    Create("treasure");
    ASSERT_TRUE(SaveAll());
    // A plain SQLite file begins with these words, so finding them would mean that a file was not
    // enciphered.
    EXPECT_THAT(ReadBothFiles(), testing::Not(testing::HasSubstr("SQLite format 3")));

    _Model.Shutdown();
    // Without its file the game's database is simply made anew, and the save must open beside it
    // unchanged.
    std::filesystem::remove(_Folder.PathOf("game.dat"));
    EXPECT_THAT(NamesAfterRestart(), ElementsAre("treasure"));
}

TEST_F(DataModel, DetachingEndsTheRecordsOfThatSchema)
{
    const auto item = Create("a");
    EXPECT_TRUE(_Model.DetachDataModel("data"));
    EXPECT_FALSE(item->IsAlive());
    // The record's table belongs to the detached schema, so there is nowhere to create it and the
    // result is null.
    EXPECT_EQ(_Model.CreateStorageObject<cItemSO>(), nullptr);
}

// The save has been opened with both tables before, so the missing one is a loss and not a first
// start. Creating it empty would hide that loss, hence the refusal.
TEST_F(DataModel, ATableThatTheSaveHasLostIsNotMadeAgainAndTheSaveIsLeftAsItWas)
{
    Create("a");
    ASSERT_TRUE(SaveAll());
    ASSERT_TRUE(Reopen(Header(Model("item") + Model("more"))));
    _Model.Shutdown();
    // The table is dropped past the model, after the shutdown has released the file.
    ASSERT_TRUE(Execute(OpenSaveDirectly(), "DROP TABLE item"));
    const std::string before = ReadBothFiles();

    EXPECT_FALSE(Reopen(Header(Model("item") + Model("more"))));
    EXPECT_TRUE(ReadBothFiles() == before);
}

// With Refuse, a missing file must not be created, an empty one must not be filled, and an
// attached one must already contain the tables of its header. The two successful calls use the
// files that the fixture made, with headers that match them.
TEST_F(DataModel, ADatabaseThatMustBeThereIsNeitherMadeNorTakenWithoutItsTables)
{
    const std::string folder = _Folder.GetPath().string();
    const std::string header = Header(Model("rule"));
    cDataModel shipped;
    EXPECT_FALSE(shipped.SetUp(folder, "missing", header, PassPhrase, eMissingDatabase::Refuse));
    EXPECT_FALSE(_Folder.Has("missing.dat"));
    _Folder.Write("empty.dat", "");
    EXPECT_FALSE(shipped.SetUp(folder, "empty", header, PassPhrase, eMissingDatabase::Refuse));
    EXPECT_EQ(_Folder.Read("empty.dat"), "");

    ASSERT_TRUE(shipped.SetUp(folder, "game", header, PassPhrase, eMissingDatabase::Refuse));
    EXPECT_FALSE(shipped.AttachDataModelWithHeader("absent", Header(Model("item")), "extra", eMissingDatabase::Refuse));
    EXPECT_FALSE(_Folder.Has("absent.dat"));
    EXPECT_FALSE(shipped.AttachDataModelWithHeader("data", Header(Model("other")), "extra", eMissingDatabase::Refuse));
    EXPECT_TRUE(shipped.AttachDataModelWithHeader("data", Header(Model("item")), "more", eMissingDatabase::Refuse));
}
