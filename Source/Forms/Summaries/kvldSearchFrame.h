#pragma once
// What the search frame over a bill or quota table decides without its
// widgets: the catalogue tree read level by level, the pinyin index, and the
// condition search on a chosen column, narrowed by the last one on request.
// Table and column names come from the program; every value is a bound
// parameter, and pattern values have their wildcards escaped.
#include "Library/Database/kvldDataSet.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TSearchFrame {
public:
    struct TField {
        std::string FField;
        std::string FCaption;
        int FKind;
    };
    struct TTypeNode {
        std::string FCode;
        std::string FName;
        int FParent = -1;  // index of the parent node, -1 at the top
        bool FChildrenRead = false;
    };
    // The condition group the chosen column's field type shows.
    enum class TFieldGroup { Text, Number, Boolean, None };
    enum class TTextMatch { None = -1, Exact, Starts, Contains };
    enum class TNumberOp { None = -1, Equal, NotEqual, Greater, GreaterEqual, Less, LessEqual };
    enum class TBoolValue { None = -1, True, False };

    static TFieldGroup GroupOfKind(int Kind);
    // The keys the condition box takes for a field type (Backspace 8, Enter 13).
    static bool AcceptsKey(int Kind, char32_t Key);

    // Forgets the tree, the index, the fields, the names, the stored condition
    // and closes the results.
    void Reset();
    // The database the frame's queries run on.
    void SetConnection(const std::filesystem::path& Database) { FDatabase = Database; }
    const std::filesystem::path& Database() const { return FDatabase; }
    // The top level of the catalogue: rows whose code is KeyStep characters long.
    void LoadCatalog(std::string_view Table, std::string_view KeyColumn, int KeyStep, std::string_view CaptionColumn);
    // Stores the item table's names and opens its start query (program text).
    void SetSearchTable(std::string_view Table, std::string_view CatalogColumn, std::string_view StartQuery,
                        std::string_view NameColumn, std::string_view SpellColumn, std::string_view OrderColumn);
    void AddSearchField(std::string_view Field, std::string_view Caption, int Kind);
    void CloseResults();

    const std::vector<TTypeNode>& TypeNodes() const { return FTypeNodes; }
    const std::vector<TField>& Fields() const { return FFields; }
    int GetFieldIndex() const { return FFieldIndex; }
    void SetFieldIndex(int Index) { FFieldIndex = Index; }
    TFieldGroup ChosenGroup() const;
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }

    // The node of that code among all read nodes; -1 for none.
    int FindCatalogNode(std::string_view Code) const;
    // Selecting a node: its children are read once, then its items listed.
    // Answers false for a node without a code.
    bool SelectNode(int Node);
    // The node of that code selected; false when no node has it.
    bool SelectTypeNode(std::string_view Code);
    bool LocateCatalog(std::string_view Code) { return SelectTypeNode(Code); }

    // The pinyin index: the letters of Text upper-cased; more than one
    // character, with the frame showing, lists the names of the items whose
    // spell column contains it. Answers whether it searched.
    bool IndexSearch(std::string& Text, bool Showing = true);
    const std::vector<std::string>& IndexEntries() const { return FIndexEntries; }
    // The first result whose name equals the entry, ignoring case; -1 for none.
    int ChooseIndexEntry(std::string_view Entry);
    void ClearIndex() { FIndexEntries.clear(); }

    TTextMatch FTextMatch = TTextMatch::Contains;
    TNumberOp FNumberOp = TNumberOp::Equal;
    TBoolValue FBoolValue = TBoolValue::True;
    // "在上一次结果中搜索": enabled only after a search with rows.
    bool GetInLastEnabled() const { return FInLastEnabled; }
    bool FInLast = false;
    // "搜索(&S)" with the condition box's text; answers whether a query ran.
    bool Search(std::string_view Text);
    // "本次查询共查询到N条记录。" after a search, else empty.
    const std::string& ResultCaption() const { return FResultCaption; }

    bool ResultsOpen() const { return FOpen; }
    int ResultCount() const { return static_cast<int>(FRows.size()); }
    int CurrentRow() const { return FCurrentRow; }
    // A column's text of a result record; empty outside the results.
    std::string ResultText(int Row, std::string_view Column) const;
    // The first record whose column equals Value; 0 (the first) when none.
    int FindResult(std::string_view Column, std::string_view Value) const;

    // The open project's quota library (none without a project): catalogue
    // lists are ordered only for the libraries whose order column means it.
    std::function<std::optional<std::string>()> ProjectQuotaLibrary;
    // The error window: kind, text and the failure behind it.
    std::function<void(std::string_view, std::string_view, const std::exception*)> OnErrorWindow;

private:
    struct TCondition {
        std::string FSql;
        TDBParams FParams;
    };
    // Throws what the database throws.
    void Open(const std::string& Sql, const TDBParams& Params);
    // Open, a failure shown in the error window; answers success.
    bool RunReported(const std::string& Sql, const TDBParams& Params);
    void ReadChildren(int Node);
    std::optional<TCondition> BuildCondition(std::string_view Text) const;
    void ReportError(std::string_view Kind, std::string_view Text, const std::exception* Error) const;

    std::filesystem::path FDatabase;
    std::vector<TTypeNode> FTypeNodes;
    std::vector<TField> FFields;
    std::vector<std::string> FIndexEntries;
    int FFieldIndex = 0;
    bool FEnabled = false;
    std::string FCatalogTable;
    std::string FKeyColumn;
    int FKeyStep = 0;
    std::string FCaptionColumn;
    std::string FTable;
    std::string FTypeField;
    std::string FNameField;
    std::string FSpellField;
    std::string FOrderField;
    std::optional<TCondition> FStored;
    bool FInLastEnabled = false;
    std::string FResultCaption;
    // The results, read whole when opened.
    bool FOpen = false;
    int FCurrentRow = -1;
    std::vector<std::string> FColumns;
    std::vector<std::vector<std::string>> FRows;
};

} // namespace kvld
