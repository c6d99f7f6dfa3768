#pragma once
// Bill guide items: a small tree of references to bill items (list code, name,
// unit, summary code, database version, kind) that a component summary keeps to
// guide the choice of bill and quota items. An item can be filled from the bill
// database of the program's library by its list code.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kvld {

// The folder of a bill library below the run-time data folder's "清单定额库\清单库".
// A project keeps its library by the CODE of the library's "Default.INI", so the
// first folder (in name order) whose CODE is Name is taken; else the folder
// named Name, as projects of libraries named after their folders were stored.
// None where no folder has that CODE and Name is no plain folder name (empty,
// ".", "..", a separator).
std::optional<std::filesystem::path> BillLibraryFolder(std::string_view Name);
// "清单数据库.FDB" in the folder BillLibraryFolder finds.
std::optional<std::filesystem::path> BillDatabaseFile(std::string_view LibraryName);

} // namespace kvld

// Element "GI"; its entries are guide items, written as nested "GI" elements.
class TCaGuidItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaGuidItem, TCaDefaultBaseItemList)

public:
    std::string GetListCode() const { return FListCode.str(); }
    void SetListCode(std::string_view Value) { FListCode = Value; }
    std::string GetSumCode() const { return FSumCode.str(); }
    void SetSumCode(std::string_view Value) { FSumCode = Value; }
    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    std::string GetDBVer() const { return FDBVer.str(); }
    std::string GetSpec() const { return FSpec.str(); }
    void SetSpec(std::string_view Value) { FSpec = Value; }

    // Looks the list code up in the table "Listing" of the database file. One
    // record: ListCode, Name and Units from its fields "No", "Name" and "Unit",
    // True. No record: Code := ListCode, False. Several: nothing changes, False.
    // Raises "无法打开系统数据库。", "无法查询系统数据库。" or "读取数据库属性错误。".
    bool LoadFromDatabase(std::string_view DatabaseFile, std::string_view ListCode);

    // The list's Assign, then (from a guide item) ListCode, SumCode, Units and
    // DBVer and copies of the entries; Spec is kept.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "GI"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // The empty name reads the attributes (all but Spec are required); "GI"
    // reads a child item and hands it to the frame.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    kvld::PageString FListCode;
    kvld::PageString FSumCode;
    kvld::PageString FUnits;
    kvld::PageString FDBVer;
    kvld::PageString FSpec;
};

// Element "GILST": the top-level guide items of a summary.
class TCaGuidItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaGuidItemList, TCaDefaultBaseItemList)

public:
    // Appends a new item and fills it from the bill database of the library
    // folder (below the library root: 清单定额库/清单库/<LibraryFolder>/清单数据库.FDB);
    // nullptr, adding nothing, for an empty code. The item stays in the list when
    // the load fails. A folder name with a path separator or "..", which would
    // lead out of the library, counts as a database that cannot be opened.
    TCaGuidItem* AddByListCode(std::string_view ListCode, std::string_view LibraryFolder);
    // The first item whose ListCode is exactly ListCode, -1 when none.
    int IndexOfListCode(std::string_view ListCode) const;
    TCaGuidItem* GetGuidItem(int Index) const;

    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "GILST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
};
