#pragma once
// The small formula parameters of an atlas entry and of the input steel of a
// hand-entered component: a code and a formula that may refer to the others by
// code in square brackets; the list evaluates them in dependency order and is
// the scope of their formulas. Input parameter conditions are named values with
// a unit that a hand-entered component offers to the summaries.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class TCaInputCompParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaInputCompParam, TCaPersistentBaseItem)

public:
    TCaInputCompParam();

    std::string GetCode() const override { return FCode.str(); }
    void SetCode(std::string_view Value) override { FCode = Value; }
    bool GetIDV() const { return FIDV; }
    void SetIDV(bool Value) { FIDV = Value; }
    // 1 shows the value, 2 the formula, 0 the value unless shown inside another's formula.
    int GetDispType() const { return FDispType; }
    // The translator expands referenced formulas unless the value is shown.
    void SetDispType(int Value);
    virtual std::string GetExprText() const { return FExpr.GetExpr(); }
    virtual void SetExprText(std::string_view Value) { FExpr.SetExpr(Value); }
    kvld::TVariant GetValue() const { return FExpr.GetValue(); }
    TCaExpr& Expr() { return FExpr; }

    // With the owning list as scope; 0 without calculating when there is none.
    int CalculateParam();
    // By the display type: the value rounded to 4 decimals (no text for a value
    // that is no number), or the formula translated with the owning list, whose
    // parameters appear by their own display texts (followed by "<" + their
    // code + ">" unless IDV is set). Display type 0 shows the formula when the
    // parameter appears inside another's formula. A parameter met again inside
    // its own translation shows as "[" + code + "]".
    void GetDisplayText(std::string& Text);

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("ICP"); }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    kvld::PageString FCode;
    bool FIDV = false;
    int FDispType = 0;
    TCaExpr FExpr;
    TCaExprTransMaker FTransMaker;
    bool FTranslating = false;
};

class TCaInputCompParamList : public TCaBaseItemNotify,
                              public kvld::THookedEntryList<TCaInputCompParam>,
                              public ICaScript,
                              public ICaExprTransHandler {
    KVLD_CLASS(TCaInputCompParamList, TCaBaseItemNotify)

public:
    TCaInputCompParamList() = default;
    ~TCaInputCompParamList() override { ClearEntries(); }

    TObject* GetSelfObject() override { return this; }

    // Exactly that code; nullptr when none.
    TCaInputCompParam* FindParamByCode(std::string_view Code) const;
    // That code ignoring case; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    // Order must hold Count entries ("无法排序,动态数组分配空间不足!" otherwise):
    // indexes in evaluation order, referenced parameters first, cycles skipped.
    void ComputeCalcOrder(std::vector<int>& Order) const;
    // Evaluates every parameter in dependency order; an error ends it silently. 0.
    virtual int CalculateAll();

    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // A parameter reference (kind 3) shows the display text of the parameter of
    // exactly that code, "[" + name + "]" when there is none; other fields show
    // as they are.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;
    // A parameter's formula is being shown.
    bool InTranslation() const { return FInTranslation; }
    bool& TranslationFlag() { return FInTranslation; }

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("ICPLIST"); }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    bool FInTranslation = false;
};

class TCaInputParamCond : public TCaBaseItemNotify {
    KVLD_CLASS(TCaInputParamCond, TCaBaseItemNotify)

public:
    TCaInputParamCond() = default;

    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    bool GetIsSumField() const { return FIsSumField; }
    void SetIsSumField(bool Value) { FIsSumField = Value; }
    bool GetIsBranchCond() const { return FIsBranchCond; }
    void SetIsBranchCond(bool Value) { FIsBranchCond = Value; }

    // Name, Value and Units only.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("IPC"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // NM, Value and Units are required; a missing SF or BC reads as True.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FValue;
    kvld::PageString FUnits;
    bool FIsSumField = false;
    bool FIsBranchCond = false;
};
