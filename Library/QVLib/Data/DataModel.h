#pragma once

#include "Library/QVLib/Data/Mapper.h"

#include <memory>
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

/// Whether a commit takes along the changes of every other record that waits to be written.
enum class ePending
{
    Include,
    Exclude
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

    /// Does the same for a further database of that directory. An empty schema stands for the name.
    bool AttachDataModel(const cBasicString& name, const cBasicString& schema);
    bool AttachDataModelWithHeader(const cBasicString& name, const cBasicString& headerText, const cBasicString& schema,
                                   eMissingDatabase missing = eMissingDatabase::Create);
    bool DetachDataModel(const cBasicString& schema);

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

    /// Writes the changes of these records, and with ePending::Include those of every other record too, in one
    /// transaction: all of them or, if one fails, none, which all wait for the next commit.
    bool Commit(const RecordList& records, ePending pending);
    /// Runs CHANGE once on RECORD and commits what it changed there, taken over by a record of the row as last saved,
    /// with these records and no others: RECORD keeps its earlier changes, and stays dirty, for a later commit. A row
    /// never written goes as RECORD holds it. When the row as last saved cannot take the change, nothing is written.
    template <class T>
    bool CommitChangeAlone(const std::shared_ptr<T>& record, const std::function<void()>& change,
                           const RecordList& others)
    {
        return CommitChangeAlone(T::_Mapper, record, &MakeRecord<T>, change, others);
    }

    /// Whether the last commit that failed did so for want of room on the disk, rather than because a file could not
    /// be written at all.
    bool HasFailedForSpace() const { return _HasFailedForSpace; }
    /// Whether the last change committed alone failed because the row as last saved could not take it, which wrote
    /// nothing and is no fault of the disk.
    bool WasChangeRefused() const { return _WasChangeRefused; }

    /// Creates or upgrades every table of the header, or changes nothing.
    static bool UpgradeDatabase(const Connection& connection, const cBasicString& schema,
                                const cDataModelHeader& header);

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

    template <class T>
    static RecordPtr MakeRecord(int count, char** values, char** names)
    {
        return std::make_shared<T>(count, values, names);
    }

    bool InternalSetUp(cBasicString directory, const cBasicString& name, const cBasicString& headerText,
                       const cBasicString& passPhrase, eMissingDatabase missing);
    bool InternalAttachDataModel(const cBasicString& name, const cBasicString& headerText, const cBasicString& schema,
                                 eMissingDatabase missing);

    cVector<RecordPtr> FetchRecords(sDataObjectMapper& mapper, const cBasicString& condition, RecordFactory make);
    RecordPtr CreateRecord(sStorageObjectMapper& mapper, RecordFactory make);
    /// A record of the saved row apart from the live one, which no fetch finds.
    RecordPtr FetchSaved(sDataObjectMapper& mapper, std::int64_t uid, RecordFactory make);
    bool CommitChangeAlone(sDataObjectMapper& mapper, const RecordPtr& record, RecordFactory make,
                           const std::function<void()>& change, const RecordList& others);

    /// Writes all of them in one transaction, or none.
    bool CommitChanges(const cVector<sChange>& changes);
    /// Takes the transaction back after a failure, noting its cause.
    bool Fail();
    cVector<sChange> CollectChanges(const std::function<bool(const cDataObject&)>& isIncluded);
    bool WriteChange(const sChange& change);
    static void SettleChange(const sChange& change);

    sDataObjectCache& GetCache(sDataObjectMapper& mapper);
    void DropCaches(const std::function<bool(const sDataObjectCache&)>& shouldDrop);

    cBasicString _Directory;
    Connection _Connection;
    cBasicString _PassPhrase;
    cHashMap<cBasicString, sDataObjectCache> _Caches;
    /// By table, the last UID given to a new record; a table is asked for its highest the first time.
    cHashMap<cBasicString, std::int64_t> _LastUIDs;
    bool _HasFailedForSpace = false;
    bool _WasChangeRefused = false;
};

}
