#pragma once
// The colour rules of the grids: named rules read from the colour definition
// file, each serving one class of cell (title row, index column, current cell,
// selected row, kind of parameter, group row ...) and answering the background
// colour and font of such a cell in its result text
// ("BGC=...;FGC=...;FtStyle=...;FtName=...;FtSize=...").
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaRule;
class TCondSet;
namespace kvld {
class TXmlNode;
}

class TCaColorItem : public TObject {
    KVLD_CLASS(TCaColorItem, TObject)

public:
    TCaColorItem();
    ~TCaColorItem() override;
    TCaColorItem(const TCaColorItem&) = delete;
    TCaColorItem& operator=(const TCaColorItem&) = delete;

    const std::string& GetCode() const { return FCode; }
    void SetCode(std::string_view Value) { FCode = Value; }
    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    TCaRule& Rule() { return *FRule; }

    // Whether the rule gave a result, with the result text.
    bool Evaluate(const TCondSet& Conditions, std::string& Result) const;
    // CODE and NAME, then the rule on the same element.
    int ReadFromXmlNode(kvld::TXmlNode* Node);
    int WriteToXmlNode(kvld::TXmlNode* Node);

private:
    std::string FCode;
    std::string FName;
    std::unique_ptr<TCaRule> FRule;
};

// A cell as the colour rules classify it.
struct TCaColorCell {
    int FDataRow = 0;           // negative for a title row
    std::string FFieldName;
    bool FCanEdit = false;       // asked for property-sheet cells only
    bool FIsCurrent = false;
    TObject* FRowObject = nullptr;
};

// What a rule sets on a cell; the fields keep the grid's values for keys the
// result lacks or gives in a form that is no number.
struct TCaCellColors {
    std::int32_t FBackground = 0; // platform colours ($00BBGGRR)
    std::int32_t FFontColor = 0;
    bool FBold = false;
    bool FItalic = false;
    std::string FFontName;
    int FFontSize = 9;
};

class TCaColorList : public TObject {
    KVLD_CLASS(TCaColorList, TObject)

public:
    TCaColorList();
    ~TCaColorList() override;
    TCaColorList(const TCaColorList&) = delete;
    TCaColorList& operator=(const TCaColorList&) = delete;

    // Any error shows "读取颜色定义文件出错：" and its text; what was read stays.
    void LoadFromFile(const std::filesystem::path& Path);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Nothing outside 0 .. count-1.
    TCaColorItem* Items(int Index) const;
    // The first item of the code, compared without regard to case.
    TCaColorItem* FindByCode(std::string_view Code) const;
    TCaColorItem* Add();
    void Clear() { FItems.clear(); }
    // Every child of the node is an item; each item is written as a "RULE" child.
    int ReadFromXmlNode(kvld::TXmlNode* Node);
    int WriteToXmlNode(kvld::TXmlNode* Node);

    // The rule code of a cell; empty when no class applies.
    static std::string CellRuleCode(const TCaColorCell& Cell);
    // Applies the rule of the cell's class (else "Default"; else nothing).
    void GetCellColors(const TCaColorCell& Cell, TCaCellColors& Colors) const;
    // Applies the rule of the code; false, with Colors untouched, when the list
    // has no such rule or the rule gives no result.
    bool ApplyRule(std::string_view Code, TCaCellColors& Colors) const;

private:
    std::vector<std::unique_ptr<TCaColorItem>> FItems;
};

// The program's colour rules, read at start-up (empty without the file).
TCaColorList& GlobalColorList();
