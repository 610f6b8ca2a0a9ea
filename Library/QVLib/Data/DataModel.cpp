/*
 * Keeps the rows of SQLite tables as live records and writes their changes back in transactions.
 * Set-up and attaching check a file and upgrade its tables; after that, fetching and creating fill
 * one cache per table, keyed by UID, so that a row has one live record. Changes stay in memory
 * until a commit gathers the dirty and dead records, writes them between BEGIN and COMMIT, and
 * marks them settled once that has succeeded. What a failed commit could not write joins a waiting
 * list that the next commit takes along. Shutdown and detaching drop caches and mark their records
 * dead.
 */
#include "Library/QVLib/Data/DataModel.h"

#include "Library/QVLib/Data/DataModelHeader.h"
#include "Library/QVLib/Data/TableHandlers.h"
#include "Library/QVLib/Format.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace QVLib::QVData
{
namespace
{

constexpr char MainSchema[] = "main";
constexpr char DatabaseExtension[] = ".dat";
constexpr char HeaderExtension[] = ".info";

cDataModelHeader ReadHeader(const cBasicString& pathStem, const cBasicString& headerText, const cBasicString& schema,
                            const cBasicString& passPhrase)
{
    const bool isInFile = headerText.empty();
    return cDataModelHeader(isInFile ? pathStem + HeaderExtension : headerText, isInFile, schema, !passPhrase.empty());
}

/// Reads every page: a file that has lost only its tail would otherwise open, with some tables seemingly empty.
bool IsIntact(const Connection& connection, const cBasicString& schema)
{
    // SQLite answers with the single row ok when it finds nothing wrong, and otherwise with a row
    // for each problem.
    return Select(connection, MakeFormatString("PRAGMA `%s`.quick_check", schema),
                  [](int, char** findings, char**) { return cBasicString(findings[0]) == "ok"; });
}

/// Tries a write and takes it back: SQLite opens a protected file without complaint, and needs its folder for a
/// journal.
bool IsWritable(const Connection& connection, const cBasicString& schema)
{
    const bool wrote = Execute(connection, MakeFormatString("BEGIN; PRAGMA `%s`.user_version = 1", schema));
    // Sent even if the write failed, since the BEGIN before it may have opened a transaction.
    Execute(connection, "ROLLBACK");
    return wrote;
}

/// Databases attached later take the open mode of the first, so that is never opened without leave to create.
bool MayOpen(const cBasicString& file, eMissingDatabase missing)
{
    return missing == eMissingDatabase::Create || std::filesystem::exists(file.c_str());
}

/// A file that lacks a table of its header is not the database that was made for it: an emptied file, say.
bool HoldsEveryTable(const Connection& connection, const cBasicString& schema, const cDataModelHeader& header)
{
    cModelTableHandler tables(connection, schema);
    return std::ranges::all_of(header.GetModels(),
                               [&](const auto& model) { return tables.CheckTableExist(model->tableName); });
}

// Lets through even a record that was dropped before it was written, so that a commit settles it
// and takes it out of the cache.
bool IsAny(const cDataObject&)
{
    return true;
}

/// A record dropped before it was ever written leaves nothing to write.
bool HasAnythingToWrite(const cDataObject& record)
{
    return record.IsInserted() || record.IsAlive();
}

std::function<bool(const cDataObject&)> IsListed(const RecordList& records)
{
    // Records are matched by address, not by UID, and the addresses are never followed, so a null
    // entry in the list simply matches nothing.
    std::vector<const cDataObject*> listed;
    for (const auto& record : records)
    {
        listed.push_back(record.get());
    }
    return [listed = std::move(listed)](const cDataObject& record) { return std::ranges::count(listed, &record) > 0; };
}

/// Removes the rows that earlier builds inserted before their first save.
void CleanUpDatabase(const Connection& connection, const cBasicString& schema, const cBasicString& tableName)
{
    Execute(connection, MakeFormatString("DELETE FROM `%s`.`%s` WHERE `Ready`=0", schema, tableName));
}

bool UpgradeTables(const Connection& connection, const cBasicString& schema, const cDataModelHeader& header)
{
    cModelTableHandler tables(connection, schema);
    cMetaTableHandler meta(connection, schema);

    return std::ranges::all_of(header.GetModels(), [&](const auto& model) {
        const bool existed = tables.CheckTableExist(model->tableName);
        const int recorded = meta.CheckTableVersion(model->tableName);
        // A table is new to a file that has never had it. One whose version the file still records has been lost, and
        // making it again, empty, would leave the other tables pointing at rows that are gone.
        if (existed ? recorded < 0 : recorded != cMetaTableHandler::NoVersion)
        {
            return false;
        }
        // The version counts the scripts already run. At version 2 with 5 scripts, those at index
        // 2, 3 and 4 run and 5 is recorded; a new table starts at 0 and runs them all after its
        // create script.
        const int version = existed ? recorded : 0;
        if (!existed && !Execute(connection, model->createScript))
        {
            return false;
        }

        const cVector<cBasicString>& scripts = model->versionScripts;
        for (std::size_t index = version; index < scripts.size(); ++index)
        {
            if (!Execute(connection, *scripts[index]))
            {
                return false;
            }
        }

        CleanUpDatabase(connection, schema, model->tableName);
        // A count that is already right is not written again, so that a start leaves a save that is up to date as it
        // was, to the byte.
        const bool isUpToDate = existed && static_cast<std::size_t>(version) == scripts.size();
        return isUpToDate || meta.UpdateTableVersion(model->tableName, scripts.size());
    });
}

}

cBasicString DatabaseFile(const cBasicString& directory, const cBasicString& name)
{
    // The directory save and the name game give save/game.dat. An empty directory gets no slash,
    // which would point at the root.
    const bool needsSlash = !directory.empty() && !directory.ends_with('/') && !directory.ends_with('\\');
    return directory + (needsSlash ? "/" : "") + name + DatabaseExtension;
}

cDataModel::~cDataModel()
{
    Shutdown();
}

bool cDataModel::SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& passPhrase,
                       eMissingDatabase missing)
{
    return InternalSetUp(directory, name, {}, passPhrase, missing);
}

