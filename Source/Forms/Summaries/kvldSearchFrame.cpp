#include "Forms/Summaries/kvldSearchFrame.h"

#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "Library/Database/kvldDataSet.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

void TSearchFrame::Reset()
{
    FTypeNodes.clear();
    FFields.clear();
    FFieldIndex = 0;
    FTable.clear();
    FTypeField.clear();
    FNameField.clear();
    FSpellField.clear();
    FOrderField.clear();
    CloseResults();
}

void TSearchFrame::CloseResults()
{
    FOpen = false;
    FColumns.clear();
    FRows.clear();
}

void TSearchFrame::Open(const std::string& Sql, const std::vector<std::string>& Params)
{
    TDBParams params;
    for (const std::string& param : Params)
        params.emplace_back(param);
    CloseResults();
    std::unique_ptr<TDataSet> rows = FDatabase.empty() ? nullptr : QueryRows(FDatabase.string(), Sql, params);
    if (!rows)
        return;
    FOpen = true;
    for (int i = 0; i < rows->FieldCount(); ++i)
        FColumns.push_back(rows->FieldName(i));
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::vector<std::string>& row = FRows.emplace_back();
        for (int i = 0; i < rows->FieldCount(); ++i)
            row.push_back(rows->Field(i).IsNull() ? std::string() : rows->Field(i).AsString());
    }
}

void TSearchFrame::SetTypeTree(std::string_view Table, std::string_view CodeField, int LevelLength,
                               std::string_view NameField)
{
    FTypeNodes.clear();
    if (FDatabase.empty())
        return;
    std::unique_ptr<TDataSet> rows = QueryRows(FDatabase.string(),
                                               "select " + QuotedIdentifier(CodeField) + ", " +
                                                   QuotedIdentifier(NameField) + " from " + QuotedIdentifier(Table) +
                                                   " where char_length(" + QuotedIdentifier(CodeField) + ") = ?",
                                               {TVariant(LevelLength)});
    for (rows ? rows->First() : void(); rows && !rows->Eof(); rows->Next())
        FTypeNodes.push_back({FieldText(*rows, CodeField), FieldText(*rows, NameField)});
}

void TSearchFrame::SetSearchSource(std::string_view Table, std::string_view TypeField, std::string_view StartQuery,
                                   std::string_view NameField, std::string_view SpellField, std::string_view OrderField)
{
    FTable = Table;
    FTypeField = TypeField;
    FNameField = NameField;
    FSpellField = SpellField;
    FOrderField = OrderField;
    Open(std::string(StartQuery), {});
}

void TSearchFrame::AddSearchField(std::string_view Field, std::string_view Caption, int Kind)
{
    FFields.push_back({std::string(Field), std::string(Caption), Kind});
}

bool TSearchFrame::SelectTypeNode(std::string_view Code)
{
    const bool known = std::any_of(FTypeNodes.begin(), FTypeNodes.end(),
                                   [&](const TTypeNode& Node) { return Node.FCode == Code; });
    if (!known || FTable.empty())
        return false;
    std::string sql = "select * from " + QuotedIdentifier(FTable) + " where " + QuotedIdentifier(FTypeField) + " like ?";
    if (!FOrderField.empty())
        sql += " order by " + QuotedIdentifier(FOrderField);
    Open(sql, {std::string(Code) + "%"});
    return true;
}

void TSearchFrame::Search(std::string_view Text)
{
    if (FTable.empty() || FFieldIndex < 0 || FFieldIndex >= static_cast<int>(FFields.size()))
        return;
    std::vector<std::string> columns;
    if (FFields[FFieldIndex].FField == "All") {
        for (const TField& field : FFields)
            if (field.FField != "All")
                columns.push_back(field.FField);
        if (!FSpellField.empty())
            columns.push_back(FSpellField);
    } else {
        columns.push_back(FFields[FFieldIndex].FField);
    }
    std::string sql = "select * from " + QuotedIdentifier(FTable) + " where ";
    std::vector<std::string> params;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? " or " : "") + QuotedIdentifier(columns[i]) + " like ?";
        params.push_back("%" + std::string(Text) + "%");
    }
    if (!FOrderField.empty())
        sql += " order by " + QuotedIdentifier(FOrderField);
    Open(sql, params);
}

std::string TSearchFrame::ResultText(int Row, std::string_view Column) const
{
    const auto column = std::find_if(FColumns.begin(), FColumns.end(),
                                     [&](const std::string& Name) { return SameText(Name, Column); });
    if (Row < 0 || Row >= ResultCount() || column == FColumns.end())
        return {};
    return FRows[Row][column - FColumns.begin()];
}

int TSearchFrame::FindResult(std::string_view Column, std::string_view Value) const
{
    for (int i = 0; i < ResultCount(); ++i)
        if (ResultText(i, Column) == Value)
            return i;
    return 0;
}

} // namespace kvld
