#pragma once
// The parameter list of a component: the ordered, owning list of its
// parameters. It is the resolver and translation handler of their expressions
// and calculates them in dependency order; what cannot finish yet waits in the
// component's calculation pool. Lists are created with undo recording
// suspended, like their parameters, and are undone through mementos.
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/kvldParamCodeIndex.h"
#include "Library/BaseItem/unListIntf.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// What CollectFeatureParams hands out of a feature parameter.
struct TCaSimpleParam {
    std::string Code;
    std::string Name;
    std::string Units;
    std::string Expr;
    TCaParamType ParamType = ptText;
};

class TCaCompParamList : public TCaBaseItemNotify,
                         public IList,
                         public kvld::ICompParamOwnerList,
                         public ICaScript,
                         public ICaExprTransHandler,
                         public ICaCalculate,
                         public ICaCompParamAccess {
    KVLD_CLASS(TCaCompParamList, TCaBaseItemNotify)

public:
    TCaCompParamList() = default;
    ~TCaCompParamList() override;

    TObject* GetSelfObject() override { return this; }

    // ---- Entries ----
    // Takes ownership of a parameter whose owner is already this list and
    // whose code and name (any case) the list does not have yet: raises
    // "该参数父项不是自身,链接有问题，无法新增!", "参数代号重复,无法新增!" or
    // "参数名称重复,无法新增!". -1 for nil and for other objects.
    int Add(TObject* Item) override;
    // The checks of Add; an index outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    // Inserts after the last parameter of the same group (exact case), else at 1.
    void InsertInGroup(TCaCompParam* Param);
    // The entry hears of its removal and is freed; an index out of range raises
    // "TCaComponentList的子项必须是TCaBaseItem或其派生类!".
    void Delete(int Index) override;
    // Frees the parameter and answers its former index; -1 (nothing freed) for
    // a parameter of another list. A non-base-item raises as Delete.
    int Remove(TObject* Item) override;
    // As Remove, but hands the parameter back unfreed; nullptr when absent.
    TObject* Extract(TObject* Item) override;
    // Both indices must be valid ("List index out of bounds (%d)").
    void Move(int CurIndex, int NewIndex) override;
    // Last to first, each told before it is freed.
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FParams.size()); }
    virtual int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override;
    TObject* GetItem(int Index) const override { return Items(Index); }
    // nullptr outside 0..Count-1.
    virtual TCaCompParam* Items(int Index) const;
    // Parameters keep the order they were given.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // ---- Lookups ----
    int IndexOfName(std::string_view Name) const;
    // The parameter whose code equals Code exactly; nullptr when none. Where
    // the old parameterized-shape table lists the code for the component's
    // kind, the digitizer-shape parameter of its shape answers first.
    TCaCompParam* FindParamByCode(std::string_view Code) const;
    TCaCompParam* FindParamByCodeExact(std::string_view Code) const;
    // Whether the old parameterized-shape table lists the code for the owner
    // component's kind (false without an owner component).
    bool ListsKindShapeParamCode(std::string_view Code) const;
    // "顶标高" and "底标高", found once and kept until a removal, Assign or restore.
    TCaCompParam* GetTopElevationParam();
    TCaCompParam* GetBottomElevationParam();
    // Whether the deduction calculation of the component's kind lists the code.
    bool IsDeductionCalcParam(TCaCompParam* Param) const;
    // Appends the parameters of the group (exact case); 1 without a list, else 0.
    int CollectByGroup(std::string_view Group, std::vector<TCaCompParam*>* List) const;
    // Appends the parameters of the group "特征参数"; answers 0.
    int CollectFeatureParams(std::vector<TCaSimpleParam>& List) const;
    int CountGroup(std::string_view Group) const;
    bool HasPileCountParam() const;
    bool HasCombinParam() const;
    bool AnyParamChanged() const;
    void ClearChangedFlags();
    // False when some parameter reports an error code.
    bool AllParamsValid() const;

    // ---- By-code access: a missing code answers empty, 0, false or nothing ----
    std::string GetParamExprByCode(std::string_view Code) const;
    void SetParamExprByCode(std::string_view Code, std::string_view Text);
    std::string GetParamResultByCode(std::string_view Code) const;
    // "线宽" is calculated first; a parameter named "支设挡土板" is 0 for
    // "不支设" and 100 otherwise; else the value as a number.
    double GetParamFloatByCode(std::string_view Code);
    bool SetParamValueByCode(std::string_view Code, double Value);
    std::string GetUnitsByCode(std::string_view Code) const;
    std::string GetValueTextByCode(std::string_view Code) const;
    double GetRoundedValueByCode(std::string_view Code) const;
    // The translated expression of a checked number parameter.
    std::string GetParamMathExprByCode(std::string_view Code) const;
    // The same through the parameter's non-virtual copy.
    std::string GetMathExprTextByCode(std::string_view Code) const;
    double GetAdjTagValueByCode(std::string_view Code) const;
    std::string GetAdjTagTextByCode(std::string_view Code) const;
    double GetRuleDeductionByCode(std::string_view Code) const;
    std::string GetRuleDeductionTextByCode(std::string_view Code) const;
    void SetUnitsAt(int Index, std::string_view Units);

    // ---- Default rows ----
    // A parameter with code and name Code (Name only serves the duplicate
    // check) and DefExpr and expression Expr; answers its index.
    int AddParam(std::string_view Code, std::string_view Name, TCaParamEditType EditType,
                 TCaParamInputType InputType, TCaParamType ParamType, std::string_view Group, bool SumItem,
                 std::string_view Expr);
    // A locked parameter that reads the shape property DigitizerCode; it is a
    // "TCaDigitizerParam" once that class is registered, else a plain parameter.
    int AddShapeBoundParam(std::string_view Code, std::string_view Name, std::string_view DigitizerCode,
                           TCaParamType ParamType, std::string_view Group, bool SumItem, std::string_view Expr);
    // The rows of a new component or definition (the list is cleared first).
    void AddDefaultParams();
    // The rows of a note component (the list is cleared first).
    void AddNoteDefaultParams();
    // Code when free, else its prefix with the next free number after its
    // trailing digits (code + "_" + n without digits); empty when none is free.
    std::string MakeUniqueCode(std::string_view Code) const;

    // ---- Copying and comparing ----
    // False unless the counts match and each own code is in Source; assigns
    // each parameter from the namesake, stopping at the first false.
    bool AssignAllFrom(TCaCompParamList* Source);
    // The namesakes of Source's "砼强度等级" and changed parameters.
    void CopyMaterialParamsFrom(TCaCompParamList* Source);
    // The namesakes of Source's parameters that are received by hand and are no
    // rule quantities.
    void CopyManualParamsFrom(TCaCompParamList* Source);
    // The namesakes of Source's parameters that are no input parameters.
    void CopyNonInputParamsFrom(TCaCompParamList* Source);
    // Takes over Source's parameters: own codes Source lacks are removed; a
    // namesake that differs is assigned from Source's and announced with its
    // change kind ("构件名称" last, without notice); codes missing here are
    // added as new parameters assigned from Source's.
    void MergeFrom(TCaCompParamList* Source);
    // As Equals, skipping "构件名称" and "截面尺寸" only.
    bool IsSame(TObject* Other);
    // Same count; pairs skip "构件名称", "截面尺寸", inherited parameters changed
    // on neither side and read-only parameters.
    bool IsSameChangedParams(TCaCompParamList* Other);
    // Equal base items and count; pairs skip "构件名称", "截面尺寸" and read-only
    // parameters.
    bool IsSameEditable(TCaCompParamList* Other);

    // ---- Messages ----
    // A component's change passed down: the list is no longer calculated and
    // every digitizer parameter hears of the change (upward, the list as sender).
    void NotifyDigitizerParams(const TMessage& Message);
    // Change message 2026: the list becomes not calculated; upward messages go
    // on to the owner when it is calculated (always for kinds 0 and 3),
    // downward ones to every parameter but the sender.
    void HandleChangeMessage(TMessage& Message);
    // A change sent by a parameter of the list reaches the calculated
    // parameters that refer to it, then the owner component.
    void ForwardChangeToDependents(TMessage& Message);
    // Recalculates at once, in list order, every parameter that refers to the
    // parameter Code, and theirs in turn, each once per propagation; then the
    // component's parameterized shape hears of the change.
    void PropagateChange(std::string_view Code);
    // The owner component's parameterized shape recalculates its parameters
    // that refer to Code ("板厚1" and "板厚2" count as "板厚").
    void UpdateShapeParams(std::string_view Code);
    // The code of Changed went from OldCode to NewCode: every parameter of the
    // list (digitizer parameters aside) renames its references, then the owner
    // component its own.
    void ReplaceCodeReference(TCaCompParam* Changed, std::string_view OldCode, std::string_view NewCode);

    // ---- Overrides ----
    // Base fields, then copies of the other list's parameters, each of its own
    // class, appended without checks or hooks.
    void Assign(TObject* Source) override;
    bool SameCode(TObject* Other) override { return IsSame(Other); }
    // Equal base items, count and pairs, skipping "截面尺寸" and unchanged
    // inherited parameters.
    bool Equals(TObject* Other) override;
    // Keeps the ID and drops the cached root.
    void SetOwner(TObject* Owner) override;
    // "<CPLIST CA=..>", each parameter's "CP", "</CPLIST>".
    std::string GetElementName() override { return "CPLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // CA, required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "CP" becomes a parameter of the class its ParamType names, added with the
    // add checks; other classes are skipped with their element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Each child node with a ParamType naming a parameter class.
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;

    // ---- ICompParamOwnerList ----
    int IndexOfCode(std::string_view Code) const override;
    // The lookups of the list follow the new code; the cached elevation
    // parameters are found again.
    void ParamCodeChanged(TCaCompParam* Param, std::string_view OldCode) override;
    void ParamIdentityChanged(TCaCompParam* Param) override;
    void ParamExprChanged(TCaCompParam* Param) override;
    void ParamNeedsCalc(TCaCompParam* Param) override;
    // The elevation caches are dropped; the memento restores them by lookup.
    void DropCachedParams();
    // The owner when it is a component.
    TCaBaseComponent* GetOwnerComponent() const override;

    // ---- ICaCompParamAccess ----
    TCaBaseItem* GetParamListItem() override { return this; }
    TCaCompParamList* GetCompParamList() override { return this; }
    TCaCompParamState GetParamState(std::string_view Code) override;
    // The owner's sheet component is found once for all the codes.
    void GetParamValueStates(std::span<const std::string_view> Codes, std::span<TCaCompParamState> States) override;
    std::vector<std::string> GetParamCodesInGroups(std::span<const std::string_view> Groups) override;
    TCaCompParam* FindCompParam(std::string_view Code) override { return FindParamByCode(Code); }
    void SetParamExprOfCode(std::string_view Code, std::string_view Expr) override { SetParamExprByCode(Code, Expr); }
    void SetParamUnitsOfCode(std::string_view Code, std::string_view Units) override;
    int CalculateParamList() override { return CalculateAll(); }
    int RecalculateParamList() override;
    bool HasDisplayedParamInGroup(std::string_view Group) override;
    bool HasCombinParams() override { return HasCombinParam(); }
    void CollectCombinGroups(TCaBaseComponent* Component, TObjectList& Groups) override;
    bool GetCombinInfo(TCaCompParam* Param, std::string& CollectInfo) override;
    void ReplaceReferenceText(TCaCompParam* Changed, std::string_view OldText, std::string_view NewText) override;
    void ClearParamChangedFlags() override { ClearChangedFlags(); }
    void CopyQtyFlagsFrom(const TObjectList& Params) override;
    void TakeParamFrom(TCaCompParam* Own, TObject* Source) override;
    void RemoveParamOfCode(std::string_view Code) override;
    void AppendParamCopy(TObject* Source) override;
    bool AnyParamChangedByUser() override { return AnyParamChanged(); }
    int CollectFeatureParamRecords(std::vector<TCaSimpleParam>& List) override { return CollectFeatureParams(List); }
    std::unique_ptr<TCaMemenTo> SaveParamListState() override;
    std::vector<std::string> GetParamCodes() override;
    TCaCompQtyParts GetQtyParts(std::string_view Code, bool WithTexts) override;
    void SetGroupDisplay(std::string_view Group, std::string_view Except, bool Value) override;
    void CalcParamOfCode(std::string_view Code) override;
    bool IsSameChangedParamList(TCaBaseItem* Other) override;
    void MergeParamListFrom(TCaBaseItem* Source) override;
    void NotifyShapeBoundParams(const TMessage& Message) override { NotifyDigitizerParams(Message); }
    void DispatchParamChange(TMessage& Message) override { ForwardChangeToDependents(Message); }
    bool HasPileCapTotalRef() override { return HasPileCountParam(); }
    bool IsDeductionCalcParamOf(TObject* Param) override
    {
        return IsDeductionCalcParam(dynamic_cast<TCaCompParam*>(Param));
    }
    TObject* GetParamObject(std::string_view Code) override { return FindParamByCode(Code); }
    bool IsKindShapeParamCode(std::string_view Code) override;

    // ---- ICaScript ----
    // "DIA", the converted wall thickness and pillar section height, then the
    // calculated number parameters of the list; an unknown name listed for the
    // component's kind in the old shape table answers 0.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The project's and the component's rules, then result texts of parameters.
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The owner component's scopes.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaExprTransHandler ----
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- ICaCalculate ----
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override { return CalculateAll(); }
    virtual bool GetCalculated() { return FCalculated; }
    // Calculates, in dependency order, every parameter that is not calculated
    // or whose last calculation left an error; the ones that stay uncalculated
    // go to the component's calculation pool. A parameter whose calculation
    // raises keeps that as its error ("无法计算" at "ParamExpr") and the pass
    // goes on; the list is calculated after the whole pass. Answers 0.
    virtual int CalculateAll();
    // The dependency order of the whole list (see ComputeCalcOrder), kept
    // until the list's entries, codes or references change.
    const std::vector<TCaCompParam*>& DependencyOrder();

    // The parameters in dependency order: each after the parameters of the list
    // its expression refers to in square brackets; a cycle is cut where it
    // closes. Sets every CalcIndex (1-based). Order must hold at least Count
    // entries.
    void ComputeCalcOrder(std::vector<TCaCompParam*>& Order);
    // Recalculates only the parameters the deduction calculation of the
    // component's kind needs (and a beam's "梁高"); the calculated flag stays.
    void RecalcDeductionParams();
    bool GetConvertedWallThickness(double& Value);
    bool GetConvertedPillarHeight(double& Value);

private:
    friend class TCaCompParamListMemenTo;

    // The add checks; nullptr for objects that are no parameters.
    TCaCompParam* CheckNewParam(TObject* Item) const;
    void CheckFreeCodeAndName(std::string_view Code, std::string_view Name) const;
    // The entry of Item; raises the list's class error for a non-base-item.
    int CheckedIndexOf(TObject* Item) const;
    // Takes Param out of the list after it heard of its removal.
    std::unique_ptr<TCaCompParam> TakeOut(TCaCompParam* Param);
    // The owner component updates its quantities.
    void UpdateOwnerQty();
    // The entries changed: lookups are rebuilt, the next calculation visits all.
    void EntriesChanged();
    // Runs F on each of Params that is still in the list.
    template <class F> void ForEachStillListed(const std::vector<TCaCompParam*>& Params, F Each);
    // The parameters that may refer to Changed, in list order.
    std::vector<TCaCompParam*> PossibleDependents(const TCaCompParam& Changed);
    // Appends a parameter made for the list, after the add checks.
    int Append(std::unique_ptr<TCaCompParam> Param);
    // A pairwise comparison of the parameters; Skip decides which pairs count.
    template <class TSkip> bool SamePairs(TCaCompParamList& Other, TSkip Skip);
    // Each parameter of Source that Pick takes is assigned into its namesake here.
    template <class TPick> void CopyPicked(TCaCompParamList* Source, TPick Pick);

    void CalculateOrPool(TCaCompParam* Param);
    // CalculateOrPool, recording a raised failure on the parameter.
    void CalculateGuarded(TCaCompParam* Param);
    // "墙体厚度" as its readers see it, calculated first when it is not yet.
    TCaCompParam* ReadableWallThickness();
    bool DispatchMessage(TMessage& Message) override;

    // The parameters recalculated by the propagation under way; nullptr outside one.
    std::vector<TCaCompParam*>* FPropagated = nullptr;

    std::vector<std::unique_ptr<TCaCompParam>> FParams;
    mutable kvld::TParamCodeIndex FIndex;
    // Counts the changes of the entries, so that a walk over parameters that
    // may lose entries on the way checks membership only when one happened.
    std::uint64_t FGeneration = 0;
    // The parameters the next calculation must visit, while FStaleKnown.
    std::unordered_set<TCaCompParam*> FStale;
    bool FStaleKnown = false;
    bool FCalculated = false;
    TCaCompParam* FTopElevation = nullptr;
    TCaCompParam* FBottomElevation = nullptr;
};

// The undo state of a parameter list: its own item state, the calculated flag
// and one memento per parameter.
class TCaCompParamListMemenTo : public TCaMemenTo, public kvld::TMementoChildren<TCaCompParamMemenTo> {
    KVLD_CLASS(TCaCompParamListMemenTo, TCaMemenTo)

public:
    TCaCompParamListMemenTo() = default;

    // Other mementos are ignored, as by Add.
    void Insert(int Index, TObject* Item) override;
    void SaveState(TObject* Object) override;
    // The saved mementos go into the parameters of their codes (new ones are
    // added for missing codes); other parameters stay as they are.
    void RestoreState(TObject* Object) override;

protected:
    TCaCompParamMemenTo* AdoptChild(TObject* Item) override { return dynamic_cast<TCaCompParamMemenTo*>(Item); }

private:
    TCaBaseItemMemoTo FItemState;
    bool FCalculated = false;
};