bool cDataModel::SetUp(const cBasicString& directory, const cBasicString& name, const cBasicString& headerText,
                       const cBasicString& passPhrase, eMissingDatabase missing)
{
    // Empty text is refused because InternalSetUp would take it to mean the header file.
    return !headerText.empty() && InternalSetUp(directory, name, headerText, passPhrase, missing);
}

// Refuses a model that is already set up; it must be shut down first. The members are set at the
// very end, and until then a local variable holds the connection, so a failure leaves the model as
// it was.
bool cDataModel::InternalSetUp(cBasicString directory, const cBasicString& name, const cBasicString& headerText,
                               const cBasicString& passPhrase, eMissingDatabase missing)
{
    if (IsSetUp() || directory.empty() || name.empty())
    {
        return false;
    }
    if (!directory.ends_with('/') && !directory.ends_with('\\'))
    {
        directory += '/';
    }

    const cDataModelHeader header = ReadHeader(directory + name, headerText, MainSchema, passPhrase);
    if (header.GetModels().empty())
    {
        return false;
    }

    const cBasicString file = DatabaseFile(directory, name);
    if (!MayOpen(file, missing))
    {
        return false;
    }
    const Connection connection = OpenDatabase(file);
    // The key has to be given before anything is read from the file. The table check is left out
    // where a file may be created, since a new one has no tables yet.
    const bool isReadable = (passPhrase.empty() || sqlite3_key(connection, passPhrase)) &&
                            (missing == eMissingDatabase::Create || HoldsEveryTable(connection, MainSchema, header));
    if (!isReadable || !UpgradeDatabase(connection, MainSchema, header))
    {
        return false;
    }

    _Directory = directory;
    _Connection = connection;
    _PassPhrase = passPhrase;
    return true;
}

