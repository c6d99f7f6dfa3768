#pragma once
// The hoop steel parameters of one parameterized section shape, in order,
// stored as the element "HoopSteelList". It resolves their variables and
// calculates them in the order of their references.
#include "BusiModel/Steel/kvldSteelListMemento.h"
#include "BusiModel/Steel/kvldSteelParamListOf.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompHoopSteelParamList : public kvld::TSteelParamListOf<TCaCompHoopSteelParam> {
    KVLD_CLASS(TCaCompHoopSteelParamList, TCaBaseItemNotify)

public:
    TCaCompHoopSteelParamList() = default;
    ~TCaCompHoopSteelParamList() override;


    // ---- Copying and comparing ----
    void Assign(TObject* Source) override;
    // Equal base item and every parameter equal at its position.
    bool Equals(TObject* Other) override;
    // The base item and the hoops the user changed in the other, by position.
    void AssignChanged(TCaCompHoopSteelParamList* Other);

    // ---- Overrides ----
    void SetOwner(TObject* Owner) override;
    std::string GetElementName() override { return "HoopSteelList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    template <class> friend class kvld::TSteelListMemento;
};

// The undo state of a hoop steel parameter list: its item state, both
// calculation flags and one parameter memento per parameter in list order.
class TCaParameterizeShapeHoopSteelParamListMemenTo : public kvld::TSteelListMemento<TCaCompHoopSteelParamMemento> {
    KVLD_CLASS(TCaParameterizeShapeHoopSteelParamListMemenTo, TCaBaseItemMemoTo)

public:
    TCaParameterizeShapeHoopSteelParamListMemenTo() = default;

    // Only a hoop steel parameter list is saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // The list is emptied (removal hooks run) and gets the saved parameters
    // again, exactly those and in their order.
    void RestoreState(TObject* Object) override;
};
