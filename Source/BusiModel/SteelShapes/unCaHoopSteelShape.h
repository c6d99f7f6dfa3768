#pragma once
// What every hoop of a section shares (closed hoops, ties, arc hoops): its
// spacings, hook angle and hook length, its length formula and bar figure code
// for the steel calculation, the geometry routines its kinds draw with, and the
// hoop list "HSL" of the steel shape manager.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Graphics/kvldRect.h"

#include <string>
#include <string_view>

class TCaHoopSteelExtendShapeData : public TCaBaseSteelExtendShapeData {
    KVLD_CLASS(TCaHoopSteelExtendShapeData, TCaBaseSteelExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaHoopSteelExtendShapeData() = default;

    double GetSpacingMin() const { return FSpacingMin; }
    void SetSpacingMin(double Value) { FSpacingMin = Value; }
    double GetSpacingMax() const { return FSpacingMax; }
    void SetSpacingMax(double Value) { FSpacingMax = Value; }
    // "默认值", "无弯钩" or a number of degrees (optionally with "°").
    std::string GetBendHookAngle() const { return FBendHookAngle.str(); }
    void SetBendHookAngle(std::string_view Value) { FBendHookAngle = Value; }
    double GetBendHookLength() const { return FBendHookLength; }
    void SetBendHookLength(double Value) { FBendHookLength = Value; }
    std::string GetHoopSteelExpr() const { return FHoopSteelExpr.str(); }
    void SetHoopSteelExpr(std::string_view Value) { FHoopSteelExpr = Value; }
    std::string GetSteelPicNum() const { return FSteelPicNum.str(); }
    void SetSteelPicNum(std::string_view Value) { FSteelPicNum = Value; }
    double GetLeftFlexLength() const { return FLeftFlexLength; }
    void SetLeftFlexLength(double Value) { FLeftFlexLength = Value; }
    double GetRightFlexLength() const { return FRightFlexLength; }
    void SetRightFlexLength(double Value) { FRightFlexLength = Value; }

    // The eight hoop fields of another hoop data.
    void Assign(TObject* Source) override;
    // Each attribute on its own, missing or bad ones by their defaults (SMIN
    // 100, SMAX 200, BHA "默认值", BHL 50, SPN "0000", the rest empty or 0).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    double FSpacingMin = 0;
    double FSpacingMax = 0;
    kvld::PageString FBendHookAngle{"默认值"};
    double FBendHookLength = 50;
    kvld::PageString FHoopSteelExpr;
    kvld::PageString FSteelPicNum{"0000"};
    double FLeftFlexLength = 0;
    double FRightFlexLength = 0;
};

namespace kvld {

using THoopPoints = PageVector<GPointF>;

// The drawn geometry of a hoop: its body (pairs of points for the sides of a
// closed or bent hoop, a polyline for an arc), the arcs around its corner bars
// and the hooks with their straight tails at both ends.
struct THoopGeometry {
    THoopPoints Body;
    PageVector<THoopPoints> CornerArcs;
    THoopPoints StartHookArc;
    THoopPoints EndHookArc;
    THoopPoints StartHookTail;
    THoopPoints EndHookTail;

    void Clear();
    void ClearHooks();
    // Over the body, the hook arcs and the tails; false when all are empty.
    bool GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const;
};

} // namespace kvld

class TCaHoopSteelShape : public TCaCustomSteelShapeGraphic {
    KVLD_CLASS(TCaHoopSteelShape, TCaCustomSteelShapeGraphic)

public:
    explicit TCaHoopSteelShape(TCaShapeData* Data) : TCaCustomSteelShapeGraphic(Data) {}

    std::unique_ptr<TCaBaseSteelExtendShapeData> CreateExtendShapeData() override;
    // Red, blue when selected.
    kvld::TColor32 GetDrawColor() override;

    virtual bool GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) = 0;
    virtual bool IsOuterHoop() { return false; }
    using TCaCustomSteelShapeGraphic::HitTest;
    // The point lies on the drawn hoop (within half its diameter).
    virtual bool HitTest(double, double) { return false; }
    virtual bool IsInsideWindow(double, double, double, double) { return true; }

