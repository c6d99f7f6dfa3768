/*
 * Builds and runs the queries of a search panel: a type tree read level by level, an index search
 * on the spell column, and a condition on a chosen field. LoadCatalog, SetSearchTable and
 * AddSearchField set it up and have to come before selecting or searching. Queries on the search
 * table go through Open, which replaces the one shared result that ResultText, FindResult and
 * ChooseIndexEntry read. Search also stores its last successful condition, so that the next search
 * can narrow it.
 */
#include "Forms/Summaries/kvldSearchFrame.h"

#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "Forms/Summaries/kvldQDDELibraries.h"
#include "Library/Database/kvldFbConnection.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

// A typed value matched literally inside a LIKE pattern (escape character "\").
std::string LikeEscaped(std::string_view Text)
{
    // For example, "5%_a" becomes "5\%\_a". Going byte by byte is sound for UTF-8, because the
    // three escaped characters are ASCII and never occur inside a multi-byte character.
    std::string escaped;
    for (char c : Text) {
        if (c == '%' || c == '_' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Has to accompany every pattern made with LikeEscaped; without the escape clause the added
// backslashes would be matched as text.
constexpr std::string_view kLike = " like ? escape '\\'";

// Catalogue lists keep the order column's order without a project and for the
// libraries of the kind that offers guide quotas.
bool KeepsCatalogOrder(const std::optional<std::string>& QuotaLibrary)
{
    return !QuotaLibrary || OffersGuideQuotas(*QuotaLibrary);
}

// The quota tables name the registered "QNo" column "Qno".
std::string QueriedColumn(std::string_view Field)
{
    return QuotedIdentifier(Field == "QNo" ? std::string_view("Qno") : Field);
}

} // namespace

// A kind not listed falls into None, for which AcceptsKey refuses every key and Search returns
// false without a query.
TSearchFrame::TFieldGroup TSearchFrame::GroupOfKind(int Kind)
{
    switch (Kind) {
    case 1: case 16: case 24: return TFieldGroup::Text;
    case 2: case 3: case 4: case 6: case 7: case 14: return TFieldGroup::Number;
    case 5: return TFieldGroup::Boolean;
    default: return TFieldGroup::None;
    }
}

bool TSearchFrame::AcceptsKey(int Kind, char32_t Key)
{
    switch (GroupOfKind(Kind)) {
    case TFieldGroup::Text: return true;
    // Besides digits and the point, only the control codes 8 and 13 pass; a minus sign or a comma
    // does not.
    case TFieldGroup::Number: return Key == 8 || Key == 13 || Key == '.' || (Key >= '0' && Key <= '9');
    default: return false;
    }
}

// Clears the catalogue, the table, the fields and the stored condition, but leaves the database
// path, the callbacks and the chosen match settings alone. With no table name, searches do nothing
// until SetSearchTable is called again.
void TSearchFrame::Reset()
{
    FTypeNodes.clear();
    FIndexEntries.clear();
    FFields.clear();
    FFieldIndex = 0;
    FCatalogTable.clear();
    FKeyColumn.clear();
    FKeyStep = 0;
    FCaptionColumn.clear();
    FTable.clear();
    FTypeField.clear();
    FNameField.clear();
    FSpellField.clear();
    FOrderField.clear();
    FStored.reset();
    FInLast = false;
    FInLastEnabled = false;
    FResultCaption.clear();
    CloseResults();
}

void TSearchFrame::CloseResults()
{
    FOpen = false;
    FCurrentRow = -1;
    FColumns.clear();
    FRows.clear();
}

void TSearchFrame::ReportError(std::string_view Kind, std::string_view Text, const std::exception* Error) const
{
    if (OnErrorWindow)
        OnErrorWindow(Kind, Text, Error);
}

void TSearchFrame::Open(const std::string& Sql, const TDBParams& Params)
{
    // The old result goes before the query runs, so a failing query never leaves earlier rows on
    // show.
    CloseResults();
    auto* db = FDatabase.empty() ? nullptr
                                 : dynamic_cast<TUniDACDB*>(TUniDACFactory::GetInstance().GetDB(FDatabase.string()));
    // Without a database the result stays closed and empty, and the caller gets no exception.
    if (!db)
        return;
    // Failures reach the caller, which reports them in its own words.
    TDataSet rows(db->GetConnection().Select(Sql, Params));
    FOpen = true;
    for (int i = 0; i < rows.FieldCount(); ++i)
        FColumns.push_back(rows.FieldName(i));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::vector<std::string>& row = FRows.emplace_back();
        // A null field becomes empty text instead of being left out. Each row thus has one cell
        // per column, which ResultText relies on when it indexes by column position.
        for (int i = 0; i < rows.FieldCount(); ++i)
            row.push_back(rows.Field(i).IsNull() ? std::string() : rows.Field(i).AsString());
    }
    FCurrentRow = FRows.empty() ? -1 : 0;
}

bool TSearchFrame::RunReported(const std::string& Sql, const TDBParams& Params)
{
    try {
        Open(Sql, Params);
        return true;
    } catch (const std::exception& error) {
        // An error while rows are being fetched comes after Open has marked the result open, so
        // the partial rows have to be dropped here.
        CloseResults();
        ReportError("ErrSysExcept", "查询数据库出现错误！\nSQL语句为 " + Sql + "\n错误信息：", &error);
        return false;
    }
}

void TSearchFrame::LoadCatalog(std::string_view Table, std::string_view KeyColumn, int KeyStep,
                               std::string_view CaptionColumn)
{
    // The names are kept before the database test because ReadChildren builds its later queries
    // from them.
    FCatalogTable = Table;
    FKeyColumn = KeyColumn;
    FKeyStep = KeyStep;
    FCaptionColumn = CaptionColumn;
    FTypeNodes.clear();
    if (FDatabase.empty())
        return;
    // Only keys of exactly KeyStep characters become top nodes. With a step of 2, "01" is read
    // here, while "0101" waits until its parent is selected.
    const std::string key = QuotedIdentifier(KeyColumn);
    std::unique_ptr<TDataSet> rows =
        QueryRows(FDatabase.string(),
                  "select " + key + ", " + QuotedIdentifier(CaptionColumn) + " from " + QuotedIdentifier(Table) +
                      " where char_length(" + key + ") = ? order by " + key,
                  {TVariant(KeyStep)});
    for (rows ? rows->First() : void(); rows && !rows->Eof(); rows->Next())
        FTypeNodes.push_back({FieldText(*rows, KeyColumn), FieldText(*rows, CaptionColumn)});
}

// The node is marked before the query, so SelectNode does not read its children again and append
// them twice.
void TSearchFrame::ReadChildren(int Node)
{
    // Nodes are appended, so the parent is looked up by index, not kept by reference.
    FTypeNodes[Node].FChildrenRead = true;
    const std::string code = FTypeNodes[Node].FCode;
    const std::string key = QuotedIdentifier(FKeyColumn);
    // The pattern and the length together pick direct children only. For code "01" and a step of 2
    // they are "01%" and 4, which takes "0101" but neither "01" itself nor "010101". Utf8Length
    // counts characters, as char_length does.
    std::unique_ptr<TDataSet> rows = QueryRows(
        FDatabase.string(),
        "select " + key + ", " + QuotedIdentifier(FCaptionColumn) + " from " + QuotedIdentifier(FCatalogTable) +
            " where " + key + std::string(kLike) + " and char_length(" + key + ") = ? order by " + key,
        {TVariant(LikeEscaped(code) + "%"), TVariant(static_cast<int>(Utf8Length(code)) + FKeyStep)});
    // Rows with an empty caption get no node here, unlike in LoadCatalog.
    for (rows ? rows->First() : void(); rows && !rows->Eof(); rows->Next())
        if (std::string caption = FieldText(*rows, FCaptionColumn); !caption.empty())
            FTypeNodes.push_back({FieldText(*rows, FKeyColumn), std::move(caption), Node});
}

void TSearchFrame::SetSearchTable(std::string_view Table, std::string_view CatalogColumn, std::string_view StartQuery,
                                  std::string_view NameColumn, std::string_view SpellColumn,
                                  std::string_view OrderColumn)
{
    FTable = Table;
    FTypeField = CatalogColumn;
    FNameField = NameColumn;
    FSpellField = SpellColumn;
    FOrderField = OrderColumn;
    // Runs without RunReported, so an error in the start query reaches the caller; the table and
    // column names are already set by then.
    Open(std::string(StartQuery), {});
}

// The order of calls matters: for a text search, the field added first stands for all the others,
// and its own column is not queried.
void TSearchFrame::AddSearchField(std::string_view Field, std::string_view Caption, int Kind)
{
    FFields.push_back({std::string(Field), std::string(Caption), Kind});
}

TSearchFrame::TFieldGroup TSearchFrame::ChosenGroup() const
{
    // The index is 0 even with no fields, so the range has to be tested. Search calls this before
    // BuildCondition, which indexes FFields unchecked.
    if (FFieldIndex < 0 || FFieldIndex >= static_cast<int>(FFields.size()))
        return TFieldGroup::None;
    return GroupOfKind(FFields[FFieldIndex].FKind);
}

int TSearchFrame::FindCatalogNode(std::string_view Code) const
{
    const auto node = std::find_if(FTypeNodes.begin(), FTypeNodes.end(),
                                   [&](const TTypeNode& Node) { return Node.FCode == Code; });
    return node == FTypeNodes.end() ? -1 : static_cast<int>(node - FTypeNodes.begin());
}

bool TSearchFrame::SelectNode(int Node)
{
    // A node without a code is refused, since its pattern would be a bare "%" and match every row
    // that has a type value.
    if (Node < 0 || Node >= static_cast<int>(FTypeNodes.size()) || FTypeNodes[Node].FCode.empty())
        return false;
    if (!FTypeNodes[Node].FChildrenRead && !FDatabase.empty())
        ReadChildren(Node);
    // With no search table set, selecting a node only loads its children.
    if (FTable.empty())
        return true;
    // The prefix match brings in the rows of deeper nodes too: "01" also lists rows filed under
    // "0101".
    std::string sql = "select * from " + QuotedIdentifier(FTable) + " where " + QuotedIdentifier(FTypeField) +
                      std::string(kLike);
    // An unset callback counts as having no project, which keeps the order column in use.
    if (!FOrderField.empty() && KeepsCatalogOrder(ProjectQuotaLibrary ? ProjectQuotaLibrary() : std::nullopt))
        sql += " order by " + QuotedIdentifier(FOrderField);
    RunReported(sql, {TVariant(LikeEscaped(FTypeNodes[Node].FCode) + "%")});
    return true;
}

bool TSearchFrame::SelectTypeNode(std::string_view Code)
{
    const int node = FindCatalogNode(Code);
    return node >= 0 && SelectNode(node);
}

bool TSearchFrame::IndexSearch(std::string& Text, bool Showing)
{
    // Changes the caller's text in place, even when no search follows. Only ASCII letters are
    // raised, so the bytes of multi-byte characters stay intact.
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    // The length is counted in characters, so a single Chinese character, three bytes long, is
    // still too short.
    if (!Showing || Utf8Length(Text) <= 1 || FTable.empty())
        return false;
    FIndexEntries.clear();
    try {
        Open("select * from " + QuotedIdentifier(FTable) + " where " + QuotedIdentifier(FSpellField) +
                 std::string(kLike),
             {TVariant("%" + LikeEscaped(Text) + "%")});
        // One entry is added per row, in row order, so entry i names row i.
        for (int row = 0; row < ResultCount(); ++row)
            FIndexEntries.push_back(ResultText(row, FNameField));
    } catch (const std::exception&) {
        // Any failure is reported as a missing spell column, without the exception. The answer is
        // still true, because a search was attempted.
        CloseResults();
        ReportError("ErrQuery", "在数据表" + FTable + "中找不到" + FSpellField + "字段。", nullptr);
    }
    return true;
}

int TSearchFrame::ChooseIndexEntry(std::string_view Entry)
{
    // Among rows with the same name, ignoring case, the first is taken. If none matches, the
    // current row stays where it was.
    for (int row = 0; row < ResultCount(); ++row)
        if (SameText(ResultText(row, FNameField), Entry))
            return FCurrentRow = row;
    return -1;
}

std::optional<TSearchFrame::TCondition> TSearchFrame::BuildCondition(std::string_view Text) const
{
    const TField& field = FFields[FFieldIndex];
    TCondition condition;
    switch (GroupOfKind(field.FKind)) {
    case TFieldGroup::Text: {
        std::string pattern;
        switch (FTextMatch) {
        // Exact compares with "=", where % and _ have no special meaning, so the text is bound
        // unescaped.
        case TTextMatch::Exact: pattern = std::string(Text); break;
        case TTextMatch::Starts: pattern = LikeEscaped(Text) + "%"; break;
        case TTextMatch::Contains: pattern = "%" + LikeEscaped(Text) + "%"; break;
        case TTextMatch::None: return std::nullopt;
        }
        const std::string compare = FTextMatch == TTextMatch::Exact ? " = ?" : std::string(kLike);
        std::vector<std::string> columns;
        // Index 0 searches all other fields at once. With two of them, A and B, and Contains "ab",
        // the result is A like ? or B like ?, with "%ab%" bound twice, once for each placeholder.
        if (FFieldIndex == 0)
            for (std::size_t i = 1; i < FFields.size(); ++i)
                columns.push_back(FFields[i].FField);
        else
            columns.push_back(field.FField);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            condition.FSql += (i ? " or " : "") + QueriedColumn(columns[i]) + compare;
            condition.FParams.emplace_back(pattern);
        }
        if (columns.empty())
            return std::nullopt;
        break;
    }
    case TFieldGroup::Number: {
        // The value of TNumberOp is the index into this array, so both must keep the same order.
        // None is turned away before the cast.
        static constexpr std::array<const char*, 6> kOperators{" = ?", " <> ?", " > ?", " >= ?", " < ?", " <= ?"};
        double value = 0;
        if (FNumberOp == TNumberOp::None || !TryStrToFloat(Text, value))
            return std::nullopt;
        condition.FSql = QueriedColumn(field.FField) + kOperators[static_cast<int>(FNumberOp)];
        condition.FParams.emplace_back(value);
        break;
    }
    case TFieldGroup::Boolean:
        if (FBoolValue == TBoolValue::None)
            return std::nullopt;
        condition.FSql = QueriedColumn(field.FField) + " = ?";
        condition.FParams.emplace_back(FBoolValue == TBoolValue::True);
        break;
    case TFieldGroup::None: return std::nullopt;
    }
    // Without the parentheses, the "or" chain of a search over all fields would bind wrongly once
    // Search joins it to another condition with "and".
    condition.FSql = "(" + condition.FSql + ")";
    return condition;
}

