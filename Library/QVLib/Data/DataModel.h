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

    /// A dirty record of a new row, which fetches find once it has been saved. Empty on failure.
    template <class T>
    std::shared_ptr<T> CreateStorageObject()
    {
        return std::static_pointer_cast<T>(CreateRecord(T::_Mapper, &MakeRecord<T>));
    }

    /// Writes the changes of one record, or of all, in one transaction. What fails is left for the next save, and the
    /// records that do not fail are written all the same.
    bool Save(const std::shared_ptr<const cDataObject>& record = nullptr);
    /// Writes the changes of these records, and of no others, in one transaction: all of them or, if one fails, none,
    /// which are then left for the next save.
    bool SaveTogether(const RecordList& records);
    /// Writes the changes of every record in one transaction, as a whole save does, but none of them, which are then
    /// left for the next save, when one of these records fails.
    bool SaveAlong(const RecordList& records);
    /// Makes CHANGE to RECORD, and to a copy of its row as it was last saved, which it writes with the others as
    /// SaveTogether does: RECORD keeps its earlier changes, and stays dirty, for a later save. A row never saved is
    /// written as RECORD holds it. CHANGE is made to the copy first, so that the record's own events come last.
    template <class T>
    bool SaveChangeAlone(const std::shared_ptr<T>& record, const std::function<void(const std::shared_ptr<T>&)>& change,
                         RecordList others)
    {
        const auto saved = std::static_pointer_cast<T>(FetchSaved(T::_Mapper, record->GetUID(), &MakeRecord<T>));
        if (saved)
            change(saved);
        change(record);
        if (!saved)
        {
            others.push_back(record);
            return SaveTogether(others);
        }
        return SaveInPlace(T::_Mapper, saved, others);
    }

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
    /// Writes the copy of a saved row in the place of its live record, which stays as it is, with these records.
    bool SaveInPlace(sDataObjectMapper& mapper, const RecordPtr& saved, const RecordList& records);

    /// Writes nothing when a record that is required fails.
    bool SaveChanges(const std::function<bool(const cDataObject&)>& isIncluded,
                     const std::function<bool(const cDataObject&)>& isRequired, const sChange* substitute = nullptr);
    cVector<sChange> CollectChanges(const std::function<bool(const cDataObject&)>& isIncluded);
    bool WriteChange(const sChange& change);
    static void SettleChange(const sChange& change);

    sDataObjectCache& GetCache(sDataObjectMapper& mapper);
    void DropCaches(const std::function<bool(const sDataObjectCache&)>& shouldDrop);

    cBasicString _Directory;
    Connection _Connection;
    cBasicString _PassPhrase;
    cHashMap<cBasicString, sDataObjectCache> _Caches;
};

}
