#pragma once
// The points of a steel symbol drawn on a sheet, stored as the bar figures
// store theirs: "SteelPoint" elements (class, X, Y and the arc description)
// in a "SteelPointList" with the list's ID.
#include "BusiModel/SteelShapes/unCaSteelPoint.h"
#include "BusiModel/SteelShapes/unCaSteelPointList.h"

class TCaSteelDigitPoint : public TCaSteelPoint {
    KVLD_CLASS(TCaSteelDigitPoint, TCaSteelPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitPoint() = default;

    // With the arc description, as a vertex does.
    void Assign(TObject* Source) override { TCaDigitizerPoint::Assign(Source); }
    bool Equals(TObject* Other) override { return TCaDigitizerPoint::Equals(Other); }

    // <SteelPoint PointType X Y ARC DPP SN PAS></SteelPoint>
    int SaveToStream(kvld::TStream* Stream) override;
    // X and Y are required (a missing or malformed one raises); the arc
    // description is read each attribute on its own.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};

class TCaSteelDigitPointList : public TCaSteelPointList {
    KVLD_CLASS(TCaSteelDigitPointList, TCaSteelPointList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitPointList() = default;

    std::string GetElementName() override { return "SteelPointList"; }
    // A point of the class of that name from the steel point factory; a
    // steel digit point when it knows none.
    TCaPoint* CreatePoint(const kvld::TClassInfo* Class) override;
    // <SteelPointList ID><SteelPoint/>...</SteelPointList>
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element reads ID; a "SteelPoint" child becomes a steel digit
    // point (or the point class it names).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};

namespace kvld {
// Registers the steel point and the steel digit point at the steel point
// factory, and at the vertices' factory for their undo states.
void RegisterSteelDigitPointClasses();
} // namespace kvld
