/*
 * Tries out each header's SQL on a database in memory, then writes the header enciphered or fills
 * the game database from the tables. The game's header takes part in two jobs, one for its .info
 * file and one for the database. Both kinds of job call CheckHeader first, so a broken script is
 * blamed on its XML element before any output is made.
 */
#include "Tools/Pack/Kinds.h"

#include "Library/QVLib/Data/DataModelHeader.h"
#include "Tools/Pack/DatabaseWriter.h"
#include "Tools/Pack/XmlFile.h"

// Each header Data/NAME.xml becomes Data/NAME.info, and the tables beside them fill the game database.
namespace Pack
{
namespace
{

using namespace QVLib::QVData;

constexpr char Folder[] = "Data";
constexpr char GameHeader[] = "Data/zem.xml";
constexpr char GameDatabase[] = "Data/zem.dat";

/// Runs every script of the header on an empty database.
void CheckHeader(const cXmlFile& file)
{
    const cDataModelHeader header(file.GetText(), false, "main", false);
    if (header.GetModels().empty())
    {
        throw file.MakeError(file.GetRoot(), "expected <Models>, with <Table name> and <Versions> in each <Model>");
    }

    const Connection connection = OpenDatabase(":memory:");
    const auto run = [&](const QVLib::cBasicString& script, const XmlElement& element) {
        if (!Execute(connection, script))
        {
            throw file.MakeError(element, GetLastError(connection));
        }
    };

    const auto elements = GetChildren(file.GetRoot(), "Model");
    for (std::size_t index = 0; index < elements.size(); ++index)
    {
        // Pairing by index needs GetModels to hold one model for each <Model> element, in the same
        // order. The elements serve to give errors a place.
        const cDataModelHeader::sDataModelInfo& model = **header.GetModels()[index];
        const XmlElement& table = *elements[index]->first_node("Table");
        run(model.createScript, table);

        const auto versions = GetChildren(*elements[index]->first_node("Versions"), "Version");
        // Versions run in file order on top of the created table, so a later one can build on an
        // earlier one.
        for (std::size_t version = 0; version < versions.size(); ++version)
        {
            run(*model.versionScripts[version], *versions[version]);
        }
        // Fails when the finished table lacks either column; cDatabaseWriter sets Ready in every
        // row it inserts.
        run("SELECT `UID`, `Ready` FROM `" + model.tableName + "`", table);
    }
}

void PackHeader(const Path& source, Path name, const cOutputs& outputs)
{
    const cXmlFile file(source);
    CheckHeader(file);
    outputs.Write(Folder / name.replace_extension(".info"), Encipher(file.GetText()));
}

void PackGameDatabase(const Path& header, const std::vector<Path>& tables, const cOutputs& outputs)
{
    const cXmlFile file(header);
    CheckHeader(file);

    cDatabaseWriter database(outputs.PathOf(GameDatabase), file.GetText());
    for (const Path& table : tables)
    {
        for (const sRow& row : ReadCsv(table))
        {
            // The table comes from the path below the header's folder, so Data/weapon/swords.csv
            // fills weapon.
            database.Insert(GetTableName(table, header.parent_path()), row);
        }
    }
    database.Finish();
}

}

void AddDatabaseJobs(cPlan& plan)
{
    plan.AddForEachFile(Folder, ".xml", PackHeader);

    const Path header = plan.Source(GameHeader);
    const std::vector<Path> tables = FindFiles(plan.Source(Folder), ".csv");
    // Tables without a header still get the job, so that they are not passed over in silence.
    if (std::filesystem::exists(header) || !tables.empty())
    {
        std::vector<Path> inputs = tables;
        // The header and every table are inputs, since the database depends on them all.
        inputs.push_back(header);
        plan.Add({GameDatabase, inputs, std::bind_front(PackGameDatabase, header, tables)});
    }
}

}
