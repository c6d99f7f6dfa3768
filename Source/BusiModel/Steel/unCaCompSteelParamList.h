#pragma once
// The steel parameters of one parameterized section shape, in order: the rest
// of the program reads and writes a component's bar notations through it by
// code. It resolves its parameters' variables, calculates them in the order of
// their references and carries change notices between them and the shape.
// Stored as the element "PSSPLIST".
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Steel/kvldSteelListMemento.h"
#include "BusiModel/Steel/kvldSteelParamListOf.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelParamList : public kvld::TSteelParamListOf<TCaCompSteelParam>, public kvld::ICompParamOwnerList {
    KVLD_CLASS(TCaCompSteelParamList, TCaBaseItemNotify)

public:
    TCaCompSteelParamList() = default;
    ~TCaCompSteelParamList() override;

    // ---- List operations and look-ups: kvld::TSteelParamListOf ----
    // Add: -1 unless Item is a steel parameter; raises "该参数父项不是自身,链接有问题，无法新增!"
    // when its owner is not the list. No duplicate check. Answers the index.
    // Insert: other objects are ignored; the owner check, then "参数代号重复,无法新增!"
    // and "参数名称重复,无法新增!" (any case); outside 0..Count appends.
    // Delete, Remove, Extract: Item must be a TCaBaseItem
    // ("TCaShapeParamList的子项必须是TCaBaseItem或其派生类!"); its removal hook
    // runs first. Delete and Remove free it, Extract hands it back.
    // Clear: removal hook and delete, last first.
    int IndexOfCode(std::string_view Code) const override { return TSteelParamListOf::IndexOfCode(Code); }
    // SetParamExpr when the text differs (exactly) or the code is "肢数".
    void SetParamExprByCode(std::string_view Code, std::string_view Text);
    // 0 without such a parameter; otherwise its expression text as a number
    // after calculating it, 100 when the text is no number ("4C20").
    double GetParamFloatByCode(std::string_view Code) const;
    // A new parameter with Code as code and name (Name only takes part in the
    // duplicate check); answers its index.
    int AddParam(std::string_view Code, std::string_view Name, std::string_view Expr, std::string_view Group,
                 TCaParamType Type, TCaParamEditType EditType, std::string_view Units);
    // The settings some codes take as they are added.
    static void PrepareParam(TCaCompSteelParam& Param);

    // ---- Bar queries ----
    bool HasSideSteel() const;
    bool HasHoopSteel() const;
    bool AllLongSteelEmpty() const;
    bool NoMainSteel() const;

    bool GetISLCE() const { return FISLCE; }
    void SetISLCE(bool Value) { FISLCE = Value; }
    bool GetIHSSC() const { return FIHSSC; }
    void SetIHSSC(bool Value) { FIHSSC = Value; }

    virtual void ResolverNoOp() {}


    // ---- ICompParamOwnerList ----
    void ParamCodeChanged(TCaCompParam*, std::string_view) override {}
    TCaBaseComponent* GetOwnerComponent() const override;

    // ---- Notification ----
    // A parameter of the list changed: its dependents announce it, and the
    // shape hears of a change of its own parameter.
    void OnParamChanged(TMessage& Message);

    // ---- Copying and comparing ----
    // Parameters, ISLCE and IHSSC; the calculated flag stays.
    void Assign(TObject* Source) override;
    // Parameter by parameter, skipping local ones and the anchorage and lap lengths.
    bool Equals(TObject* Other) override;
    // The other's count of parameters, each assigned from the other's at its
    // position; ISLCE and IHSSC stay.
    void AssignInPlace(TCaCompSteelParamList* Other);
    // ISLCE, IHSSC and the parameters the user changed in the other.
    void AssignChanged(TCaCompSteelParamList* Other);
    // Drops the codes the other lacks, takes over what differs (a global
    // parameter also its expression, announced) and adds what is missing.
    void SyncFrom(TCaCompSteelParamList* Other);
    // Equals without skips, comparing inherited codes only where either side changed them.
    bool IsSameIgnoringInherited(TCaCompSteelParamList* Other);

    // The bars of a span's girder label, read from its published texts
    // ("HoopSteel", "SteelLimbs", "HoopShapeNo", "TopSteel", "DownSteel",
    // "SideSteel", "StretchSteel", "OtherHoopSteel"), go to the parameters that
    // exist; a missing "B" is added as a read-only text. A text the label does
    // not publish leaves its parameter alone. False only without a label.
    bool LoadFromGirderLabel(TObject* Label);

    // ---- Overrides ----
    void SetOwner(TObject* Owner) override;
    std::string GetElementName() override { return "PSSPLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    friend class TCaParameterizeShapeSteelParamListMemenTo;
    template <class> friend class kvld::TSteelListMemento;

    std::string ExprOf(std::string_view Code) const;

    bool FISLCE = true;
    bool FIHSSC = false;
};

// The undo state of a steel parameter list: its item state, both calculation
// flags, ISLCE, IHSSC and one parameter memento per parameter in list order.
class TCaParameterizeShapeSteelParamListMemenTo : public kvld::TSteelListMemento<TCaCompSteelParamMemento> {
    KVLD_CLASS(TCaParameterizeShapeSteelParamListMemenTo, TCaBaseItemMemoTo)

public:
    TCaParameterizeShapeSteelParamListMemenTo() = default;

    // Only a steel parameter list is saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // Restores each saved parameter by code, creating a missing one; a
    // parameter added since the memento was taken stays.
    void RestoreState(TObject* Object) override;

private:
    bool FISLCE = true;
    bool FIHSSC = false;
};