// Writes nothing, so changes not yet committed are lost. The caches go before the connection
// because dropping them finalises the mappers' statements, which would otherwise still be open on
// it.
void cDataModel::Shutdown()
{
    _Directory.clear();
    _PassPhrase.clear();
    DropCaches([](const sDataObjectCache&) { return true; });
    _GivenUIDs.clear();
    _Waiting.clear();
    _Connection.reset();
}

// An empty schema takes the name of the database, here and in the variant with header text.
bool cDataModel::AttachDataModel(const cBasicString& name, const cBasicString& schema, const UpgradeCheck& check)
{
    return InternalAttachDataModel(name, {}, schema.empty() ? name : schema, eMissingDatabase::Create, check);
}

bool cDataModel::AttachDataModelWithHeader(const cBasicString& name, const cBasicString& headerText,
                                           const cBasicString& schema, eMissingDatabase missing)
{
    return InternalAttachDataModel(name, headerText, schema.empty() ? name : schema, missing);
}

bool cDataModel::InternalAttachDataModel(const cBasicString& name, const cBasicString& headerText,
                                         const cBasicString& schema, eMissingDatabase missing,
                                         const UpgradeCheck& check)
{
    const cBasicString file = DatabaseFile(_Directory, name);
    if (!IsSetUp() || name.empty() || !MayOpen(file, missing))
    {
        return false;
    }
    const cDataModelHeader header = ReadHeader(_Directory + name, headerText, schema, _PassPhrase);
    if (header.GetModels().empty())
    {
        return false;
    }

    // Without a key of its own, a new file may be made in the clear, and an old one is tied to the salt of the main
    // database, which changes with every content update.
    cStatement attach;
    if (!attach.Prepare(_Connection, "ATTACH DATABASE ? AS ? KEY ?") ||
        !attach.BindText(file).BindText(schema).BindText(FindKey(file, _PassPhrase)).Run() ||
        (missing != eMissingDatabase::Create && !HoldsEveryTable(_Connection, schema, header)))
    {
        return false;
    }
    if (!UpgradeDatabase(_Connection, schema, header, check))
    {
        // What the check fetched stands for rows that the refusal took back.
        const cBasicString prefix = "`" + schema + "`";
        DropCaches([&](const sDataObjectCache& cache) { return cache.mapper->GetTableName().starts_with(prefix); });
        return false;
    }
    // An upgrade with nothing to do can succeed on a file that refuses writes, so a write is tried
    // on its own.
    return IsWritable(_Connection, schema);
}

bool cDataModel::DetachDataModel(const cBasicString& schema)
{
    if (!IsSetUp() || schema.empty())
    {
        return false;
    }
    // Table names start with the quoted schema. The closing quote matters: without it, detaching
    // save would also drop the caches of save2.
    const cBasicString prefix = "`" + schema + "`";
    // SQLite will not detach a database that a statement is still using, so the caches, and with
    // them the statements, go first.
    DropCaches([&](const sDataObjectCache& cache) { return cache.mapper->GetTableName().starts_with(prefix); });
    _GivenUIDs.remove_if(
        [&](const cBasicString& tableName, const sGivenUIDs&) { return tableName.starts_with(prefix); });
    return Execute(_Connection, "DETACH DATABASE " + Quote(schema));
}

// Gives one value that names no row: with 0, 3 and 7 in the column and just 3 in the named column,
// it gives 7. A 0 counts as no reference.
std::optional<std::int64_t> cDataModel::FindUnknownReference(const sReference& reference) const
{
    cStatement select;
    const cBasicString sql =
        MakeFormatString("SELECT `%s` FROM %s WHERE `%s` != 0 AND `%s` NOT IN (SELECT `%s` FROM %s) LIMIT 1",
                         reference.column, reference.table.GetTableName(), reference.column, reference.column,
                         reference.namedColumn, reference.named.GetTableName());
    return select.Prepare(_Connection, sql) ? select.QueryInteger() : std::nullopt;
}

