#pragma once
// A component parameter: a named, typed value of a component whose content is
// an expression text that may refer to other parameters and outside values in
// square brackets. It lives in its component's parameter list, is stored as the
// element "CP" and is undone through its memento; parameters are created with
// undo recording suspended and never live in the undo pages.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/kvldCompParamData.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "BusiModel/Params/unCaCalcErrorInfoIntf.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Core/kvldPageVariant.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ICaComponent;
class ICaInheritedParamSource;
class TCaBaseComponent;
namespace kvld {
template <class O> struct TAttribute;
}

class TCaCompParam;
class TCaCompParamMemenTo;

// Change kinds a parameter sends about itself.
enum : int {
    ckParamAdjTagChanged = 3, // to the owner drawing-sheet component
    ckParamRemoving = 28,
    ckParamTypeChanged = 30,
    ckParamValueSet = 31,
    ckParamCodeChanged = 34,
};

namespace kvld {

// What a parameter asks of the list that holds it. The component parameter
// list answers it; a parameter in any other owner keeps its code and has no
// owner component.
class ICompParamOwnerList {
public:
    // Index of the first parameter whose code equals Code in any case; -1 when none.
    virtual int IndexOfCode(std::string_view Code) const = 0;
    // Called after a parameter of the list took a new code over a non-empty one.
    virtual void ParamCodeChanged(TCaCompParam* Param, std::string_view OldCode) = 0;
    // The component that owns the list; nullptr when none.
    virtual TCaBaseComponent* GetOwnerComponent() const = 0;
    // The text of Param's expression changed.
    virtual void ParamExprChanged(TCaCompParam* /*Param*/) {}
    // Param's code or name changed.
    virtual void ParamIdentityChanged(TCaCompParam* /*Param*/) {}
    // Param is not calculated, or its last calculation left an error: the next
    // calculation of the list must visit it.
    virtual void ParamNeedsCalc(TCaCompParam* /*Param*/) {}

protected:
    ~ICompParamOwnerList() = default;
};

// Registers TCaCompParam and TCaCompParamList with the base-item factory by
// their class names (start-up and test set-up), paired with
// UnregisterCompParamClasses.
void RegisterCompParamClasses();
void UnregisterCompParamClasses();

// The expression object of a component parameter: it tells the parameter when
// its text changes, however the text arrives (set, assigned, restored or read).
class TCompParamExpr final : public TCaExpr {
public:
    explicit TCompParamExpr(TCaCompParam& Param) : FParam(Param) {}
    void SetExpr(std::string_view Value) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    TCaCompParam& FParam;
};

} // namespace kvld

