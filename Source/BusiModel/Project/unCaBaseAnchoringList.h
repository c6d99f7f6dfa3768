#pragma once
// The anchorage table of the steel rules: per steel kind and seismic level, the
// basic anchorage length as a multiple of the bar diameter for each concrete
// grade from C20 to C60 and above. The program keeps one table, the global one,
// which the material tables ask for their default anchorage multiples. It is
// kept in the file "基础锚固.xml" of the project folder's "钢筋计算规则".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/kvldEntryListStorage.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

class TCaBaseAnchoring : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBaseAnchoring, TCaPersistentBaseItem)

public:
    // The columns C20, C25 ... C55 and the last one, C60 and above.
    static constexpr int kColumnCount = 9;

    TCaBaseAnchoring();

    // The kind, the level and every column.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("BaseAnchoring"); }
    // <BaseAnchoring SK SL LC20 ... LC60 CLC20 ... CLC60></BaseAnchoring>
    int SaveToStream(kvld::TStream* Stream) override;
    // SK, SL and the values are required; a missing label takes its column's default.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    std::string GetSteelKinds() const { return FSteelKinds.str(); }
    void SetSteelKinds(std::string_view Value) { FSteelKinds = Value; }
    // The seismic grade, possibly followed by a note in parentheses.
    std::string GetSeismicLevel() const { return FSeismicLevel.str(); }
    void SetSeismicLevel(std::string_view Value) { FSeismicLevel = Value; }
    // The concrete grade a column stands for ("C20" ... "C55", "C60").
    std::string GetColumnLabel(int Column) const { return FLabels.at(Index(Column)).str(); }
    void SetColumnLabel(int Column, std::string_view Value) { FLabels.at(Index(Column)) = Value; }
    // The anchorage multiple of a column, an integer text.
    std::string GetColumnValue(int Column) const { return FValues.at(Index(Column)).str(); }
    void SetColumnValue(int Column, std::string_view Value) { FValues.at(Index(Column)) = Value; }

private:
    static std::size_t Index(int Column) { return static_cast<std::size_t>(Column); }

    kvld::PageString FSteelKinds;
    kvld::PageString FSeismicLevel;
    std::array<kvld::PageString, kColumnCount> FLabels;
    std::array<kvld::PageString, kColumnCount> FValues;
};

// <BAList>, one BaseAnchoring per row, </BAList>
class TCaBaseAnchoringList : public kvld::TStoredEntryList<TCaBaseAnchoring, "BaseAnchoring"> {
    KVLD_CLASS(TCaBaseAnchoringList, TCaPersistentBaseItem)

public:
    TCaBaseAnchoringList() : TStoredEntryList("基础锚固.xml") {}
    ~TCaBaseAnchoringList() override { ClearEntries(); }

    // Clears, then appends copies of the other table's rows.
    void Assign(TObject* Source) override { AssignEntries<TCaBaseAnchoringList>(Source); }
    std::string GetElementName() override { return ElementNameOr("BAList"); }
    // Between the row's before-insert and after-insert notifications, so a row
    // the table does not own is refused with the notification's error; an index
    // outside the table appends.
    void Insert(int Index, TObject* Item) override;

    // The first row of the steel kind whose seismic level, cut before its first
    // "(", is SeismicLevel (both ASCII case ignored); nullptr when none.
    TCaBaseAnchoring* FindRow(std::string_view SteelKind, std::string_view SeismicLevel) const;
    // The row's value in the column of the concrete grade (ASCII case ignored;
    // "C10" and "C15" count as "C20"); any other grade takes the last column.
    // Empty when there is no row.
    std::string GetAnchorValue(std::string_view SteelKind, std::string_view SeismicLevel,
                               std::string_view ConcreteGrade) const;

protected:
    void EntriesChanged() override { MarkModified(); }
};

// The program's table; nullptr while none is installed. Kept by the
// application context.
TCaBaseAnchoringList* GlobalBaseAnchoringList();
// Installs the table (nullptr frees it) and frees the one installed before.
void SetGlobalBaseAnchoringList(std::unique_ptr<TCaBaseAnchoringList> List);
