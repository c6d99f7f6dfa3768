#pragma once
// The input-parameter conditions of a summary or a bill item: named values with
// their units (component name, material and the like) under which it applies.
// Stored as "IPCL", one "IPC" per condition.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>

class TCaInputParamCond;

class TCaInputParamCondList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaInputParamCondList, TCaDefaultBaseItemList)

public:
    TCaInputParamCondList() = default;

    // nullptr outside the list or for an entry of another class.
    TCaInputParamCond* GetCond(int Index) const;
    // The last condition whose name equals Name in any ASCII case.
    TCaInputParamCond* FindByName(std::string_view Name) const;
    // A condition equal to Cond (name, value and units); false for nil.
    bool Contains(TCaInputParamCond* Cond) const;
    // Ascending by name, ordinal comparison.
    void SortByName();

    // Another list of the same count whose conditions equal these pairwise once
    // both lists are sorted by name: comparing sorts both lists.
    bool Equals(TObject* Other) override;
    // The inherited copy, then copies of the source's conditions.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "IPCL"; }
    // "<IPCL>", each condition as "IPC", "</IPCL>".
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "IPC" child becomes a condition of the list; other children are skipped.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
};
