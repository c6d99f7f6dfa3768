#pragma once
// The persistent vertex of every outline and polyline of the model. A point knows
// its coordinates, its place in the owning list and, through its owners, the
// drawing sheet it lies on, whose scales it applies.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldRect.h"

#include <string>
#include <string_view>

class ICaBluePrint;

class TCaPoint : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaPoint, TCaPersistentBaseItem)

public:
    TCaPoint() = default;

    virtual double GetX() const { return FX; }
    virtual void SetX(double Value) { FX = Value; }
    virtual double GetY() const { return FY; }
    virtual void SetY(double Value) { FY = Value; }
    virtual double GetZ() const { return FZ; }
    virtual void SetZ(double Value) { FZ = Value; }
    // ScaleX(GetX) and ScaleY(GetY).
    virtual double GetScaledX();
    virtual double GetScaledY();
    // Value times the sheet's horizontal or vertical scale.
    virtual double ScaleX(double Value);
    virtual double ScaleY(double Value);
    // The owning sheet's scales; 1 when the point lies on no sheet. Asked anew
    // each time: points are moved between owners.
    virtual double GetHorizontalScale();
    virtual double GetVerticalScale();
    // The sheet's image-to-model conversion; the coordinate itself without a sheet.
    virtual double GetSheetX();
    virtual double GetSheetY();
    // Moves through the setters; subclasses constrain the move (a hosted point
    // projects back onto its host).
    virtual void MoveBy(double DX, double DY);
    // The same move, which subclasses leave alone: it always moves freely.
    virtual void Offset(double DX, double DY);
    // Direction at the point in radians; points of shapes answer from their shape.
    virtual double GetAngle() { return 0; }

    // X, Y and Z from another point (after the base's assignment).
    void Assign(TObject* Source) override;
    // Same X and Y, exactly; Z is not compared.
    bool Equals(TObject* Other) override;
    void BeforeRemove(TObject* Sender) override;

    // ' PointType="..." X="..." Y="..." Z="..."'.
    std::string GetXmlAttributes() override;
    // X and Y are required numbers (the load fails otherwise); a missing or
    // malformed Z reads 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // XmlTag when the owner set one, else "Point".
    std::string GetElementName() override;
    // One element with a full closing tag and no children.
    int SaveToStream(kvld::TStream* Stream) override;
    // "Point" and "ParaPoint" end the point.
    int EndElement(std::string_view Name, int& Action) override;

    // Distance by X and Y; 0 without Other.
    double GetDistance(TCaPoint* Other);
    double GetScaledDistance(TCaPoint* Other);
    // Index in the owner's list; -1 without an owner offering IList.
    int GetIndex();
    // Neighbours in the owning list; nullptr past either end or without a list.
    TCaPoint* GetNextPoint();
    TCaPoint* GetPrevPoint();
    // With wrap-around; nullptr without a list.
    TCaPoint* GetNextPointCyclic();
    TCaPoint* GetPrevPointCyclic();
    // Both true without an owning list.
    bool IsFirst();
    bool IsLast();
    // The first owner up the chain that offers the sheet interface; the search
    // ends unanswered at an object without an owner of its own.
    ICaBluePrint* FindBluePrint();
    // Within the hit size (point size / Scale) of the point on both axes, each
    // bound compared within 0.01.
    bool IsNear(float PX, float PY, float Scale);
    GPointF GetGPointF() const { return {FX, FY}; }

    // Stores both directly, bypassing the setters.
    void SetXY(double X, double Y)
    {
        FX = X;
        FY = Y;
    }
    // X := 2V - X (across the vertical line x = V).
    void MirrorAboutX(double V);
    // Y := 2V - Y (across the horizontal line y = V).
    void MirrorAboutY(double V);
    // Across the line y = K x + B.
    void MirrorByLine(double K, double B);
    // Turns about (CX, CY) by Angle (sines and cosines snapped), then moves.
    void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY);
    // Z on the plane A x + B y + C z + D = 0; 0 when C is exactly 0.
    void SetZFromPlane(double A, double B, double C, double D);

protected:
    // Mementos restore the coordinates without running the setters.
    friend class TCaPointMemenTo;
    double FX = 0;
    double FY = 0;
    double FZ = 0;
};

// The undo memento of a point: its coordinates, its class and its index in the
// owning list. Restoring writes the coordinates back; class and index serve the
// point list's memento.
class TCaPointMemenTo : public TCaMemenTo {
    KVLD_CLASS(TCaPointMemenTo, TCaMemenTo)

public:
    TCaPointMemenTo() = default;

    // Only points are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

    double GetX() const { return FX; }
    double GetY() const { return FY; }
    double GetZ() const { return FZ; }
    // The class of the saved point; nullptr before anything was saved.
    const kvld::TClassInfo* GetPointClass() const { return FPointClass; }
    int GetIndex() const { return FIndex; }

private:
    double FX = 0;
    double FY = 0;
    double FZ = 0;
    const kvld::TClassInfo* FPointClass = nullptr;
    int FIndex = -1;
};

// The half-size in pixels of point hit tests and hit rectangles: the drawing
// settings' point size, 4 until the drawing settings exist.
int GetPointHitSize();

// X and Y rounded half to even, then the square of half-size GetPointHitSize
// around them.
kvld::TRect GetPointHitRect(double X, double Y);

namespace kvld {

// The sheet search of points and point lists, starting at Start (an owner).
ICaBluePrint* FindOwnerBluePrint(TObject* Start);

} // namespace kvld
