#pragma once
// One named parameter of a parameterized section or body shape ("b", "h", the
// step count "N", results such as "高"): an expression over the other
// parameters of the shape ([code] or [pm!code]), the component and the
// project. A framed beam's height may vary along the beam, entered as the
// start and the end value separated by "/". Its code is also its name; its
// value is rounded but never adjusted. Parameters are created with undo
// recording suspended and are undone through their memento.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Params/unCaCalcErrorInfoIntf.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaParameterizeShapeParamList;
class ICaShapeCategory;
class ICaParameterizeShape;

namespace kvld {

// The largest step count "N" of a stepped footing outline.
inline constexpr std::int32_t kMaxStepCount = 100;

// Registers the shape parameter and its list with the base-item factory by
// class name (start-up and test set-up), paired with the unregistration.
void RegisterParameterizeShapeParamClasses();
void UnregisterParameterizeShapeParamClasses();

} // namespace kvld

class TCaParameterizeShapeParam : public TCaBaseItemNotify, public ICaScript, public ICaCalcErrorInfo, public ICaCalculate,
                                  public ICaRecalcParam {
    KVLD_CLASS(TCaParameterizeShapeParam, TCaBaseItemNotify)

public:
    // ICaRecalcParam (unCaParamRecalc.cpp): the shape drawn for its component.
    TRole GetRecalcRole() override { return rpSection; }
    TCaDigitizerShape* GetOwnerDrawnShape() override;
    bool IsWallSpanSectionParam() override;

    TCaParameterizeShapeParam();

    TObject* GetSelfObject() override { return this; }

    // ---- Virtual operations, in their slot order ----
    virtual void SetState(TStateType Value) { FState = Value; }
    virtual std::string GetGroup() const { return FGroup.str(); }
    // Stores only a text that differs ignoring case.
    virtual void SetGroup(std::string_view Value);
    virtual TCaParamType GetParamType() const { return FParamType; }
    virtual void SetParamType(TCaParamType Value) { FParamType = Value; }
    virtual std::string GetParamExpr();
    // An equal text does nothing. Otherwise the change is announced first, then
    // the text is stored, a framed beam's "h" takes its start and end values,
    // a local parameter is marked changed, and the step count "N" of a brick
    // strip footing rebuilds the outline. "N" there must be an integer from 1
    // to kMaxStepCount: any other text raises before anything changes.
    virtual void SetParamExpr(std::string_view Value);
    // The expression without "[" and "]".
    virtual std::string GetParamSimExpr();
    // The rounded value; empty outside a parameterized shape.
    virtual kvld::TVariant GetParamValue();
    // The value's text becomes the expression text, announced with kind 31.
    virtual void SetParamValue(const kvld::TVariant& Value);
    // "错误" after a failed calculation; a number's value as text; else the expression.
    virtual std::string GetParamResult();
    virtual std::string GetDefExpr() const { return FDefExpr.str(); }
    virtual void SetDefExpr(std::string_view Value) { FDefExpr = Value; }
    virtual std::string GetDefSimExpr() const;
    virtual bool GetIsSumItem() const { return FIsSumItem; }
    virtual void SetIsSumItem(bool Value) { FIsSumItem = Value; }
    virtual TCaDispExprType GetDispExprType() const { return FDispExprType; }
    virtual void SetDispExprType(TCaDispExprType Value) { FDispExprType = Value; }
    // The expression without brackets and without any "pm!".
    virtual std::string GetFormulary();
    // Inside a shape parameter list the expression translated with the list's values.
    virtual std::string GetParamMathExpr();
    virtual std::string GetCalcScript() const { return FCalcScript.GetText(); }
    // Stores only a text that differs ignoring case, announced with kind 33.
    virtual void SetCalcScript(std::string_view Value);
    virtual std::int32_t GetDigits() const { return FDigits; }
    virtual void SetDigits(std::int32_t Value) { FDigits = Value; }
    // Stores only a changed text.
    virtual void SetUnits(std::string_view Value);
    // The component changed: a calculated parameter that refers to "构件" becomes stale.
    virtual void OnComponentChanged(const TMessage& Message);
    virtual TCaParameterizeShapeParam* EmptyHook() { return this; }

    // ---- Calculation ----
    // Runs the script, then evaluates the expression with the parameter as
    // resolver; failures leave an error code and place and raise nothing. A
    // varying "h" takes the rounded mean of its start and end values and stays
    // uncalculated, and "板厚" is never marked calculated.
    int Calculate() override;
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    // ---- ICaScript: everything goes to the list ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaCalcErrorInfo ----
    void ErrorHook() override { EmptyHook(); }
    std::uint8_t GetErrorCode() override { return FErrorCode; }
    std::string GetErrorText() override;
    std::string GetErrorPlace() override { return FErrorPlace.str(); }
    std::string GetParamError() { return GetErrorText(); }

    // ---- Overrides ----
    void BeforeInsert(TObject*, int) override {}
    // From another shape parameter: see the source for the fields.
    void Assign(TObject* Source) override;
    void SetOwner(TObject* Owner) override;
    // Equal base items, expression, DefExpr, script, IsSumItem, DispExprType, ParamType and Digits.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return "CP"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

    // ---- Non-virtual ----
    std::string GetUnits() const { return FUnits.str(); }
    std::string GetDigitizerCode() const { return FDigitizerCode.str(); }
    void SetDigitizerCode(std::string_view Value) { FDigitizerCode = Value; }
    TCaParamEditType GetParamEditType() const { return FParamEditType; }
    void SetParamEditType(TCaParamEditType Value) { FParamEditType = Value; }
    std::string GetDropDownItem() const { return FDropDownItem.str(); }
    void SetDropDownItem(std::string_view Value) { FDropDownItem = Value; }
    bool GetIsCustom() const { return FIsCustom; }
    void SetIsCustom(bool Value) { FIsCustom = Value; }
    TStateType GetState() const { return FState; }
    TSynType GetSynType() const { return FSynType; }
    void SetSynType(TSynType Value) { FSynType = Value; }
    bool GetIsDisplay() const { return FIsDisplay; }
    void SetIsDisplay(bool Value) { FIsDisplay = Value; }
    std::string GetPRI() const { return FPRI.str(); }
    void SetPRI(std::string_view Value) { FPRI = Value; }
    double GetFirstValue() const { return FFirstValue; }
    void SetFirstValue(double Value) { FFirstValue = Value; }
    double GetSecondValue() const { return FSecondValue; }
    void SetSecondValue(double Value) { FSecondValue = Value; }
    bool GetHasDoubleValue() const { return FHasDoubleValue; }
    void SetHasDoubleValue(bool Value) { FHasDoubleValue = Value; }
    void SetChangedFlag(bool Value) { FChanged = Value; }
    // A local parameter: its changed flag; a global one: false; any other:
    // whether its text differs from the one it follows at this moment (the
    // definition's for the top of a placed instance, the shape a level up for
    // a span or a child copy, the source's definition for the top copy), and
    // the flag where there is none to compare with.
    bool GetIsChanged() const;
    bool GetInCalc() const { return FInCalc; }
    std::int32_t GetScriptResult() const { return FScriptResult; }
    void SetScriptResult(std::int32_t Value) { FScriptResult = Value; }
    // The expression's stored value, unrounded.
    kvld::TVariant GetRealParamValue() const { return FParamExpr.GetValue(); }
    TCaExpr& ParamExprObject() { return FParamExpr; }
    TStringList& CalcScriptLines() { return FCalcScript; }
    TCaExprTransMaker& TransMaker() { return FTransMaker; }

    // The owning list; nullptr in any other owner.
    TCaParameterizeShapeParamList* GetOwnerList() const;
    // The owner of the parameter's list; nullptr outside a list.
    TObject* GetOwnerShape() const;
    // The project component above the shape; nullptr when none.
    TCaBaseComponent* GetOwnerComponent() const;
    std::string GetOwnerCompCategory() const;
    std::string GetOwnerCompSubClass() const;
    // The change kind of an expression change: 51 where the change alters the
    // height of the section, else 6.
    int GetChangeKind() const;
    // The text the translator shows for the parameter (see the source).
    void GetDisplayText(std::string_view Name, std::uint8_t Mode, std::string& Text, std::string_view TargetUnits,
                        bool Expand);
    // The contents of every "[...]" of the expression, in order.
    void CollectReferencedFields(std::vector<std::string>& List);
    // The expression contains "[code]" or "[pm!code]" of Other.
    bool ReferencesParam(const TCaParameterizeShapeParam& Other) const;
    // An expression containing Name recalculates at once.
    void RecalcIfReferences(std::string_view Name);
    bool ReferencesComponent() const;
    // A calculated dependent of the message's sender announces the change.
    void RecalcIfDependsOn(const TMessage& Message);

protected:
    friend class TCaParameterizeShapeParamMemento;
    bool DispatchMessage(TMessage& Message) override;

private:
    ICaShapeCategory* FindShapeCategory() const;
    ICaParameterizeShape* OwnerParameterizeShape() const;
    std::int8_t ValueDigit();
    void Announce(int Kind);
    void Fail(std::uint8_t Code, std::string_view Place);
    void UpdateStartEndValues(std::string_view Text);
    // Whether the text is a step count "N" that rebuilds the outline, checked before storing.
    bool IsStepCountOfFooting() const;
    void ApplyStepCount(std::string_view Text);

    double FFirstValue = 0;
    double FSecondValue = 0;
    bool FHasDoubleValue = false;
    bool FChanged = false;
    bool FCalculated = false;
    TCaExpr FParamExpr;
    kvld::PageString FDefExpr;
    TStringList FCalcScript;
    bool FIsSumItem = false;
    TCaDispExprType FDispExprType = deDefDisp;
    bool FInCalc = false;
    std::int32_t FScriptResult = 0;
    TCaExprTransMaker FTransMaker;
    kvld::PageString FUnits;
    std::uint8_t FErrorCode = 0;
    kvld::PageString FErrorPlace;
    std::int32_t FDigits = 2;
    kvld::PageString FDigitizerCode;
    kvld::PageString FGroup;
    TCaParamType FParamType = ptText;
    TCaParamEditType FParamEditType = etEditBox;
    kvld::PageString FDropDownItem;
    bool FIsCustom = false;
    TStateType FState = stNone;
    TSynType FSynType = stSetted;
    bool FIsDisplay = true;
    kvld::PageString FPRI{"1"};
};

