#pragma once
// The editable picture of a parameterized shape for the section editors: its
// evaluated outline as plain points (written under "PLFSS"), each remembering the
// outline point it was made from.
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <cstdint>
#include <string>

class TCaCustomParamPoint : public TCaPoint {
    KVLD_CLASS(TCaCustomParamPoint, TCaPoint)

public:
    TCaCustomParamPoint() = default;

    // The index of the outline point it was made from; -1 when none.
    std::int32_t GetRPI() const { return FRPI; }
    void SetRPI(std::int32_t Value) { FRPI = Value; }

    // The point's values, and RPI from a custom point.
    void Assign(TObject* Source) override;
    // Equal as points with the same RPI.
    bool Equals(TObject* Other) override;
    // The point's attributes followed by RPI.
    std::string GetXmlAttributes() override;
    // RPI reads -1 when it is missing or no integer.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    friend class TCaCustomParamPointMemenTo;
    std::int32_t FRPI = -1;
};

class TCaCustomParamPointMemenTo : public TCaPointMemenTo {
    KVLD_CLASS(TCaCustomParamPointMemenTo, TCaPointMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    std::int32_t FRPI = -1;
};

class TCaCustomParamPointList : public TCaPointList {
    KVLD_CLASS(TCaCustomParamPointList, TCaPointList)

public:
    TCaCustomParamPointList() = default;

    // nullptr outside the range or for another kind of point.
    TCaCustomParamPoint* GetCustomPoint(int Index) const;
    // Drops the middle points of collinear runs, including those across the
    // closing edge (a triple is collinear when its cross product is within 1e-6
    // of 0).
    void RemoveCollinearPoints();
};

// The parameterized shape as its extend areas see it: the owner whose custom
// points their start and end indices name.
class ICaCustomParamPointsOwner {
public:
    virtual TCaCustomParamPointList* GetCustomPointList() = 0;

protected:
    ~ICaCustomParamPointsOwner() = default;
};

// The custom shape as its label lines see it: typing a side length moves an
// outline vertex and rebuilds the shape.
class ICaCustomOutlineEdit {
public:
    virtual void MoveOutlineVertex(std::int32_t RPI, double DX, double DY) = 0;

protected:
    ~ICaCustomOutlineEdit() = default;
};

namespace kvld {

// Registers the custom point with its memento in the point factory; called at
// start-up and in the set-up of tests, paired with the unregistration.
void RegisterCustomParamPointClasses();
void UnregisterCustomParamPointClasses();

} // namespace kvld
