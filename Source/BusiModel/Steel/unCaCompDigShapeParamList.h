#pragma once
// The digitizer-shape parameters of one parameterized section shape, in
// order, stored as the element "DSPLIST": the values that shape its placed
// instances on the plan. Found by code in any case; a parameter's name is its code.
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Steel/kvldSteelListMemento.h"
#include "BusiModel/Steel/kvldSteelParamListOf.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompDigShapeParamList : public kvld::TSteelParamListOf<TCaCompDigShapeParam>,
                                 public kvld::ICompParamOwnerList {
    KVLD_CLASS(TCaCompDigShapeParamList, TCaBaseItemNotify)

public:
    TCaCompDigShapeParamList() = default;
    ~TCaCompDigShapeParamList() override;

    // ---- Lookups ----
    int IndexOfCode(std::string_view Code) const override { return TSteelParamListOf::IndexOfCode(Code); }
    // SetParamExpr only when the text differs (exactly).
    void SetParamExprByCode(std::string_view Code, std::string_view Text);
    // 0 without such a parameter; otherwise its expression text as a number
    // after calculating it, 100 when the text is no number.
    double GetParamFloatByCode(std::string_view Code) const;
    // A new parameter with Code as code and name (Name only takes part in the
    // duplicate check); answers its index.
    int AddParam(std::string_view Code, std::string_view Name, std::string_view Expr, std::string_view Group,
                 TCaParamType Type, TCaParamEditType EditType, std::string_view Units);
    // AddParam for a new code; otherwise the parameter with the code takes the
    // values in place. Answers its index.
    int AddOrUpdateParam(std::string_view Code, std::string_view Name, std::string_view Expr, std::string_view Group,
                         TCaParamType Type, TCaParamEditType EditType, std::string_view Units);


    // ---- ICompParamOwnerList ----
    void ParamCodeChanged(TCaCompParam*, std::string_view) override {}
    TCaBaseComponent* GetOwnerComponent() const override;

    // A parameter of the list changed: its dependents announce it, and the
    // shape hears of a change of its own parameter.
    void OnParamChanged(TMessage& Message);

    // ---- Copying and comparing ----
    void Assign(TObject* Source) override;
    // Equal base item and every parameter equal at its position.
    bool Equals(TObject* Other) override;
    // The base item and the parameters the user changed in the other, by position.
    void AssignChanged(TCaCompDigShapeParamList* Other);
    // Drops the codes the other lacks, takes over what differs (a global
    // parameter also its expression, announced) and adds what is missing.
    void SyncFrom(TCaCompDigShapeParamList* Other);

    // ---- Overrides ----
    void SetOwner(TObject* Owner) override;
    std::string GetElementName() override { return "DSPLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    template <class> friend class kvld::TSteelListMemento;
};

// The undo state of a digitizer-shape parameter list: its item state, both
// calculation flags and one parameter memento per parameter in list order.
class TCaCompDigShapeParamListMemenTo : public kvld::TSteelListMemento<TCaCompDigShapeParamMemento> {
    KVLD_CLASS(TCaCompDigShapeParamListMemenTo, TCaBaseItemMemoTo)

public:
    TCaCompDigShapeParamListMemenTo() = default;

    // Only a digitizer-shape parameter list is saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // Restores each saved parameter by code, creating a missing one; a
    // parameter added since the memento was taken stays.
    void RestoreState(TObject* Object) override;
};