class TCaCompParam : public TCaBaseItemNotify,
                     public ICaScript,
                     public ICaCalcErrorInfo,
                     public ICaCalculate,
                     public ICaRecalcParam {
    KVLD_CLASS(TCaCompParam, TCaBaseItemNotify)

public:
    // ICaRecalcParam (unCaParamRecalc.cpp): the shape drawn for its component.
    TRole GetRecalcRole() override { return rpComponent; }
    TCaDigitizerShape* GetOwnerDrawnShape() override;
    bool IsWallSpanSectionParam() override;

    TCaCompParam();
    ~TCaCompParam() override;

    TObject* GetSelfObject() override { return this; }
    // The code as GetCode gives it (no parameter class gives another), read
    // in place: the lists' code questions compare it without a copy.
    std::string_view CodeView() const noexcept { return FCode.view(); }

    // ---- Virtual operations, in their slot order ----
    virtual std::string GetGroup() const { return FData.FGroup.str(); }
    // A group change into or out of a quantity group invalidates the owner
    // component's quantities.
    virtual void SetGroup(std::string_view Value);
    virtual TCaParamType GetParamType() const { return FData.FParamType; }
    // A changed type is reported with change kind 30.
    virtual void SetParamType(TCaParamType Value);
    virtual std::string GetChsParamType() const;
    virtual void SetChsParamType(std::string_view Value);
    // The expression text: the definition's text of a synchronised parameter
    // (taken over as its own); with an owner component, its name for
    // "构件名称", its location for "位置", its inherited text for an unchanged
    // inherited parameter, and "是"/"否" from its first section shape for
    // "圆弧形梁" and "圆弧形墙".
    virtual std::string GetParamExpr();
    // "构件名称" names the owner component (and ends there unless it is a door
    // or window opening); "位置" sets only its location. Any other text that is
    // not "默认"/"工程默认" and differs from GetParamExpr is checked as a number
    // for a number parameter (a refused number is warned about and not
    // stored; one with 6 or more decimals is rounded to 3), offered to the
    // synchroniser, stored and marks the parameter changed (not while the
    // synchronisation or notification switch is set). With an owner component
    // the change kind follows in every case but the component's name.
    virtual void SetParamExpr(std::string_view Value);
    // The expression text without "[" and "]".
    virtual std::string GetParamSimExpr();
    // The display form: in a parameter list the bracketed codes of the
    // parameters ordered before it become their names; operators in display
    // signs. Outside a parameter list the text itself.
    virtual std::string GetParamChsExpr();
    // Back from the display form; only a parameter in a parameter list takes it.
    virtual void SetParamChsExpr(std::string_view Value);
    // In a parameter list the expression with "[单位换算系数]" as its number,
    // translated by the list with the referenced values; outside one the text
    // itself.
    virtual std::string GetParamMathExpr();
    // Rebuilds the cached value: an inherited parameter starts from what its
    // component derives, a totalled one takes CalcTotalValue; a number
    // parameter takes the value as a number (0 when empty or no number, which
    // also sets error code 1) plus adjustment and deduction, rounded to the
    // project's precision.
    virtual void UpdateParamValue();
    // Sets the expression text to the value's text and reports change kind 31.
    virtual void SetParamValue(const kvld::TVariant& Value);
    // "错误" after a failed calculation (a number parameter whose value is a
    // real shows that number); a number parameter's value; otherwise the
    // expression (its value when it holds a conditional) followed by AdjTag.
    virtual std::string GetParamResult();
    // Nothing here; the calculation hands over "出错" on failure.
    virtual void SetParamResult(std::string_view Value);
    virtual std::string GetDefExpr() const { return FData.FDefExpr.str(); }
    virtual void SetDefExpr(std::string_view Value) { FData.FDefExpr = Value; }
    // DefExpr without "[" and "]".
    virtual std::string GetDefSimExpr() const;
    virtual bool GetIsSumItem() const { return FData.FIsSumItem; }
    virtual void SetIsSumItem(bool Value) { FData.FIsSumItem = Value; }
    virtual TCaDispExprType GetDispExprType() const { return FData.FDispExprType; }
    // The translator shows referenced values exactly for deDisp.
    virtual void SetDispExprType(TCaDispExprType Value);
    // The script lines, each followed by a line break.
    virtual std::string GetCalcScript() const { return FCalcScript.GetText(); }
    // Replaces the lines when the text differs in more than case.
    virtual void SetCalcScript(std::string_view Value);
    virtual std::string GetAdjTag() const { return FData.FAdjTag.str(); }
    // A changed text is reported (kind 3) to an owner drawing-sheet component.
    virtual void SetAdjTag(std::string_view Value);
    virtual bool GetISLock() const { return FData.FISLock; }
    virtual void SetISLock(bool Value) { FData.FISLock = Value; }
    virtual std::int32_t GetDigits() const { return FData.FDigits; }
    virtual void SetDigits(std::int32_t Value) { FData.FDigits = Value; }
    virtual std::string GetUnits() const { return FData.FUnits.str(); }
    // A changed unit invalidates the owner component's quantities when the
    // parameter is quantity-relevant.
    virtual void SetUnits(std::string_view Value);
    // For a changed parameter (Flag) of a project component: the component is
    // marked changed, and for "是否生成构造柱" / "是否生成过梁" asked to generate
    // its construct pillars / lintels again. Nothing for "截面尺寸".
    virtual void ApplyChangedFlag(bool Flag);
    virtual bool GetIsSimpleItem() const { return FData.FIsSimpleItem; }
    virtual void SetIsSimpleItem(bool Value) { FData.FIsSimpleItem = Value; }
    virtual void SetState(TStateType Value) { FState = Value; }
    // The component of the owning parameter list; nullptr outside one.
    virtual TCaBaseComponent* GetOwnerComponent() const;
    // Does nothing; the resolver's and the error interface's hooks reach it.
    virtual void EmptyHook() {}
    // The text grids show: the value as a number for deNotDisp; with ForceExpr
    // or deDisp the translated expression (without values) in Units; else the
    // value's text.
    virtual void GetDisplayText(std::string& Text, std::string_view Units, bool ForceExpr);
    // The cached value, rebuilt first when stale.
    virtual kvld::TVariant GetParamValue();
    // Whether the user may not edit the expression.
    virtual bool GetIsReadOnly();
    // Whether the adjustment may be edited.
    virtual bool GetIfAdjTagValueCanEdit();
    // A new, empty memento of the parameter's own memento class.
    virtual std::unique_ptr<TCaCompParamMemenTo> NewMemento() const;

    // ---- Overrides ----
    // Takes a changed code (exact comparison) only inside a parameter list: a
    // code that a parameter of the list has in any case raises "参数编号重复!"
    // and the code stays; otherwise change kind 34 follows and the list hears
    // of the change when the old code was not empty.
    void SetCode(std::string_view Value) override;
    // The owning list's lookups by name follow.
    void SetName(std::string_view Value) override;
    void BeforeInsert(TObject* Sender, int Index) override;
    // Inside a project that is not loading, the owner component's quantities
    // are invalidated when the parameter is quantity-relevant.
    void AfterInsert(TObject* Sender, int Index) override;
    // The owner check, then change kind 28.
    void BeforeRemove(TObject* Sender) override;
    // From another parameter every stored field but the calculated flag, error
    // place, CalcIndex, State, InCalc and ScriptResult; the value becomes stale.
    void Assign(TObject* Source) override;
    // Keeps the ID and drops the cached root.
    void SetOwner(TObject* Owner) override;
    // The copy registered in the target project, else a new parameter assigned
    // from this one; see the source for how the asking item decides.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    // Equal code, name, expression text, DefExpr, script lines, IsSumItem,
    // DispExprType, ParamType, AdjTag, Digits, ParamReceiveType, IsAddUpItem
    // and Group.
    bool Equals(TObject* Other) override;

    // "<CP" + every attribute + ">" + the expression as "EXPR" + "</CP>".
    std::string GetElementName() override { return "CP"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own attributes; a missing required attribute or a required number
    // that does not convert raises, optional ones take their defaults.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // The attributes of the element CP, in their stored order.
    static std::span<const kvld::TAttribute<TCaCompParam>> Attributes();
    // "EXPR" (any case) is read by the expression.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // DE, CD, PT, PIT, PB, AT, GP, LK, UT, DIT, DGC, ISI and the text of the
    // first child "EXPR"; PT, PIT, PB and DIT must be integers.
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;

    // ---- ICaScript ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // "cs" (any case) and "参数" name the parameter; other scopes are the owner's.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaCalcErrorInfo ----
    void ErrorHook() override { EmptyHook(); }
    std::uint8_t GetErrorCode() override { return FData.FErrorCode; }
    std::string GetErrorText() override;
    std::string GetErrorPlace() override { return FErrorPlace.str(); }

    // ---- ICaCalculate ----
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override;
    // Runs the script through the first script host up the owners that takes
    // it, then evaluates the expression with the parameter as resolver. Text
    // parameters without a conditional count as calculated without evaluation.
    // Failures leave an error code and place and raise nothing.
    int Calculate() override;

    // ---- Non-virtual operations ----
    // Only the expression and the changed flag (upgrades of old projects).
    void CopyExprAndChangedFlag(TCaCompParam* Other);
    bool AssignFrom(TObject* Source);
    std::string GetParamError() { return GetErrorText(); }
    // pitInput for "构件名称", pitCommon for "垫层底面积", else the stored kind.
    TCaParamInputType GetParamInputType() const;
    void SetParamInputType(TCaParamInputType Value) { FData.FParamInputType = Value; }
    // False for "垫层底面积", else the stored flag.
    bool GetIsSumCharacter() const;
    void SetIsSumCharacter(bool Value) { FData.FIsSumCharacter = Value; }
    // False for "构件名称" and "位置".
    bool CanChangeCode() const;
    // Not a bill or quota quantity and not "基槽长" (any case).
    bool IsCalculativeParam() const;
    // The non-virtual copy of GetParamMathExpr.
    std::string GetMathExprText();
    // Flag 0: the owner list runs the replacement with flag 1 on its
    // parameters and its component. Flag 1: a parameter other than Changed
    // whose expression holds "[" + OldCode + "]" gets every such reference (any
    // case) renamed to NewCode through SetParamExpr.
    void ReplaceCodeReference(TCaCompParam* Changed, std::string_view OldCode, int Flag, std::string_view NewCode);
    // An unchanged parameter of a template component takes the text its
    // component derives for it.
    void RefreshFromTemplate();
    // The plan shape of the owner component; nullptr for other owners.
    TObject* GetDigitizerShape();
    // Whether its formula is being translated for display right now.
    bool GetTranslating() const { return FTranslating; }
    // A calculation that raised: error "无法计算" at "ParamExpr", the stored
    // value "0", not calculated.
    void RecordCalcFailure();
    // The expression's text changed (the expression object calls it).
    void ExprTextChanged();
    // The changed flag for the synchronised kinds (false for any other); reading
    // it applies it to the owner component (ApplyChangedFlag).
    bool GetIsCompParamChanged();
    // Stores the flag, nothing else.
    void SetIsCompParamChanged(bool Value) { FData.FIsCompParamChanged = Value; }

    // ---- Change propagation ----
    // Tells the owner component that this parameter changed, whatever it is,
    // so that the owner reads it again.
    void NotifyOwnerParamChanged() { NotifyOwnerIfRelevant(true); }
    // Set while the synchroniser copies a definition's expression into placed
    // components: expressions then arrive without marking parameters changed.
    static bool GetParamSyncInProgress();
    static void SetParamSyncInProgress(bool Value);
    // The change kind sent when the expression is set, by class and code.
    std::uint8_t GetChangeKind() const;
    // Stores the expression text without any test; the owner component hears
    // of it when the parameter is quantity-relevant.
    void SetExprText(std::string_view Text);
    // Whether the expression text refers to Item by "[" + its code + "]".
    bool DependsOn(const TCaBaseItem* Item);
    // A dependent other than Item itself is calculated again at once and its
    // own dependents follow (PropagateChange of the owner list).
    void RecalcIfDependsOn(TCaCompParam* Item);
    // A calculated dependent other than the message's sender takes the message.
    void ForwardIfDependsOn(TMessage& Message);
    // Change message 2026: the parameter becomes stale; upward messages go on
    // to the list and to the parameters that refer to this one.
    void HandleChangeMessage(TMessage& Message);
    // The adjustment as a number (0 when empty or no number), rounded to the
    // project's precision.
    double GetAdjTagValue();
    std::string GetAdjTagValueText() { return kvld::FloatToStr(GetAdjTagValue()); }

    // ---- Evaluated values ----
    // Material and construction parameters whose value the component derives
    // until the user changes them.
    static bool IsInheritedParamCode(std::string_view Code);
    bool IsInheritedParam() const { return IsInheritedParamCode(FCode.view()); }
    // A number parameter that adds up, or a bill or quota quantity.
    bool IsTotalledParam();
    // In the bill or the quota quantity group, except "清单脚手架" under the 2008
    // bill standard of the parameter's project.
    bool IsQuantityParam();
    // The component's sum over its sub-components when it sums the code, else
    // the own value with adjustment and deduction; rounded (0 when that fails).
    kvld::TVariant CalcTotalValue();
    kvld::TVariant GetTotalValue() { return GetParamValue(); }
    std::string GetTotalExpr();
    // The stored value as a number, rounded to the precision of the value.
    double GetRoundedExprValue();
    std::string GetRoundedExprValueText() { return kvld::FloatToStr(GetRoundedExprValue()); }
    double GetOriginalValue();
    double GetAdjustValue();
    // The deduction of a bill or quota quantity; 0 for any other group.
    double GetDeductionValue();
    // The deduction the component's rule results hold for the parameter's name, in Units.
    double GetRuleDeductionValue();
    // The deductions of the active rule results as "+d<description>" terms.
    std::string GetRuleDeductionText();
    // The value bill and quota rule items read.
    kvld::TVariant GetRuleValue();
    double GetParamQuotaValue();
    // "错误" and texts that are no number unchanged; numbers rounded to the precision of the value.
    std::string FormatValueText(std::string_view Text);
    // The factor from Units to the project's unit; 1 outside a project.
    double GetUnitFactor();

    std::string GetChsParamEditType() const;
    void SetChsParamEditType(std::string_view Value);
    std::string GetChsParamInputType() const;
    void SetChsParamInputType(std::string_view Value);
    std::string GetChsParamBelong() const;
    void SetChsParamBelong(std::string_view Value);

    TCaExpr& ParamExprObject() { return FParamExpr; }
    const TCaExpr& ParamExprObject() const { return FParamExpr; }
    TCaExprTransMaker& TransMaker() { return FTransMaker; }
    TStringList& CalcScriptLines() { return FCalcScript; }

    TStateType GetState() const { return FState; }
    std::int32_t GetCalcIndex() const { return FCalcIndex; }
    void SetCalcIndex(std::int32_t Value) { FCalcIndex = Value; }
    bool GetIsChecked() const { return FData.FIsChecked; }
    void SetIsChecked(bool Value) { FData.FIsChecked = Value; }
    std::string GetDisposeTypeParamExpr() const { return FData.FDisposeTypeParamExpr.str(); }
    void SetDisposeTypeParamExpr(std::string_view Value) { FData.FDisposeTypeParamExpr = Value; }
    bool GetInCalc() const { return FInCalc; }
    std::int32_t GetScriptResult() const { return FScriptResult; }
    void SetScriptResult(std::int32_t Value) { FScriptResult = Value; }
    std::string GetNotes() const { return FData.FNotes.str(); }
    void SetNotes(std::string_view Value) { FData.FNotes = Value; }
    std::string GetDigitizerCode() const { return FData.FDigitizerCode.str(); }
    void SetDigitizerCode(std::string_view Value) { FData.FDigitizerCode = Value; }
    TCaParamEditType GetParamEditType() const { return FData.FParamEditType; }
    void SetParamEditType(TCaParamEditType Value) { FData.FParamEditType = Value; }
    TCaSoftwareType GetParamBelong() const { return FData.FParamBelong; }
    void SetParamBelong(TCaSoftwareType Value) { FData.FParamBelong = Value; }
    std::string GetDropDownItem() const { return FData.FDropDownItem.str(); }
    void SetDropDownItem(std::string_view Value) { FData.FDropDownItem = Value; }
    bool GetIsTransitValue() const { return FData.FIsTransitValue; }
    void SetIsTransitValue(bool Value) { FData.FIsTransitValue = Value; }
    TCaParamReceiveType GetParamReceiveType() const { return FData.FParamReceiveType; }
    void SetParamReceiveType(TCaParamReceiveType Value) { FData.FParamReceiveType = Value; }
    bool GetIsAddUpItem() const { return FData.FIsAddUpItem; }
    void SetIsAddUpItem(bool Value) { FData.FIsAddUpItem = Value; }
    TSynType GetSynType() const { return FData.FSynType; }
    void SetSynType(TSynType Value) { FData.FSynType = Value; }
    // The stored display flag, except that a railing, apron or trench with a
    // "材质" shows its concrete rows only for "砼" and its brick rows only for "砖".
    bool GetIsDisplay();
    void SetIsDisplay(bool Value) { FData.FIsDisplay = Value; }
    std::string GetPRI() const { return FData.FPRI.str(); }
    void SetPRI(std::string_view Value) { FData.FPRI = Value; }
    bool GetValueStale() const { return FValueStale; }
    void SetValueStale(bool Value) { FValueStale = Value; }
    std::string GetCollectInfo() const { return FData.FCollectInfo.str(); }
    void SetCollectInfo(std::string_view Value) { FData.FCollectInfo = Value; }
    bool GetIsCombinParam() const { return FData.FIsCombinParam; }
    void SetIsCombinParam(bool Value) { FData.FIsCombinParam = Value; }
    TSource GetSource() const { return FSource; }
    void SetSource(TSource Value) { FSource = Value; }

protected:
    friend class TCaCompParamMemenTo;

    // How Calculate treats an evaluation. The parameters of a section shape's
    // steel, hoop and digitizer-shape lists skip the re-read of a synchronised
    // text and the test that a numeric value's text is a number, and fall back
    // to the integer 0 on an error.
    struct TCalcRules {
        bool FRereadSynchronised = true;
        bool FCheckNumberText = true;
        bool FIntegerZeroOnError = false;
    };
    static constexpr TCalcRules kShapeListCalcRules{false, false, true};
    virtual TCalcRules GetCalcRules() const { return {}; }

    // The owning parameter list; nullptr in any other owner.
    kvld::ICompParamOwnerList* GetOwnerList() const;
    // Tells the owner component that its quantities are stale: always with
    // Force, otherwise when the parameter is quantity-relevant or one of the
    // wall parameters that a wall's quantities read.
    virtual void NotifyOwnerIfRelevant(bool Force);
    // Change message 2026 of Kind, upward, the parameter as source and sender.
    void SendChange(int Kind);
    bool DispatchMessage(TMessage& Message) override;

private:
    // The component's parameter services; nullptr without owner component or interface.
    ICaComponent* OwnerComponentIntf() const;
    // The owner component as the source of inherited texts; nullptr without one.
    ICaInheritedParamSource* InheritedSource() const;
    std::int8_t ValueDigit();
    double RoundValue(double Value) { return RoundToDigit(Value, ValueDigit()); }
    bool IsQtyRelevant() const;
    bool IsWallParam() const;
    // The first step of composing an inherited parameter's value.
    kvld::TVariant InheritedValue(bool CorrectCover);
    // The stored value as a number plus adjustment and deduction.
    double ComposedNumber(const kvld::TVariant& Value);
    void Fail(std::uint8_t Code, std::string_view Place);
    // False when script hosts were found and none ran the script.
    bool RunScript(int& Code);
    // Tells the owner list when the parameter must be visited by its next calculation.
    void NoteRunState();
    // Whether the number text Value may be stored; Stored becomes the text to
    // store (rounded to 3 decimals when it has too many digits with 6 or more
    // decimals). A refused number is warned about.
    bool AcceptNumberText(std::string_view Value, std::string& Stored);
    // Marks the parameter changed unless a synchronisation or a refresh is under way.
    void MarkChangedByUser();
    // The translated expression with the values shown or not, in Units.
    std::string TranslatedExpr(bool WithValues, std::string_view Units);

    kvld::TCompParamData<kvld::PageText> FData;
    TStateType FState = stNone;
    std::int32_t FCalcIndex = 0;
    bool FCalculated = false;
    kvld::TCompParamExpr FParamExpr{*this};
    TStringList FCalcScript;
    bool FInCalc = false;
    std::int32_t FScriptResult = 0;
    TCaExprTransMaker FTransMaker;
    kvld::PageText FErrorPlace;
    bool FValueStale = true;
    kvld::PageVariant FParamValue;
    TSource FSource = sSystem;
    bool FTranslating = false;
};

namespace kvld {

// Holds ParamSyncInProgress set for its lifetime and gives back the former
// value at its end, also when an exception passes.
class TParamSyncScope {
public:
    TParamSyncScope() : FFormer(TCaCompParam::GetParamSyncInProgress()) { TCaCompParam::SetParamSyncInProgress(true); }
    ~TParamSyncScope() { TCaCompParam::SetParamSyncInProgress(FFormer); }
    TParamSyncScope(const TParamSyncScope&) = delete;
    TParamSyncScope& operator=(const TParamSyncScope&) = delete;

private:
    bool FFormer;
};

// Nobody chose the parameter's text: it was not changed here and is still the
// text its section declares. A choice made in a definition reaches the placed
// components as text only, without the changed mark.
bool KeepsDeclaredDefault(TCaCompParam& Param);

} // namespace kvld

// The undo state of a component parameter: everything it stores but Source,
// State, the cached value and the value-stale flag.
class TCaCompParamMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaCompParamMemenTo, TCaMemenTo)

