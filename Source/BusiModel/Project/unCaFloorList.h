#pragma once
// The component floors of the type list, written as "QS" elements, with two
// concrete texts of its own (JCCC and DCCC) and the drawing view's snap points
// for when no floor is current.
#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/Project/unCaBaseFloorList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaFloor;

class TCaFloorList : public TCaBaseFloorList {
    KVLD_CLASS(TCaFloorList, TCaBaseFloorList)

public:
    TCaFloorList() = default;

    std::string GetJCConcrete() const { return FJCConcrete.str(); }
    void SetJCConcrete(std::string_view Value) { FJCConcrete = Value; }
    std::string GetDCConcrete() const { return FDCConcrete.str(); }
    void SetDCConcrete(std::string_view Value) { FDCConcrete = Value; }

    // The first component floor whose FloorNo is the text.
    TCaFloor* FindByFloorNo(std::string_view FloorNo) const;
    TCaFloor* GetFoundationFloor() const;
    // The first component floor of type "首层".
    TCaFloor* GetFirstStorey() const;
    // ID paths compare ignoring ASCII case.
    TCaFloor* FindFloorByIDPath(std::string_view IDPath) const;
    // An empty floor owned by the list and appended.
    TCaFloor* AddNewFloor();
    // Appends empty floors or frees floors from the end until the list holds N.
    bool SetFloorCount(int N);
    // Appends a copy of every floor of Other whose FloorNo this list lacks; takes
    // all of Other when this list is empty.
    void MergeFrom(const TCaFloorList& Other);

    // Empties the list's first snap point list and that of every floor.
    void ClearSnapPoints();
    // The floor's first (second) list when Floor is a component floor, else the
    // list's own.
    TCaSnapPointList& GetSnapPoints(TObject* Floor);
    TCaSnapPointList& GetSecondSnapPoints(TObject* Floor);

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    void WriteChildren(kvld::TStream* Stream) override;
    bool IsOwnTag(std::string_view Name) override;

private:
    kvld::PageString FJCConcrete;
    kvld::PageString FDCConcrete;
    TCaSnapPointList FSnapPoints;
    TCaSnapPointList FSecondSnapPoints;
};
