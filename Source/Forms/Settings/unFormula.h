#pragma once
// A formula of the formula library "常用公式" with the values the user types
// for its parameters, and the expression they make: every token of the formula
// text that is a parameter's code is replaced by that parameter's value. A
// duplicate formula writes its repeatable part once per value of its first
// parameter, joined by its link operator.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaItemCreator.h"
#include "Library/BaseItem/unCreatorSupportIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kvld {
struct TFormulaRow;
class TFormulaLibrary;
} // namespace kvld

class TFormulaParam : public TCaBaseItem {
    KVLD_CLASS(TFormulaParam, TCaBaseItem)

public:
    TFormulaParam() = default;
    std::string GetVal() const { return FVal.str(); }
    void SetVal(std::string_view Value) { FVal = Value; }
    std::string GetDefVal() const { return FDefVal.str(); }
    void SetDefVal(std::string_view Value) { FDefVal = Value; }
    // Code, name, value and default value.
    void Assign(TObject* Source) override;

private:
    kvld::PageString FVal;
    kvld::PageString FDefVal;
};

// Its parameters are its list entries, in order.
class TFormula : public TCaDefaultBaseItemList {
    KVLD_CLASS(TFormula, TCaDefaultBaseItemList)

public:
    TFormula() = default;
    std::string GetFormulaStr() const { return FFormulaStr.str(); }
    void SetFormulaStr(std::string_view Value) { FFormulaStr = Value; }
    // The formula text with its parameters replaced by their values.
    std::string GetExpr() { return BuildExpr(); }

    TFormulaParam* Param(int Index) const { return dynamic_cast<TFormulaParam*>(GetItem(Index)); }
    TFormulaParam* AddParam(std::string_view Code, std::string_view Name, std::string_view DefVal);

    // The value of the first parameter whose code is Token (ignoring case)
    // when it has one, else Token.
    virtual std::string Substitute(std::string_view Token);
    // The end of the token that starts at byte From (From itself on a
    // separator): a token is a run of characters that are none of
    // % ( ) * + , - / [ ] ^.
    virtual std::size_t NextToken(std::string_view Text, std::size_t From) const;
    virtual std::string BuildExpr();
    // Code, name and text from Row and the parameters of its formula, their
    // values empty; a parameter query that fails leaves those read so far.
    virtual void LoadFromDataSet(const kvld::TFormulaRow& Row, const kvld::TFormulaLibrary* Library);

    static bool IsSeparator(char C);

private:
    kvld::PageString FFormulaStr;
};

class TDuplicateFormula : public TFormula, public ICreatorSupport {
    KVLD_CLASS(TDuplicateFormula, TFormula)

public:
    TDuplicateFormula();
    std::string GetDupePart() const { return FDupePart.str(); }
    void SetDupePart(std::string_view Value) { FDupePart = Value; }
    std::string GetLinkOper() const { return FLinkOper.str(); }
    void SetLinkOper(std::string_view Value) { FLinkOper = Value; }

    // The row that adds a value for the first parameter.
    TObject* GetCreator() override { return &FCreator; }
    // Refused: "不支持设置Creator", then the operation is aborted.
    [[noreturn]] void SetCreator(TObject* Creator);
    // A value typed into the creator row: a copy of the first parameter with
    // Value is appended; false (nothing kept) for an empty value or a formula
    // without parameters.
    bool AddValue(std::string_view Value);

    std::string Substitute(std::string_view Token) override;
    std::size_t NextToken(std::string_view Text, std::size_t From) const override;
    void LoadFromDataSet(const kvld::TFormulaRow& Row, const kvld::TFormulaLibrary* Library) override;
    // The repeatable part written once per value of the first parameter.
    using inherited::Expand;
    std::string Expand();

private:
    kvld::PageString FDupePart;
    kvld::PageString FLinkOper;
    TCaItemCreator FCreator;
};

namespace kvld {

// A duplicate formula for FormulaType 2, else an ordinary one, loaded from Row.
std::unique_ptr<TFormula> MakeFormula(const TFormulaRow& Row, const TFormulaLibrary* Library);

} // namespace kvld
