#pragma once
// The named parameters of a steel item: each an expression that may refer to
// the others of its list by code; the list is the scope of their expressions,
// calculates a parameter when another asks for it and passes every other
// question to its owner. Stored as "SPList" with one "SP" per parameter.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class TCaSteelParam : public TCaBaseItemNotify, public ICaCalculate {
    KVLD_CLASS(TCaSteelParam, TCaBaseItemNotify)

public:
    TCaSteelParam() = default;

    // Code and name are the same text.
    void SetCodeAndName(std::string_view Value);
    std::string GetParamExpr() const { return FExpr.GetExpr(); }
    void SetParamExpr(std::string_view Value);
    // The expression becomes the value's text (change kind 31).
    void SetParamValue(double Value);
    TCaParamType GetParamType() const { return FParamType; }
    void SetParamType(TCaParamType Value);
    std::string GetCalcScript() const { return FScript.str(); }
    // Stored when it differs ignoring case (change kind 33).
    void SetCalcScript(std::string_view Value);
    std::int32_t GetScriptResult() const { return FScriptResult; }
    void SetScriptResult(std::int32_t Value) { FScriptResult = Value; }
    bool GetIsChanged() const { return FIsChanged; }
    // A new value goes on to the nearest project component above the list.
    void SetIsChanged(bool Value);
    std::string GetErrorProperty() const { return FErrorProperty.str(); }
    // "正确", "无法计算", "除数为零", "脚本无法编译", "脚本运行错误".
    std::string GetParamError() const;
    std::string GetDefExpr() const { return FDefExpr.str(); }
    void SetDefExpr(std::string_view Value) { FDefExpr = Value; }
    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    bool GetInCalc() const { return FInCalc; }
    // 0 correct, 1 cannot calculate, 2 division by zero, 3 the script does not
    // compile, 4 the script failed while running.
    int GetErrorCode() const { return FErrorCode; }
    // "错误" after an error, else the value as text (the expression for a
    // parameter that is no number).
    std::string GetParamResult() const;
    // The value of the last calculation; 0 for one that is no number.
    double GetParamValue() const;
    double GetRealParamValue() const { return GetParamValue(); }
    // The expression in display form, the list naming its parameters and each
    // reference followed by its value in the parameter's units; the plain
    // expression outside a list.
    std::string GetParamMathExpr();

    // The script first (run by the first host up the owners that takes it), then
    // the expression with the owning list as scope; 0 at once when calculated.
    int Calculate() override;
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("SP"); }
    // <SP CA ParamType DE CS CD ET EP UT ICD><EXPR/></SP>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // From a document node: DE, CD and UT, and the expression from the "EX" of
    // the first "EXPR" child.
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;

protected:
    // A change leaves the parameter to be calculated; its own changes go up
    // to the list.
    bool DispatchMessage(TMessage& Message) override;

private:
    TCaExpr FExpr;
    kvld::PageString FDefExpr;
    kvld::PageString FScript;
    kvld::PageString FUnits;
    kvld::PageString FErrorProperty;
    int FErrorCode = 0;
    std::int32_t FScriptResult = 0;
    TCaParamType FParamType = ptNumber;
    bool FCalculated = false;
    bool FInCalc = false;
    bool FIsChanged = false;
};

class TCaSteelParamList : public TCaBaseItemNotify,
                          public kvld::THookedEntryList<TCaSteelParam>,
                          public ICaScript,
                          public ICaExprTransHandler {
    KVLD_CLASS(TCaSteelParamList, TCaBaseItemNotify)

public:
    TCaSteelParamList() = default;
    ~TCaSteelParamList() override { ClearEntries(); }

    TObject* GetSelfObject() override { return this; }

    // A parameter joins only when this list owns it and its code and name are
    // new here ("该参数父项不是自身,链接有问题，无法新增!", "参数代号重复,无法新增!",
    // "参数名称重复,无法新增!").
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // Indexes of the parameter of that code or name in any ASCII case; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    int IndexOfName(std::string_view Name) const;
    // Order must hold Count entries: the indexes, the parameters an expression
    // names before it.
    void SortByDependency(std::vector<int>& Order) const;
    // Each own parameter takes a copy of Other's parameter of the same code; false
    // when the counts differ or at the first code Other lacks.
    bool UpdateFrom(const TCaSteelParamList& Other);

    // The parameter of that code in any ASCII case; nullptr when none.
    TCaSteelParam* FindParamByCode(std::string_view Code) const;
    // The parameter of that code takes Expression as its expression and default
    // (-1); a missing one is added with code and name Code (its index).
    int SetParam(std::string_view Code, std::string_view Expression);
    // Empty, empty and 0 without the parameter; the value is calculated first.
    std::string GetParamExpr(std::string_view Code) const;
    std::string GetParamResult(std::string_view Code) const;
    double GetParamValue(std::string_view Code) const;
    // Once until the next change: every parameter in dependency order; one that
    // cannot finish yet goes to the calculation pool above. Failures are
    // swallowed; 0.
    int CalculateAll();
    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    bool GetInCalc() const { return FInCalc; }
    // The same number of parameters, each with one of the same code and value
    // in Other (both calculated first when needed).
    bool SameParamValues(const TCaSteelParamList& Other) const;

    // A parameter of that code answers its value once it is calculated (it is
    // calculated first when no calculation of it is running); other names go to
    // the owner's scope.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    // A reference (kind 3) to a name that is no code here shows as "[" + name +
    // "]"; other kinds show the name.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("SPList"); }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Any change leaves the list to be calculated again; a change from a
    // parameter goes on to the owner, one from above to every parameter.
    bool DispatchMessage(TMessage& Message) override;

private:
    bool FCalculated = false;
    bool FInCalc = false;
};
