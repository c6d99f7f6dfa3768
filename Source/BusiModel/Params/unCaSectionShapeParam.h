#pragma once
// One parameter of a section shape: a formula with its value, a fixed adjustment
// added to the value, a unit, a lock, a group and the calculation state of its
// last calculation. It resolves the references of its own formula and owns the
// translator that shows the formula to the user. Every change it makes is
// announced to itself with a change kind of its own, so that its list can mark
// the other parameters stale. The digitizer variant reads its number from a
// published property of the section shape.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCalcErrorInfoIntf.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TCaSectionShapeParamList;

// Change kinds a section-shape parameter announces about itself.
enum : int {
    ckSectParamRemoving = 35,
    ckSectParamTypeChanged = 36,
    ckSectParamValueSet = 37,
    ckSectParamExprChanged = 38,
    ckSectParamCodeChanged = 39,
    ckSectParamScriptChanged = 40,
};

namespace kvld {

// The parameter-type texts of section-shape parameters, by ParamType.
inline constexpr std::array<std::string_view, 3> kSectParamTypeNames{"无", "数值", "文本"};

// Registers the section-shape parameter classes and their list with the
// base-item factory by class name (start-up and test set-up), paired with
// UnregisterSectionShapeParamClasses.
void RegisterSectionShapeParamClasses();
void UnregisterSectionShapeParamClasses();

} // namespace kvld

class TCaSectionShapeParam : public TCaBaseItemNotify, public ICaScript, public ICaCalcErrorInfo, public ICaCalculate {
    KVLD_CLASS(TCaSectionShapeParam, TCaBaseItemNotify)

public:
    TCaSectionShapeParam();

    TObject* GetSelfObject() override { return this; }

    // The parameter expression, owned.
    TCaExpr& ParamExpr() { return FParamExpr; }
    const TCaExpr& ParamExpr() const { return FParamExpr; }
    // Shows the formula; its owner object is the parameter.
    TCaExprTransMaker& TransMaker() { return FTransMaker; }
    TStringList& CalcScript() { return FCalcScript; }

    // ---- Virtual operations, in their slot order ----
    virtual std::string GetGroup() const { return FGroup.str(); }
    virtual void SetGroup(std::string_view Value) { FGroup = Value; }
    virtual TCaParamType GetParamType() const { return FParamType; }
    // A different type is announced (36).
    virtual void SetParamType(TCaParamType Value);
    // "未知" beyond the type texts.
    virtual std::string GetChsParamType() const;
    // Only a known type text changes the type.
    virtual void SetChsParamType(std::string_view Value);
    // The expression text; for "构件名称" the name of the project component that
    // owns the section shape (empty without one).
    virtual std::string GetParamExpr();
    // Stores a text that differs from the stored one in more than case and
    // announces it (38).
    virtual void SetParamExpr(std::string_view Value);
    // The expression without "[" and "]".
    virtual std::string GetParamSimExpr();
    // The expression as the user reads it: inside a section-shape parameter
    // list the bracketed codes of the parameters it depends on become their
    // names, and the operators become display signs.
    virtual std::string GetParamChsExpr();
    // The reverse; only a parameter inside a section-shape parameter list takes it.
    virtual void SetParamChsExpr(std::string_view Value);
    // The expression translated with the owner list's values; the text itself
    // outside a list.
    virtual std::string GetParamMathExpr();
    // The expression's value plus the adjustment number, rounded to the
    // project's precision for "ParamValue" in the parameter's units.
    virtual double GetParamValue();
    // The value as text becomes the expression text; always announced (37).
    virtual void SetParamValue(double Value);
    // "错误" after a failed calculation; a number parameter's value; otherwise
    // the formula followed by the adjustment text.
    virtual std::string GetParamResult();
    // Does nothing.
    virtual void SetParamResult(std::string_view) {}
    virtual std::string GetDefExpr() const { return FDefExpr.str(); }
    virtual void SetDefExpr(std::string_view Value) { FDefExpr = Value; }
    // DefExpr without "[" and "]".
    virtual std::string GetDefSimExpr() const;
    virtual bool GetIsSumItem() const { return FIsSumItem; }
    virtual void SetIsSumItem(bool Value) { FIsSumItem = Value; }
    virtual TCaDispExprType GetDispExprType() const { return FDispExprType; }
    virtual void SetDispExprType(TCaDispExprType Value) { FDispExprType = Value; }
    // The script lines, each followed by a line break.
    virtual std::string GetCalcScript() const { return FCalcScript.GetText(); }
    // Replaces the lines when the text differs in more than case, announced (40).
    virtual void SetCalcScript(std::string_view Value);
    virtual std::string GetAdjTag() const { return FAdjTag.str(); }
    virtual void SetAdjTag(std::string_view Value) { FAdjTag = Value; }
    virtual bool GetISLock() const { return FISLock; }
    virtual void SetISLock(bool Value) { FISLock = Value; }
    virtual std::int32_t GetDigits() const { return FDigits; }
    virtual void SetDigits(std::int32_t Value) { FDigits = Value; }
    virtual std::string GetUnits() const { return FUnits.str(); }
    virtual void SetUnits(std::string_view Value) { FUnits = Value; }
    // Calculates a parameter that is not calculated yet: its script lines
    // through the first script host up the owner chain that runs them, then its
    // formula with itself as resolver. Failures leave a calculation state (1 to
    // 4) and the value 0, and raise nothing. Answers the evaluation's code.
    int Calculate() override;
    // Does nothing; the resolver's and the error interface's hooks reach it.
    virtual TCaSectionShapeParam* EmptyHook() { return this; }