// The file is tested before anything is changed, and the upgrade and the caller's check share one
// transaction. The check therefore sees the upgraded tables, and its refusal brings back the old
// ones.
bool cDataModel::UpgradeDatabase(const Connection& connection, const cBasicString& schema,
                                 const cDataModelHeader& header, const UpgradeCheck& check)
{
    if (schema.empty() || !IsIntact(connection, schema) || !Execute(connection, "BEGIN"))
    {
        return false;
    }
    if (!UpgradeTables(connection, schema, header) || (check && !check()))
    {
        Execute(connection, "ROLLBACK");
        return false;
    }
    return QVData::Commit(connection);
}

cVector<cDataModel::RecordPtr> cDataModel::FetchRecords(sDataObjectMapper& mapper, const cBasicString& condition,
                                                        RecordFactory make)
{
    cVector<RecordPtr> records;
    mapper.Selector(_Connection, condition, [&](int count, char** values, char** names) {
        // A row whose record is in the cache gives that same object, with its unsaved changes,
        // instead of a second one. The condition is judged on the rows as saved, not on those
        // changes.
        RecordPtr& record = GetCache(mapper).records[StringToInt64(values[UIDColumn])];
        if (!record)
        {
            record = make(count, values, names);
        }
        records.push_back(record);
        return true;
    });
    return records;
}

cDataModel::RecordPtr cDataModel::CreateRecord(sStorageObjectMapper& mapper, RecordFactory make)
{
    if (!IsSetUp())
    {
        return nullptr;
    }

    // The cache comes first: dropping it finalises the mapper's statements, even if the reading fails.
    sDataObjectCache& cache = GetCache(mapper);
    // Kept apart from the cache, which goes when its last record does: a record deleted before its first commit has
    // left no row behind, and its UID is given no one else all the same.
    sGivenUIDs* given = _GivenUIDs.find(mapper.GetTableName());
    if (!given)
    {
        // Asked of the database once per table, then counted in memory: with 41 as the highest,
        // the next records get 42 and 43.
        const std::optional<std::int64_t> highest = mapper.HighestUID(_Connection);
        if (!highest)
        {
            return nullptr;
        }
        _GivenUIDs.insert(mapper.GetTableName(), {&mapper, *highest, *highest});
        given = _GivenUIDs.find(mapper.GetTableName());
    }
    const std::int64_t uid = given->last + 1;
    RecordPtr record;
    mapper.NewRow(_Connection, uid, [&](int count, char** values, char** names) {
        record = make(count, values, names);
        return true;
    });
    if (!record || !cache.records.insert(uid, record))
    {
        return nullptr;
    }
    // Moved on only when the record is in the cache, so that a failed attempt leaves the number
    // free.
    given->last = uid;
    // Not being inserted makes WriteChange insert the row, and being dirty makes a commit find the
    // record even if nobody has changed it since.
    record->SetInserted(false);
    record->SetDirty(true);
    if (_MadeInChange)
    {
        _MadeInChange->push_back(record);
    }
    return record;
}

cDataModel::RecordPtr cDataModel::FetchSaved(sDataObjectMapper& mapper, std::int64_t uid, RecordFactory make)
{
    // The record made here stays out of the cache, so it shows the row as last written while the
    // live record may hold unsaved changes.
    RecordPtr saved;
    mapper.Selector(_Connection, MakeFormatString("`UID`=%lld", uid), [&](int count, char** values, char** names) {
        saved = make(count, values, names);
        return true;
    });
    return saved;
}

bool cDataModel::CommitEverything()
{
    _WasChangeRefused = false;
    cVector<sChange> changes = CollectChanges(IsAny);
    CollectWaiting(_Waiting, changes);
    if (!CommitChanges(changes))
    {
        return false;
    }
    _Waiting.clear();
    return true;
}

bool cDataModel::CommitRecords(const RecordList& records)
{
    _WasChangeRefused = false;
    cVector<sChange> changes = CollectChanges(IsListed(records));
    const cVector<sWaiting> added = WaitingOf(changes);
    return CommitWithWaiting(std::move(changes), added);
}

