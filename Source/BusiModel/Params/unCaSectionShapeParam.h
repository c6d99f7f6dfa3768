#pragma once
// One parameter of a section shape: a formula with its value, a fixed adjustment
// added to the value, a unit, a lock, a group and the calculation state of its
// last calculation. It resolves the references of its own formula and owns the
// translator that shows the formula to the user.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Expression/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCalcErrorInfoIntf.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaSectionShapeParam : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TCaSectionShapeParam, TCaBaseItemNotify)

public:
    TCaSectionShapeParam();

    TObject* GetSelfObject() override { return this; }

    // The parameter expression, owned.
    TCaExpr& ParamExpr() { return FParamExpr; }
    const TCaExpr& ParamExpr() const { return FParamExpr; }
    // Shows the formula; its owner object is the parameter.
    TCaExprTransMaker& TransMaker() { return FTransMaker; }

    TCaParamType GetParamType() const { return FParamType; }
    void SetParamType(TCaParamType Value) { FParamType = Value; }
    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    bool GetISLock() const { return FISLock; }
    void SetISLock(bool Value) { FISLock = Value; }
    std::string GetAdjTag() const { return FAdjTag.str(); }
    void SetAdjTag(std::string_view Value) { FAdjTag = Value; }
    // The adjustment text, trimmed, as a number; 0 when it is empty or no number.
    double GetAdjNumber() const;
    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    // The state of the last calculation and where it failed ("CalcScript",
    // "ParamExpr").
    std::uint8_t GetErrorCode() const { return FErrorCode; }
    std::string GetErrorPlace() const { return FErrorPlace.str(); }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }
    std::string GetDefExpr() const { return FDefExpr.str(); }
    void SetDefExpr(std::string_view Value) { FDefExpr = Value; }
    TStringList& CalcScript() { return FCalcScript; }
    bool GetIsSumItem() const { return FIsSumItem; }
    void SetIsSumItem(bool Value) { FIsSumItem = Value; }
    std::int32_t GetDispExprType() const { return FDispExprType; }
    void SetDispExprType(std::int32_t Value) { FDispExprType = Value; }
    std::int32_t GetDigits() const { return FDigits; }
    void SetDigits(std::int32_t Value) { FDigits = Value; }
    std::string GetDigitizerCode() const { return FDigitizerCode.str(); }
    void SetDigitizerCode(std::string_view Value) { FDigitizerCode = Value; }
    std::int32_t GetScriptResult() const { return FScriptResult; }

    // The expression's value plus the adjustment number, rounded to the
    // project's precision for "ParamValue" in the parameter's units.
    virtual double GetParamValue();
    // "出错" after a failed calculation; a number parameter's value; otherwise
    // the formula followed by the adjustment text.
    virtual std::string GetParamResult();
    // Calculates a parameter that is not calculated yet: its script lines
    // through the first script host up the owner chain that runs them, then its
    // formula with itself as resolver. Failures leave a calculation state (1 to
    // 4), the value 0, and raise nothing. Answers the evaluation's code.
    virtual int Calculate();

    // ICaScript: "单位换算系数" is the factor from the parameter's units into the
    // project's; other names go to the owner. The scope words "cs" and "参数"
    // name the parameter itself, other scopes are the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // From another section-shape parameter: code, name, the expression, then the
    // default formula, script, state, calculated flag, sum flag, display type,
    // parameter type, adjustment, lock, group, digits, digitizer code and units.
    void Assign(TObject* Source) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child "EXPR" is read by the parameter expression.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // A change message makes the parameter calculate again.
    bool DispatchMessage(TMessage& Message) override;
    // CA, ParamType (the class name), DE, CS, CD, IS, DET, PT, ET, EP, AT, LK,
    // GP, UT, DIT, DGC.
    void AppendParamAttributes(std::string& Text);

private:
    // Records a failed calculation.
    void Fail(std::uint8_t State, std::string_view Place);
    bool RunScript(int& Code);

    bool FCalculated = false;
    TCaExpr FParamExpr;
    kvld::PageString FDefExpr;
    TStringList FCalcScript;
    bool FIsSumItem = false;
    std::int32_t FDispExprType = 0;
    TCaParamType FParamType = ptText;
    std::int32_t FScriptResult = 0;
    TCaExprTransMaker FTransMaker;
    kvld::PageString FAdjTag;
    kvld::PageString FGroup;
    kvld::PageString FUnits;
    std::uint8_t FErrorCode = csCorrect;
    kvld::PageString FErrorPlace;
    bool FISLock = false;
    std::int32_t FDigits = 2;
    kvld::PageString FDigitizerCode;
};
