#pragma once
// A plain point of a steel shape drawn on a sheet (hanging bars, additional
// hoops) and of the additional-bar data of beams: X and Y, hit within the node
// size, stored as "SteelPoint" with its class, X and Y. It lives in a sheet's
// vertex lists, so it takes part in undo as their vertices do.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

class TCaSteelPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TCaSteelPoint, TCaDigitizerPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelPoint() = default;

    // Stored only when the value differs, so an unchanged point records nothing.
    void SetX(double Value) override;
    void SetY(double Value) override;
    double GetZ() const override { return 0; }
    // Within the node size in pixels over Scale (pixels per unit) on both
    // axes, bounds included.
    bool HitTest(double X, double Y, float Scale) const;
    // X and Y of another steel point; nothing else, and other objects are ignored.
    void Assign(TObject* Source) override;
    // Another steel point at exactly the same X and Y.
    bool Equals(TObject* Other) override;
    // <SteelPoint PointType X Y></SteelPoint>
    std::string GetElementName() override { return "SteelPoint"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element (the empty name) reads X and Y, each a required number;
    // any other element is not handled.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};