// Saves what the change does to the record without saving what was pending in it before. The
// columns that differ across the call are applied to a separate copy of the saved row, and that
// copy is written. If the name was altered earlier and the change raises a count from 5 to 8, the
// row gets the 8 and keeps its old name. The other records are saved with their pending changes
// included. A refused change is undone; one that merely could not be written stays and waits for
// the next commit.
bool cDataModel::CommitChangeAlone(sDataObjectMapper& mapper, const RecordPtr& record, RecordFactory make,
                                   const std::function<void()>& change, const RecordList& others)
{
    _WasChangeRefused = false;
    RecordList listed = others;
    // Last in the list, so that held.back() below is the earlier state of this record.
    listed.push_back(record);
    cVector<sHeldRecord> held = Hold(listed);

    cVector<RecordPtr> made;
    {
        // Resets _MadeInChange even when the change throws; it would otherwise point at a list
        // that is gone.
        struct sWatch
        {
            cVector<RecordPtr>*& watched;
            ~sWatch() { watched = nullptr; }
        } watch{_MadeInChange = &made};
        change();
    }
    // A record without a row has no saved state to build on, so it is inserted whole.
    if (!record->IsInserted())
    {
        return CommitRecords(listed);
    }

    // Taken onto what waits of the row, if a commit of an earlier change was refused, for that holds the row as it
    // will be saved.
    const RecordPtr waiting = FindWaitingRow(mapper, record->GetUID());
    const RecordPtr saved = waiting ? waiting : FetchSaved(mapper, record->GetUID(), make);
    if (!saved || !TakeOnto(*saved, Compare(held.back().values, *record)))
    {
        _WasChangeRefused = true;
        Undo(held, made);
        return false;
    }
    cVector<sChange> changes = CollectChanges(IsListed(others));
    cVector<sWaiting> added = WaitingOf(changes);
    // A copy found waiting is taken along by CommitWithWaiting and needs no second entry.
    if (!waiting)
    {
        changes.push_back({&GetCache(mapper), saved});
        added.push_back({&mapper, saved});
    }
    return CommitWithWaiting(std::move(changes), added);
}

cVector<cDataModel::sHeldRecord> cDataModel::Hold(const RecordList& records)
{
    cVector<sHeldRecord> held;
    for (const auto& entry : records)
    {
        if (entry)
        {
            // The model's own live records, which it hands out as constant only to those who list them.
            const auto live = std::const_pointer_cast<cDataObject>(entry);
            held.push_back({live, live->GetValues(), live->IsDirty()});
        }
    }
    return held;
}

// Puts back the old values and dirty marks, and marks the records made during the change as dead.
// Those have no row yet, so a commit writes nothing for them and just drops them from the cache.
void cDataModel::Undo(cVector<sHeldRecord>& held, const cVector<RecordPtr>& made)
{
    for (sHeldRecord& entry : held)
    {
        if (std::ranges::count(made, entry.record) == 0)
        {
            entry.record->Restore(std::move(entry.values), entry.isDirty);
        }
    }
    for (const RecordPtr& record : made)
    {
        record->MarkZombie();
    }
}

cDataModel::ColumnChanges cDataModel::Compare(const cDataObject::Values& before, const cDataObject& after)
{
    ColumnChanges columns;
    // A count that went from 5 to 8 gives its column with the pair 5 and 8; a column that was not
    // there before gives its new value twice.
    for (const auto& [column, value] : after.GetValues())
    {
        const cDataObject::sDataValue* old = before.find(column);
        if (!old || *old != value)
        {
            columns.push_back({column, {old ? *old : value, value}});
        }
    }
    return columns;
}

bool cDataModel::TakeOnto(cDataObject& saved, const ColumnChanges& columns)
{
    // The columns are taken together or not at all: a refusal half way puts back those already
    // applied.
    cDataObject::Values before = saved.GetValues();
    const bool isTaken = std::ranges::all_of(columns, [&](const auto& column) {
        return saved.TakeChange(column.first, column.second.first, column.second.second);
    });
    if (!isTaken)
    {
        saved.Restore(std::move(before), saved.IsDirty());
    }
    return isTaken;
}

