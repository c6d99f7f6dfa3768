#pragma once
// The points of a steel shape drawn on a sheet for bars placed at a beam
// (hanging bars, additional hoops) and of the additional-bar data of beams:
// steel points in order, with the point the last pick toggled. Stored as the
// tag the parent writes it under ("APL" for the additional-bar data),
// "SteelPointList" without one, with one "SteelPoint" per point.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

class TCaSteelPoint;

class TCaSteelPointList : public TCaDigitizerPointList {
    KVLD_CLASS(TCaSteelPointList, TCaDigitizerPointList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelPointList() = default;

    // A new steel point owned by the list, not in it, whatever Class asks.
    TCaPoint* CreatePoint(const kvld::TClassInfo* Class) override;
    // -1 and nothing added for a point that is no steel point.
    int AddPoint(TObject* Point) override;

    TCaSteelPoint* Points(int Index) const;
    TCaSteelPoint* GetLastPickPoint() const;
    void ClearLastPickPoint() { ClearCurrentPoint(); }
    // The first point in order whose HitTest holds; nullptr when none.
    TCaSteelPoint* GetPointAt(float X, float Y, float Scale) const;
    bool MoveAllBy(double DX, double DY) { return MoveBy(DX, DY); }
    bool OffsetAll(double DX, double DY) { return Offset(DX, DY); }
    void RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY)
    {
        RotateAndOffset(CX, CY, Angle, DX, DY);
    }
    // About the middle of the points' extent: (0, 0) for an empty list.
    void RotateAboutCenter(double Angle) { RotateAroundCenter(Angle); }
    void GetCenter(double& CenterX, double& CenterY) const;
    using TCaPointList::MovePoint;
    // False outside 0..Count-1, else the point moved.
    bool MovePoint(int Index, double DX, double DY) { return MovePointBy(Index, DX, DY); }

    // New steel points copied from another steel point list's, in order.
    void Assign(TObject* Source) override;
    bool Equals(TObject*) override { return false; }
    std::string GetElementName() override { return ElementNameOr("SteelPointList"); }
    // <Tag><SteelPoint/>...</Tag>
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element carries nothing to read; a "SteelPoint" child becomes a
    // steel point of the list (whatever PointType it names), and so does a
    // "Point" child of lists written before, read as a vertex is.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Ends at "SteelPointList" or "APL".
    int EndElement(std::string_view Name, int& Action) override;
};
