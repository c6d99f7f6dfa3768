#pragma once
// The summary conditions of a component summary: one condition per quantity
// parameter of a component that is checked and displayed. Two components are
// summed together when their condition lists are equal. Stored as "CSCL".
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>

class TCaCompSumCond;

class TCaCompSumCondList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCompSumCondList, TCaDefaultBaseItemList)

public:
    TCaCompSumCondList() = default;

    // 0 when Component is no component. Otherwise the list is refilled from the
    // component's quantity parameters that are checked and displayed (name,
    // units and group, in parameter order) and 1 is answered.
    virtual int BuildFromComponent(TObject* Component);

    // nullptr outside the list or for an entry of another class.
    TCaCompSumCond* GetCond(int Index) const;
    // The name of the first condition of the bill quantity group (Bill) or of
    // the quota quantity group; empty when there is none.
    void GetQtyCondName(bool Bill, std::string& Name) const;
    // The first condition whose name equals Name in any ASCII case.
    TCaCompSumCond* FindCondByName(std::string_view Name) const;
    // Orders the conditions by name, ascending, by ordinal comparison.
    void SortByName();

    // Another condition list of the same count whose conditions equal these
    // pairwise once both lists are sorted by name: comparing sorts both lists.
    bool Equals(TObject* Other) override;
    // The inherited copy, then copies of the source's conditions.
    void Assign(TObject* Source) override;

    // "<CSCL>", each condition as "CSC", "</CSCL>".
    std::string GetElementName() override { return "CSCL"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "CSC" child becomes a condition of the list; other children are skipped.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    // The element name of each condition.
    virtual std::string_view ChildName() const { return "CSC"; }

private:
    // A new condition owned by the list, appended.
    TCaCompSumCond* AppendCond();
};
