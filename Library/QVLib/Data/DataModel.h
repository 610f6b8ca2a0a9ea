#pragma once

#include "Library/QVLib/Data/Mapper.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace QVLib::QVData
{

class cDataModelHeader;

/// Whether a database file that is missing is made, as a save is, or refused, as what the game ships must be.
enum class eMissingDatabase
{
    Create,
    Refuse
};

/// Records to be saved together; empty pointers are passed over.
using RecordList = std::vector<std::shared_ptr<const cDataObject>>;

/// Whether a database that has been brought up to date may be kept so; a refusal takes the upgrade back.
using UpgradeCheck = std::function<bool()>;

/// A column whose values name rows of another table by one of its columns, as a save names the game's records.
struct sReference
{
    const sDataObjectMapper& table;
    cBasicString column;
    const sDataObjectMapper& named;
    cBasicString namedColumn;
};

/// The file of the database NAME in a directory, which may end in a slash.
cBasicString DatabaseFile(const cBasicString& directory, const cBasicString& name);

/// An open database with those attached to it, and the one live record of each row that has been fetched.
class cDataModel
{
public:
    cDataModel() = default;
    cDataModel(const cDataModel&) = delete;
    cDataModel& operator=(const cDataModel&) = delete;
    virtual ~cDataModel();

    /// Opens NAME.dat as the schema `main` and brings its tables up to date with the header, by default NAME.info.
    /// A database that must be there already is refused when it lacks a table of its header, as an emptied file does.
    bool SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& passPhrase,
               eMissingDatabase missing = eMissingDatabase::Create);
    bool SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& headerText,
               const cBasicString& passPhrase, eMissingDatabase missing = eMissingDatabase::Create);
    bool IsSetUp() const { return _Connection != nullptr; }
    void Shutdown();

    /// Does the same for a further database of that directory. An empty schema stands for the name. CHECK runs on the
    /// upgraded rows, fetches and all, before anything of the upgrade is written: when it refuses, the file is left as
    /// it was.
    bool AttachDataModel(const cBasicString& name, const cBasicString& schema, const UpgradeCheck& check = {});
    bool AttachDataModelWithHeader(const cBasicString& name, const cBasicString& headerText, const cBasicString& schema,
                                   eMissingDatabase missing = eMissingDatabase::Create);
    bool DetachDataModel(const cBasicString& schema);

    /// The first value of the reference's column that no row of the table it names holds, if any; 0 names none.
    std::optional<std::int64_t> FindUnknownReference(const sReference& reference) const;

    /// The records of every saved row.
    template <class T>
    cVector<std::shared_ptr<T>> Fetch()
    {
        return InternalFetch<T>({});
    }

    /// The records of the saved rows that meet an SQL condition; pass texts through Quote.
    template <class T>
    cVector<std::shared_ptr<T>> InternalFetch(const cBasicString& condition)
    {
        cVector<std::shared_ptr<T>> records;
        for (const RecordPtr& record : FetchRecords(T::_Mapper, condition, &MakeRecord<T>))
        {
            records.push_back(std::static_pointer_cast<T>(record));
        }
        return records;
    }

    /// A dirty record of a new row, whose UID is kept for it. The commit that first writes it inserts the row, and
    /// fetches find it from then on. Empty without a database.
    template <class T>
    std::shared_ptr<T> CreateStorageObject()
    {
        return std::static_pointer_cast<T>(CreateRecord(T::_Mapper, &MakeRecord<T>));
    }

    /// Writes every change that waits, in one transaction: all of them or, if one fails, none. What refused commits
    /// left waiting goes along, and waits no more once written. When the disk refuses this, nothing more waits for
    /// CommitWaitingChanges: the changes stay in their records for the next commit of everything.
    bool CommitEverything();
    /// Writes the changes of these records and what waits, all or none. When the disk refuses them, these records
    /// wait too, and go with the next commit as they then stand.
    bool CommitRecords(const RecordList& records);
    /// Runs CHANGE once on RECORD and writes what it changed there, taken over by a record of the row as last saved,
    /// with the changes of OTHERS and what waits: RECORD keeps its earlier changes, and stays dirty, for a later
    /// commit. A row never written goes as RECORD holds it. CHANGE makes all the changes of OTHERS, which are the
    /// records that it changes or that were made for it: when the row as last saved, with what waits of it, cannot take
    /// the change or be read, CHANGE is undone in RECORD and in OTHERS, the records made while it ran are dropped, and
    /// nothing is written. When the disk refuses the commit, what CHANGE did waits, apart from RECORD's other changes.
    template <class T>
    bool CommitChangeAlone(const std::shared_ptr<T>& record, const std::function<void()>& change,
                           const RecordList& others)
    {
        return CommitChangeAlone(T::_Mapper, record, &MakeRecord<T>, change, others);
    }
    /// Writes what refused commits left waiting, all or none.
    bool CommitWaitingChanges() { return CommitRecords({}); }
    bool HasWaitingChanges() const { return !_Waiting.empty(); }

    /// A record with changes to write, named by its table and UID.
    struct sChangedRecord
    {
        cBasicString table;
        std::int64_t uid;
    };
    /// Every record with changes to write that these records leave out and that no refused commit left waiting.
    cVector<sChangedRecord> FindUnlistedChanges(const RecordList& records);
    /// Every record with changes to write.
    RecordList FindChanges();
    /// Whether the file holds every record as it is, and nothing waits.
    bool IsAllSaved();

    /// Whether the last commit that failed did so for want of room on the disk, rather than because a file could not
    /// be written at all.
    bool HasFailedForSpace() const { return _HasFailedForSpace; }
    /// Whether the last commit failed because the row as last saved could not take a change committed alone, which
    /// wrote nothing and is no fault of the disk.
    bool WasChangeRefused() const { return _WasChangeRefused; }

    /// Creates or upgrades every table of the header and clears the rows never saved, or, when that fails or CHECK
    /// refuses what it made, changes nothing.
    static bool UpgradeDatabase(const Connection& connection, const cBasicString& schema,
                                const cDataModelHeader& header, const UpgradeCheck& check = {});

