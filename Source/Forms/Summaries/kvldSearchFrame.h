#pragma once
// What the search frame over a bill or quota table decides without its
// widgets: a type tree read from a type table, the results of a type or of a
// search over the chosen field, and a record found by a column's value. Table
// and column names come from the program; searched texts are bound
// parameters.
#include <filesystem>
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
    };

    // Clears the tree, the fields and the stored source and closes the results.
    void Reset();
    // The database the frame's queries run on.
    void SetConnection(const std::filesystem::path& Database) { FDatabase = Database; }
    // The type nodes: the rows of Table whose code has LevelLength characters.
    void SetTypeTree(std::string_view Table, std::string_view CodeField, int LevelLength, std::string_view NameField);
    // Stores the source and opens its start query (program text).
    void SetSearchSource(std::string_view Table, std::string_view TypeField, std::string_view StartQuery,
                         std::string_view NameField, std::string_view SpellField, std::string_view OrderField);
    void AddSearchField(std::string_view Field, std::string_view Caption, int Kind);
    // Closes the results.
    void CloseResults();

    const std::vector<TTypeNode>& TypeNodes() const { return FTypeNodes; }
    const std::vector<TField>& Fields() const { return FFields; }
    int GetFieldIndex() const { return FFieldIndex; }
    void SetFieldIndex(int Index) { FFieldIndex = Index; }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }

    // The results of the type node of that code (nothing for a code no node
    // has); answers whether a node was selected.
    bool SelectTypeNode(std::string_view Code);
    // The records whose chosen field (any searchable field, and the
    // pinyin initials, for "All") contains Text.
    void Search(std::string_view Text);

    bool ResultsOpen() const { return FOpen; }
    int ResultCount() const { return static_cast<int>(FRows.size()); }
    // A column's text of a result record; empty outside the results.
    std::string ResultText(int Row, std::string_view Column) const;
    // The first record whose column equals Value; 0 (the first) when none.
    int FindResult(std::string_view Column, std::string_view Value) const;

private:
    void Open(const std::string& Sql, const std::vector<std::string>& Params);

    std::filesystem::path FDatabase;
    std::vector<TTypeNode> FTypeNodes;
    std::vector<TField> FFields;
    int FFieldIndex = 0;
    bool FEnabled = false;
    std::string FTable;
    std::string FTypeField;
    std::string FNameField;
    std::string FSpellField;
    std::string FOrderField;
    // The results, read whole when opened.
    bool FOpen = false;
    std::vector<std::string> FColumns;
    std::vector<std::vector<std::string>> FRows;
};

} // namespace kvld