bool TSearchFrame::Search(std::string_view Text)
{
    const TFieldGroup group = ChosenGroup();
    const bool boxShown = group == TFieldGroup::Text || group == TFieldGroup::Number;
    // Text and number fields need some input, and an empty box ends the search without a message.
    // A Boolean field takes its value from FBoolValue, so Text may be empty.
    if (FTable.empty() || group == TFieldGroup::None || (boxShown && Text.empty()))
        return false;
    std::optional<TCondition> condition = BuildCondition(Text);
    if (!condition) {
        ShowError("查找错误：请重新设定匹配条件");
        return false;
    }
    // Narrowing puts the stored condition and its parameters in front, because the placeholders
    // are filled by position. After (A = ?) a search on B gives (A = ?) and (B > ?), with A's
    // value bound first.
    if (FInLastEnabled && FInLast && FStored) {
        condition->FSql = FStored->FSql + " and " + condition->FSql;
        condition->FParams.insert(condition->FParams.begin(), FStored->FParams.begin(), FStored->FParams.end());
    }
    // A failed query keeps the condition of the last good one.
    if (!RunReported("select * from " + QuotedIdentifier(FTable) + " where " + condition->FSql, condition->FParams)) {
        // The result is now empty, so narrowing is disabled until a search finds rows again.
        FInLastEnabled = false;
        return false;
    }
    // The stored condition already includes the earlier ones, so each further narrowing adds to
    // the whole chain.
    FStored = std::move(condition);
    // A search without hits leaves nothing to narrow, so the option is disabled and its choice
    // cleared.
    FInLastEnabled = ResultCount() > 0;
    if (!FInLastEnabled)
        FInLast = false;
    FResultCaption = "本次查询共查询到" + std::to_string(ResultCount()) + "条记录。";
    return true;
}

std::string TSearchFrame::ResultText(int Row, std::string_view Column) const
{
    const auto column = std::find_if(FColumns.begin(), FColumns.end(),
                                     [&](const std::string& Name) { return SameText(Name, Column); });
    // An unknown column or a row out of range gives empty text, so callers can pass -1 or a column
    // that this query did not return.
    if (Row < 0 || Row >= ResultCount() || column == FColumns.end())
        return {};
    return FRows[Row][column - FColumns.begin()];
}

int TSearchFrame::FindResult(std::string_view Column, std::string_view Value) const
{
    for (int i = 0; i < ResultCount(); ++i)
        if (ResultText(i, Column) == Value)
            return i;
    // 0 is also the answer when nothing matches or the result is empty, so it does not prove a
    // match.
    return 0;
}

} // namespace kvld