    // ---- ICaScript ----
    // "单位换算系数" is the factor from the parameter's units into the project's;
    // other names go to the owner.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The scope words "cs" and "参数" name the parameter itself, other scopes
    // are the owner's.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaCalcErrorInfo ----
    void ErrorHook() override { EmptyHook(); }
    std::uint8_t GetErrorCode() override { return FErrorCode; }
    std::string GetErrorText() override;
    std::string GetErrorPlace() override { return FErrorPlace.str(); }
    std::string GetParamError() { return GetErrorText(); }

    // ---- ICaCalculate ----
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }

    // ---- Overrides ----
    // Takes a changed code (exact comparison) only while the parameter has an
    // owner: a code that a parameter of the owning list has in any case (itself
    // included) raises "参数编号重复!" and the code stays; otherwise it is
    // announced (39).
    void SetCode(std::string_view Value) override;
    void BeforeInsert(TObject* Sender, int Index) override;
    // The owner check, then the removal is announced (35).
    void BeforeRemove(TObject* Sender) override;
    // From another section-shape parameter: code, name, the expression, then the
    // default formula, script, state, calculated flag, sum flag, display type,
    // parameter type, adjustment, lock, group, digits, digitizer code and units.
    void Assign(TObject* Source) override;
    // Keeps the ID and drops the cached root.
    void SetOwner(TObject* Owner) override;
    // Equal code and name, calculated flag, expression text, DefExpr, script
    // lines, IsSumItem, DispExprType, ParamType, AdjTag and Digits.
    bool Equals(TObject* Other) override;

    // "<CP" + the attributes + ">" + the expression as "EXPR" + "</CP>".
    std::string GetElementName() override { return "CP"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child "EXPR" is read by the parameter expression.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

    // ---- Non-virtual ----
    // The adjustment text, trimmed, as a number; 0 when it is empty or no number.
    double GetAdjNumber() const;
    std::string GetDigitizerCode() const { return FDigitizerCode.str(); }
    void SetDigitizerCode(std::string_view Value) { FDigitizerCode = Value; }
    bool GetInCalc() const { return FInCalc; }
    std::int32_t GetScriptResult() const { return FScriptResult; }
    // The owning section-shape parameter list; nullptr in any other owner.
    TCaSectionShapeParamList* GetOwnerList() const;
    // Whether its formula is being translated for display right now.
    bool GetTranslating() const { return FTranslating; }

protected:
    // A change message makes the parameter calculate again; its own changes
    // going up reach a calculated owner list.
    bool DispatchMessage(TMessage& Message) override;
    // CA, ParamType (the class name), DE, CS, CD, IS, DET, PT, ET, EP, AT, LK,
    // GP, UT, DIT, DGC.
    void AppendParamAttributes(std::string& Text);
    // Change message 2026 of Kind to the parameter itself: sender the
    // parameter, no source, going up.
    void Announce(int Kind);
    // The expression text as stored, without the special cases of GetParamExpr.
    std::string StoredExpr() const { return FParamExpr.GetExpr(); }

private:
    // Records a failed calculation.
    void Fail(std::uint8_t State, std::string_view Place);
    bool RunScript(int& Code);

    bool FCalculated = false;
    TCaExpr FParamExpr;
    kvld::PageText FDefExpr;
    TStringList FCalcScript;
    bool FIsSumItem = false;
    TCaDispExprType FDispExprType = deDefDisp;
    TCaParamType FParamType = ptText;
    bool FInCalc = false;
    std::int32_t FScriptResult = 0;
    TCaExprTransMaker FTransMaker;
    kvld::PageText FAdjTag;
    kvld::PageText FGroup;
    kvld::PageText FUnits;
    std::uint8_t FErrorCode = csCorrect;
    kvld::PageText FErrorPlace;
    bool FISLock = false;
    std::int32_t FDigits = 2;
    kvld::PageText FDigitizerCode;
    bool FTranslating = false;
};

// A section-shape parameter whose number is the section shape's published
// property named by its DigitizerCode ("Area", "LinearTotal", "PointCount").
class TCaSectionShapeDigitizerParam : public TCaSectionShapeParam {
    KVLD_CLASS(TCaSectionShapeDigitizerParam, TCaSectionShapeParam)

public:
    TCaSectionShapeDigitizerParam() = default;

    // A number: the section shape's property as text (empty without a section
    // shape or such a property). Other types: as the base.
    std::string GetParamExpr() override;
    // Ignored for a number.
    void SetParamExpr(std::string_view Value) override;
    // A number: the expression text as a number (0 when none) plus the
    // adjustment, except for "图形颜色" and "数字化类型"; 0 for other types. No
    // rounding.
    double GetParamValue() override;
    void SetParamValue(double) override {}
    // A number: its value as text; otherwise the expression followed by the
    // adjustment, but the expression alone for "图形颜色" and "数字化类型".
    std::string GetParamResult() override;
    void SetParamResult(std::string_view) override {}
    // "个" for counts; the project's unit for "总线长", followed by "2" for "面积".
    std::string GetUnits() const override;
};