    TCaHoopSteelExtendShapeData* HoopData() const { return ExtendDataAs<TCaHoopSteelExtendShapeData>(); }
    double GetDiameter() const { return GetSteelDiameter(); }
    // Degrees: the component's setting for "默认值", 0 for "无弯钩", else the
    // number without "°".
    double GetHookAngle();
    // "75" for a seismic 135-degree hook of a thin bar, else the
    // rule's hook length text of the angle.
    std::string GetHookLengthText();
    // 75 for a thin bar, else (the factor of the hook text - 1.9) times d.
    double GetHookStraightLength();
    int GetPenWidth(double Scale) const;
    void SetHoopSteelExpr(std::string_view Text);
    void SetSteelPicNum(std::string_view Text);
    // |PQ| + DLong + 2d to the whole number.
    std::string SegmentLengthText(const GPointF& P, const GPointF& Q, double DLong) const;
    // One point per whole degree from Start to Start + Sweep at radius
    // DLong / 2 + d / 2 around Centre.
    void ArcPoints(const GPointF& Centre, double DLong, int Sweep, int Start, kvld::THoopPoints& List) const;
    // From the arc's last point, Length along its last chord.
    static void HookTail(const kvld::THoopPoints& Arc, kvld::THoopPoints& Tail, double Length);
    // Within d / 2 of a segment between consecutive points.
    bool SegmentsNear(const kvld::THoopPoints& List, double X, double Y) const;
    static bool AllPointsInside(const kvld::THoopPoints& List, double X1, double Y1, double X2, double Y2);
    // The body of a straight tie between the two bar centres, moved off the
    // bars by DLong / 2 + d / 2 (away from the origin).
    void TieBodyEnds(const GPointF& S, const GPointF& E, double DLong, kvld::THoopPoints& Body) const;
    // The manager's long-bar diameter; 0 without a manager.
    double GetLongDiameter();
    // The hoop fitted into Rect (shrunk by a pixel each side) of Canvas, drawn
    // on white and laid over the canvas without the white.
    void DrawPreview(kvld::TBitmap32& Canvas, const kvld::TRect& Rect);

protected:
    // The flex lengths and the hook part appended to a formula.
    std::string WithFlexAndHooks(std::string Formula);
    // The hook arcs of both ends and their tails of TailLength; emptied for
    // an angle of 0. StartCentre and EndCentre are the bars the hooks wrap.
    void BuildHooks(kvld::THoopGeometry& Geometry, const GPointF& StartCentre, const GPointF& EndCentre,
                    double DLong, double TailLength);
    void DrawGeometry(kvld::TBitmap32& Bitmap, const kvld::THoopGeometry& Geometry, bool PairedBody,
                      int FirstCornerArc, const kvld::TViewTransform& View);
    bool HitGeometry(const kvld::THoopGeometry& Geometry, double X, double Y) const;
    bool GeometryInside(const kvld::THoopGeometry& Geometry, double X1, double Y1, double X2, double Y2) const;
};

namespace kvld {
// A hoop kind over its extended data TData, keeping its drawn geometry.
template <class TData> class THoopKind : public TCaHoopSteelShape {
public:
    explicit THoopKind(TCaShapeData* Data) : TCaHoopSteelShape(Data) {}

    std::unique_ptr<TCaBaseSteelExtendShapeData> CreateExtendShapeData() override { return MakeObject<TData>(); }
    // The graphic and its geometry.
    void Assign(TObject* Source) override
    {
        TCaHoopSteelShape::Assign(Source);
        if (auto* other = dynamic_cast<THoopKind*>(Source); other && other != this)
            FGeometry = other->FGeometry;
    }
    bool GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) override
    {
        return FGeometry.GetBounds(MinX, MinY, MaxX, MaxY);
    }
    using TCaHoopSteelShape::HitTest;
    bool HitTest(double X, double Y) override { return HitGeometry(FGeometry, X, Y); }
    bool IsInsideWindow(double X1, double Y1, double X2, double Y2) override
    {
        return GeometryInside(FGeometry, X1, Y1, X2, Y2);
    }
    const THoopGeometry& GetGeometry() const { return FGeometry; }

protected:
    TData* KindData() const { return ExtendDataAs<TData>(); }

    THoopGeometry FGeometry;
};
} // namespace kvld

class TCaHoopSteelList : public TCaCustomSteelShapeList {
    KVLD_CLASS(TCaHoopSteelList, TCaCustomSteelShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaHoopSteelList() = default;

    // Of all hoops, valid or not; 0 without hoops.
    double GetMaxDiameter() const;
    // The first valid hoop hit at the point; its selection inverted when Toggle.
    TCaCustomSteelDigitizerShape* HoopAt(bool Toggle, double X, double Y);

    std::string GetElementName() override { return ElementNameOr("HSL"); }
    int EndElement(std::string_view Name, int& Action) override;
};

namespace kvld {
// The text of a length in whole millimetres.
std::string WholeText(double Value);
} // namespace kvld
