#pragma once
// The input-parameter conditions under which a component summary or a bill
// item applies (component name, material and the like), compared by name,
// value and units whatever their order.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string_view>

class TCaInputParamCond;

class TCaInputParamCondList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaInputParamCondList, TCaDefaultBaseItemList)

public:
    TCaInputParamCondList() = default;

    // nullptr outside the list.
    TCaInputParamCond* GetCond(int Index) const;
    // The last condition of that name ignoring case; nullptr when none.
    TCaInputParamCond* FindByName(std::string_view Name) const;
    // A condition equal to Cond (name, value and units) is held; false for nullptr.
    bool Contains(TCaInputParamCond* Cond) const;
    // Ascending by name (ordinal): each position takes, from the last entry
    // backwards, every later entry whose name is smaller.
    void SortByName();

    // Another condition list of the same count whose conditions, both lists
    // sorted by name first (which reorders both), are equal pair by pair.
    bool Equals(TObject* Other) override;
    // The inherited assign, then copies of the source's conditions.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("IPCL"); }
    // <IPCL>, one IPC per condition, </IPCL> (the end tag also after a failed child).
    int SaveToStream(kvld::TStream* Stream) override;
    // IPC (any case) makes a condition that reads its attributes.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};