cDataModel::RecordPtr cDataModel::FindWaitingRow(sDataObjectMapper& mapper, std::int64_t uid)
{
    const auto found = std::ranges::find_if(_Waiting, [&](const sWaiting& entry) {
        return entry.mapper == &mapper && entry.record->GetUID() == uid && !IsLive(entry);
    });
    return found != _Waiting.end() ? found->record : nullptr;
}

// Writes the waiting entries in the same transaction as the new ones. If A could not be saved, a
// later commit of B saves both or neither. After a failure B joins the list once, however often it
// is tried.
bool cDataModel::CommitWithWaiting(cVector<sChange> changes, const cVector<sWaiting>& added)
{
    CollectWaiting(_Waiting, changes);
    if (CommitChanges(changes))
    {
        _Waiting.clear();
        return true;
    }
    for (const sWaiting& entry : added)
    {
        if (std::ranges::count(_Waiting, entry.record, &sWaiting::record) == 0)
        {
            _Waiting.push_back(entry);
        }
    }
    return false;
}

void cDataModel::CollectWaiting(const cVector<sWaiting>& entries, cVector<sChange>& changes)
{
    // The live records first, so that a row as saved is left out beside its live record, which holds its changes.
    for (const bool isLive : {true, false})
    {
        for (const sWaiting& entry : entries)
        {
            if (IsLive(entry) != isLive)
            {
                continue;
            }
            sDataObjectCache& cache = GetCache(*entry.mapper);
            const bool isHeld = std::ranges::any_of(changes, [&](const sChange& held) {
                return held.record == entry.record ||
                       (!isLive && held.cache == &cache && held.record->GetUID() == entry.record->GetUID());
            });
            // A live record that has become clean is left out, while a saved copy is taken
            // regardless.
            const bool hasChanged = !isLive || entry.record->IsDirty() || !entry.record->IsAlive();
            if (!isHeld && hasChanged)
            {
                changes.push_back({&cache, entry.record});
            }
        }
    }
}

cVector<cDataModel::sWaiting> cDataModel::WaitingOf(const cVector<sChange>& changes)
{
    cVector<sWaiting> waiting;
    for (const sChange& change : changes)
    {
        waiting.push_back({change.cache->mapper, change.record});
    }
    return waiting;
}

bool cDataModel::IsLive(const sWaiting& entry)
{
    // A copy from FetchSaved has the UID of a live record but is another object, so the pointers
    // are compared.
    const RecordPtr* live = GetCache(*entry.mapper).records.find(entry.record->GetUID());
    return live && *live == entry.record;
}

// Records on the waiting list are left out, because the next commit takes them along without being
// asked.
cVector<cDataModel::sChangedRecord> cDataModel::FindUnlistedChanges(const RecordList& records)
{
    cVector<sChangedRecord> unlisted;
    const auto isListed = IsListed(records);
    for (const sChange& change : CollectChanges(HasAnythingToWrite))
    {
        const bool waits = std::ranges::count(_Waiting, change.record, &sWaiting::record) > 0;
        if (!waits && !isListed(*change.record))
        {
            unlisted.push_back({change.cache->mapper->GetTableName(), change.record->GetUID()});
        }
    }
    return unlisted;
}

bool cDataModel::IsAllSaved()
{
    return _Waiting.empty() && CollectChanges(HasAnythingToWrite).empty();
}

// Includes a record dropped before it was written, which IsAllSaved passes over, so the list can
// have entries although nothing is left to save.
RecordList cDataModel::FindChanges()
{
    RecordList changed;
    for (const sChange& change : CollectChanges(IsAny))
    {
        changed.push_back(change.record);
    }
    return changed;
}

