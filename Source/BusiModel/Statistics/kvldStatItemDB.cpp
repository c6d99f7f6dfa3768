/*
 * Runs selects against a database file and reads their columns as text. The by-code helpers all
 * end in QueryRows, passing the code as a bound parameter; table and column names cannot be bound,
 * so they go into the SQL quoted.
 */
#include "BusiModel/Statistics/kvldStatItemDB.h"

#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldAppFolders.h"

namespace kvld {

std::unique_ptr<TDataSet> QueryRows(std::string_view DBFile, std::string_view SQL, const TDBParams& Params)
{
    TBaseDB* db = TUniDACFactory::GetInstance().GetDB(DBFile);
    return db ? db->Query(SQL, Params) : nullptr;
}

std::unique_ptr<TDataSet> QueryByCode(std::string_view DBFile, std::string_view SQL, std::string_view Code)
{
    return QueryRows(DBFile, SQL, {TVariant(std::string(Code))});
}

std::unique_ptr<TDataSet> SelectByCode(std::string_view DBFile, std::string_view Table, std::string_view Column,
                                       std::string_view Code)
{
    return QueryByCode(DBFile, "select * from " + QuotedIdentifier(Table) + " where " + QuotedIdentifier(Column) + " = ?",
                       Code);
}

std::string QuotedIdentifier(std::string_view Name)
{
    std::string text = "\"";
    for (char c : Name) {
        text += c;
        // A quote inside the name is written twice, so a"b becomes "a""b" and cannot end the
        // identifier early.
        if (c == '"')
            text += '"';
    }
    return text + "\"";
}

std::string FieldText(const TDataSet& Rows, std::string_view Name)
{
    const TVariant& value = Rows.FieldByName(Name);
    return value.IsNull() ? std::string() : value.AsString();
}

} // namespace kvld


std::optional<std::filesystem::path> kvld::QuotaDatabaseFile(std::string_view LibraryFolder)
{
    // An empty name, .. or a name with either slash gives no path; the file itself is not looked
    // for.
    if (LibraryFolder.empty() || LibraryFolder == ".." || LibraryFolder.find_first_of("/\\") != std::string_view::npos)
        return std::nullopt;
    return LibraryRootFolder() / "清单定额库" / "定额库" / std::filesystem::path(std::string(LibraryFolder)) /
           "定额数据库.FDB";
}