public:
    TCaCompParamMemenTo() = default;

    // Only component parameters are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The base item's state, IsChecked, calculated flag, SynType, IsDisplay and
    // PRI; then SetParamExpr with the saved text (not for "构件名称"); then the
    // expression's own saved state, so the saved text and value win; then the
    // rest.
    void RestoreState(TObject* Object) override;
    // The base's last operation; parameter mementos answer 0.
    virtual int MementoHook() { return 0; }
    // The saved code, by which a list memento finds the parameter again.
    const std::string& GetCode() const { return FCode; }
    // Puts the saved text and value of the expression back once more, without
    // the follow-ups of SetParamExpr: a list memento calls it when all its
    // parameters are restored, so that what a later parameter's restore wrote
    // into an earlier one does not stay.
    void RestoreExprState(TObject* Object);

private:
    kvld::TCompParamData<std::string> FData;
    std::uint32_t FID = 0;
    std::string FCode;
    std::string FName;
    bool FExpanded = true;
    bool FSelected = false;
    std::int32_t FTag = 0;
    bool FCalculated = false;
    std::string FParamExprText;
    TCaExprMemenTo FExprMemento;
    std::vector<std::string> FCalcScript;
    bool FInCalc = false;
    std::int32_t FScriptResult = 0;
    bool FShowValues = true;
    std::string FErrorPlace;
    std::int32_t FCalcIndex = 0;
};