// Writes the changes and the given UIDs in one transaction, so that the file gets all of them or
// none.
bool cDataModel::CommitChanges(const cVector<sChange>& changes)
{
    if (!Execute(_Connection, "BEGIN"))
    {
        return Fail();
    }
    if (!std::ranges::all_of(changes, [this](const sChange& change) { return WriteChange(change); }) ||
        !KeepGivenUIDs() || !Execute(_Connection, "COMMIT"))
    {
        return Fail();
    }

    // Only now are the changes on disk; until here, a failure leaves them for the next commit.
    std::ranges::for_each(changes, &SettleChange);
    for (auto& [tableName, given] : _GivenUIDs)
    {
        given.kept = given.last;
    }
    DropCaches([](const sDataObjectCache& cache) { return !cache.mapper->IsReadOnly() && cache.records.empty(); });
    return true;
}

bool cDataModel::Fail()
{
    // Asked before the ROLLBACK, which is a statement of its own and replaces the connection's
    // last error.
    _HasFailedForSpace = IsDiskFull(_Connection);
    // SQLite may end the transaction by itself after some errors, a full disk among them, and a
    // ROLLBACK would then fail.
    if (_Connection && IsInTransaction(_Connection))
    {
        Execute(_Connection, "ROLLBACK");
    }
    return false;
}

cVector<cDataModel::sChange> cDataModel::CollectChanges(const std::function<bool(const cDataObject&)>& isIncluded)
{
    cVector<sChange> changes;
    for (auto& [tableName, cache] : _Caches)
    {
        if (cache.mapper->IsReadOnly())
        {
            continue;
        }
        for (const auto& [uid, record] : cache.records)
        {
            const bool hasChanged = record->IsDirty() || !record->IsAlive();
            if (hasChanged && isIncluded(*record))
            {
                changes.push_back({&cache, record});
            }
        }
    }
    return changes;
}

bool cDataModel::WriteChange(const sChange& change)
{
    // If SQLite has ended the transaction after an error, a further statement would be saved on
    // its own, outside the all or nothing of the commit.
    if (!IsInTransaction(_Connection))
    {
        return false;
    }
    auto& mapper = static_cast<sStorageObjectMapper&>(*change.cache->mapper);
    const cDataObject& record = *change.record;
    // A record without a row is inserted if alive and needs nothing if dead; one with a row is
    // updated or deleted.
    if (!record.IsInserted())
    {
        return !record.IsAlive() || mapper.Inserter(_Connection, record);
    }
    return record.IsAlive() ? mapper.Updater(_Connection, record) : mapper.Deleter(_Connection, record);
}

bool cDataModel::KeepGivenUIDs()
{
    return std::ranges::all_of(_GivenUIDs, [this](const auto& entry) {
        const sGivenUIDs& given = entry.second;
        // With last at 43 and kept at 41, 43 is written. Once the commit has set kept to 43, the
        // table is skipped until another record is made.
        return given.last <= given.kept || given.mapper->KeepUID(_Connection, given.last);
    });
}

void cDataModel::SettleChange(const sChange& change)
{
    if (change.record->IsAlive())
    {
        change.record->SetDirty(false);
        change.record->SetInserted(true);
    }
    else
    {
        change.cache->records.erase(change.record->GetUID());
    }
}

cDataModel::sDataObjectCache& cDataModel::GetCache(sDataObjectMapper& mapper)
{
    // Makes an empty cache on first use. Adding one does not move the others, so the pointers in a
    // list of changes stay valid.
    return _Caches.try_emplace(mapper.GetTableName(), sDataObjectCache{&mapper, {}}).first->second;
}

void cDataModel::DropCaches(const std::function<bool(const sDataObjectCache&)>& shouldDrop)
{
    _Caches.remove_if([&](const cBasicString&, sDataObjectCache& cache) {
        if (!shouldDrop(cache))
        {
            return false;
        }
        // Callers may still hold records of this cache; they are marked dead below, as commits no
        // longer find them there.
        cache.mapper->Shutdown();
        for (const auto& [uid, record] : cache.records)
        {
            record->MarkZombie();
        }
        return true;
    });
}

}
