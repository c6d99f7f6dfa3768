#pragma once
// A long (longitudinal) bar of a section: drawn as a circle of its diameter with
// the diameter written in it. The kinds differ only in where the centre comes
// from: fixed, on a corner point of the section, or derived from the bars they
// name by number.
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"

#include <cstdint>
#include <string>

// The bar centre, in section coordinates (mm).
class TCaLongSteelExtendShapeData : public TCaBaseSteelExtendShapeData {
    KVLD_CLASS(TCaLongSteelExtendShapeData, TCaBaseSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaLongSteelExtendShapeData() = default;

    double GetX() const { return FX; }
    double GetY() const { return FY; }
    void SetX(double Value) { FX = Value; }
    void SetY(double Value) { FY = Value; }

    // X and Y of another long-bar data.
    void Assign(TObject* Source) override;
    // X and Y each on its own, 0 when missing or bad.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    double FX = 0;
    double FY = 0;
};

class TCaLongSteelShape : public TCaCustomSteelShapeGraphic {
    KVLD_CLASS(TCaLongSteelShape, TCaCustomSteelShapeGraphic)

public:
    explicit TCaLongSteelShape(TCaShapeData* Data) : TCaCustomSteelShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::SteelGraphicClassOf<TCaLongSteelShape>();
    }
    std::unique_ptr<TCaBaseSteelExtendShapeData> CreateExtendShapeData() override;

    // The centre kept in the extended data; (0, 0) and false without one.
    // (The plan graphic's GetCenter answers it without the flag.)
    virtual bool TryGetCenter(double& X, double& Y);
    void GetCenter(double& X, double& Y) override { TryGetCenter(X, Y); }
    // Whether the bar lies on the edge between the two bars; false here.
    virtual bool IsOnEdge(std::int32_t, std::int32_t) { return false; }

    // The circle and the diameter text.
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    // Within half the diameter of the centre: the centre, the distance and
    // "TCaSnapDrawingRect"; Distance keeps half the diameter when nothing snaps.
    bool FindSnapPoint(double& Distance, double& SnapX, double PX, double PY, double& SnapY, std::string& Kind);
    bool SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X, double Y) override
    {
        return FindSnapPoint(Tolerance, OutX, X, Y, OutY, Kind);
    }

protected:
    TCaLongSteelExtendShapeData* LongData() const { return ExtendDataAs<TCaLongSteelExtendShapeData>(); }
    // The centre of the long bar numbered SIX, asked from the manager.
    bool CentreOf(std::int32_t SIX, double& X, double& Y);
    // The manager's answer for SIX; false without a manager.
    bool ShapeNeedsRecalc(std::int32_t SIX);
    bool ManagerRecalcAll();
    void MoveTo(double X, double Y);
};