private:
    using RecordPtr = std::shared_ptr<cDataObject>;
    using RecordFactory = RecordPtr (*)(int count, char** values, char** names);

    /// The live records of one table, by UID.
    struct sDataObjectCache
    {
        sDataObjectMapper* mapper;
        cHashMap<std::int64_t, RecordPtr> records;
    };

    /// A record that has changed, with the cache that holds it.
    struct sChange
    {
        sDataObjectCache* cache;
        RecordPtr record;
    };

    /// A record that a commit refused by the disk left to write: a live record, which goes as it then stands, or a
    /// record of its row as saved onto which the changes committed alone were taken. That waits until a commit writes
    /// it or the live record of its row.
    struct sWaiting
    {
        sDataObjectMapper* mapper;
        RecordPtr record;
    };

    template <class T>
    static RecordPtr MakeRecord(int count, char** values, char** names)
    {
        return std::make_shared<T>(count, values, names);
    }

    bool InternalSetUp(cBasicString directory, const cBasicString& name, const cBasicString& headerText,
                       const cBasicString& passPhrase, eMissingDatabase missing);
    bool InternalAttachDataModel(const cBasicString& name, const cBasicString& headerText, const cBasicString& schema,
                                 eMissingDatabase missing, const UpgradeCheck& check = {});

    cVector<RecordPtr> FetchRecords(sDataObjectMapper& mapper, const cBasicString& condition, RecordFactory make);
    RecordPtr CreateRecord(sStorageObjectMapper& mapper, RecordFactory make);
    /// A record of the saved row apart from the live one, which no fetch finds.
    RecordPtr FetchSaved(sDataObjectMapper& mapper, std::int64_t uid, RecordFactory make);
    bool CommitChangeAlone(sDataObjectMapper& mapper, const RecordPtr& record, RecordFactory make,
                           const std::function<void()>& change, const RecordList& others);
    /// A live record as it stood before a change, to be put back if the change is refused.
    struct sHeldRecord
    {
        RecordPtr record;
        cDataObject::Values values;
        bool isDirty;
    };
    static cVector<sHeldRecord> Hold(const RecordList& records);
    /// Puts back the records as they were held, and drops those that were made while the change ran.
    static void Undo(cVector<sHeldRecord>& held, const cVector<RecordPtr>& made);
    /// By column, the value before a change and after it.
    using ColumnChanges = cVector<std::pair<cBasicString, std::pair<cDataObject::sDataValue, cDataObject::sDataValue>>>;
    static ColumnChanges Compare(const cDataObject::Values& before, const cDataObject& after);
    /// Takes a change committed alone onto SAVED, a record of its row as saved, which is left as it was when it cannot
    /// take it.
    static bool TakeOnto(cDataObject& saved, const ColumnChanges& columns);
    /// The waiting record of a row as saved, if any.
    RecordPtr FindWaitingRow(sDataObjectMapper& mapper, std::int64_t uid);
    /// Writes CHANGES with what waits, all or none. When the disk refuses them, ADDED waits too.
    bool CommitWithWaiting(cVector<sChange> changes, const cVector<sWaiting>& added);
    /// Adds to CHANGES those of ENTRIES that it does not hold already; a row as saved goes only without its live
    /// record.
    void CollectWaiting(const cVector<sWaiting>& entries, cVector<sChange>& changes);
    static cVector<sWaiting> WaitingOf(const cVector<sChange>& changes);
    bool IsLive(const sWaiting& entry);

    /// Writes all of them in one transaction, or none.
    bool CommitChanges(const cVector<sChange>& changes);
    /// Takes the transaction back after a failure, noting its cause.
    bool Fail();
    cVector<sChange> CollectChanges(const std::function<bool(const cDataObject&)>& isIncluded);
    bool WriteChange(const sChange& change);
    /// Keeps in the save the UIDs given to new records, so that none is given again after a restart while a row
    /// written alone names a record that never reached the disk.
    bool KeepGivenUIDs();
    static void SettleChange(const sChange& change);

    sDataObjectCache& GetCache(sDataObjectMapper& mapper);
    void DropCaches(const std::function<bool(const sDataObjectCache&)>& shouldDrop);

    cBasicString _Directory;
    Connection _Connection;
    cBasicString _PassPhrase;
    cHashMap<cBasicString, sDataObjectCache> _Caches;
    /// The UIDs given to new records of a table.
    struct sGivenUIDs
    {
        sStorageObjectMapper* mapper;
        /// The last one given; the table is asked for its highest the first time.
        std::int64_t last;
        /// The last one that the save knows to have been given.
        std::int64_t kept;
    };
    cHashMap<cBasicString, sGivenUIDs> _GivenUIDs;
    cVector<sWaiting> _Waiting;
    /// While a change committed alone runs, the records made.
    cVector<RecordPtr>* _MadeInChange = nullptr;
    bool _HasFailedForSpace = false;
    bool _WasChangeRefused = false;
};

}