// The undo state of a shape parameter: everything but State.
class TCaParameterizeShapeParamMemento : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaParameterizeShapeParamMemento, TCaBaseItemMemoTo)

public:
    TCaParameterizeShapeParamMemento() = default;

    // Only shape parameters are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The base item, the changed and calculated flags, then SetParamExpr with
    // the saved text, then the expression's own state, then the rest.
    void RestoreState(TObject* Object) override;
    const std::string& GetCode() const { return FCode; }

private:
    bool FChanged = false;
    bool FCalculated = false;
    TCaExprMemenTo FExprMemento;
    std::string FDefExpr;
    std::vector<std::string> FCalcScript;
    bool FIsSumItem = false;
    TCaDispExprType FDispExprType = deDefDisp;
    bool FExpand = true;
    bool FInCalc = false;
    std::int32_t FScriptResult = 0;
    std::string FUnits;
    std::uint8_t FErrorCode = 0;
    std::string FErrorPlace;
    std::int32_t FDigits = 2;
    std::string FDigitizerCode;
    std::string FGroup;
    TCaParamType FParamType = ptText;
    TCaParamEditType FParamEditType = etEditBox;
    std::string FDropDownItem;
    bool FIsCustom = false;
    TSynType FSynType = stSetted;
    bool FIsDisplay = true;
    std::string FPRI;
    double FFirstValue = 0;
    double FSecondValue = 0;
    bool FHasDoubleValue = false;
    std::string FParamExprText;
};
