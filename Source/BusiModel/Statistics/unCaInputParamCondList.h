#pragma once
// The input-parameter conditions of a summary or a bill item: named values with
// their units (component name, material and the like) under which it applies.
// Stored as "IPCL", one "IPC" per condition.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>
#include <vector>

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
    // Target is emptied and lists (without owning them) the conditions that
    // are summary fields, in order.
    void CollectSumFields(std::vector<TCaInputParamCond*>& Target) const;
    // Refills the list from a component's describing parameters (input
    // parameters, summary features, "构件名称" and the wall, slab and solid
    // summary features): name, result, units and summary-feature flag. A
    // manual-input component gives only "构件名称"; 栏板, 散水 and 地沟 choose
    // by their material "材质" (none without one). Parameters of the steel work
    // only are left out, except for those three. A component that shows no
    // parameterized shape here (library components have none) gives an empty
    // "截面尺寸" value and no conditions of shape parameters. Anything but a
    // component leaves the list unchanged.
    void BuildFromComponent(TObject* Component);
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

protected:
    // The element name of each condition.
    virtual std::string_view ChildName() const { return "IPC"; }
};
