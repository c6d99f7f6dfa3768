#pragma once
// What beams and cast-in-place slabs record of each other: on a beam the slab
// thicknesses along its two faces ("板厚1", "板厚2") weighted by the length
// they cover, on a slab the plan area it shares with frame and other beams.
// The vertical deduction run makes a calculator, runs Execute over its list of
// beam or slab shapes once and frees it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <vector>

class TCaMultiPolygonList;
class TCaMultiPolygonThreeSegment;

class TCaBaseFillUpParamCalc : public TObject {
    KVLD_CLASS(TCaBaseFillUpParamCalc, TObject)

public:
    TCaBaseFillUpParamCalc() = default;

    // What a beam instance N of component M between slab B (its first face)
    // and slab A (its second) records: B's and A's thickness by Factor in
    // "板厚1"/"板厚2", "有梁板" on the slabs and the overlap Area (mm²) on the
    // slabs not yet vertically deducted (shared when two different slabs meet
    // the beam). Each slab may be missing.
    virtual void ApplySlabPair(TObject* SlabA, TObject* SlabB, TObject* BeamInstance, TObject* Beam, double Factor,
                               double Area);
    // The base does nothing; 0.
    virtual int Execute(const std::vector<TObject*>& /*Shapes*/) { return 0; }
    // A run over every component ("全部") computes the vertically deducted
    // ones again, which it has reset; by default they are left as they are.
    void SetRedoDeducted(bool Value) { FRedoDeducted = Value; }

    // "板厚1", "板厚2" := "0" and "梁板关系" := "单梁" on every floor instance of
    // the sheet component and their sub-components.
    static void ResetBeams(TObject* PrjComponent);
    // Both overlap areas := "0" and "梁板关系" := "无梁板" on every floor instance.
    static void ResetSlabs(TObject* PrjComponent);
    // "与框架梁重合部分面积" for frame and roof frame beams, "与非框架梁重合部分面积"
    // for other-than-frame beams, else empty.
    static std::string GetOverlapAreaParamName(TObject* Component);
    // Where the slab edge borders the face: the piece of the centre segment it
    // covers, ordered along the direction code.
    static bool GetOverlapOnSegment(const GLineSeg& Face, const GLineSeg& Edge, const GLineSeg& Centre,
                                    int Direction, GLineSeg& Piece);
    // The share of the centre segment the piece covers, ends within Width of
    // the segment's ends counting as reaching them; 0..1.
    static double GetOverlapRatio(GLineSeg Piece, const GLineSeg& Centre, double Width);

protected:
    // The polygons of the shape's floor item of that number; nullptr when none.
    static TCaMultiPolygonList* FloorPolygons(TObject* Shape, const std::string& FloorNo);
    // The instance of the shape's sheet component on that floor; nullptr.
    static TObject* FloorInstance(TObject* Shape, const std::string& FloorNo);
    // The shapes intersecting Shape whose component's sub-class passes.
    template <class TPass> static std::vector<TObject*> IntersectingShapes(TObject* Shape, TPass Pass);
    // The edges of the polygon's loops at least 0.1 long.
    static std::vector<GLineSeg> LongEdges(const TCaMultiPolygonList& Polygons, int Index);
    // Expr becomes the parameter's expression and is calculated (nothing
    // without the parameter).
    static void WriteParam(TObject* Component, std::string_view Name, std::string_view Expr);
    // For every slab polygon its first edge that borders the segment's first
    // face, or else its second: Found(piece of the centre, on the first face).
    template <class TFound>
    static void ForBorderingEdges(const TCaMultiPolygonList& Slabs, TCaMultiPolygonThreeSegment& Segment,
                                  TFound Found);
    // The sheet component of the shape, unless its vertical deduction is up
    // to date and not to be done again.
    TObject* PendingPrjComponent(TObject* Shape) const;
    bool IsLeftAsDeducted(TObject* PrjComponent) const;
    // The area (mm²) appended, rounded to 6 decimals in its units, to the
    // slab's overlap area named after the beam; nothing for a term of "0".
    static void AppendOverlapArea(TObject* Slab, TObject* Beam, double Area);

private:
    bool FRedoDeducted = false;
};

class TCaGirderFillUpParamCalc : public TCaBaseFillUpParamCalc {
    KVLD_CLASS(TCaGirderFillUpParamCalc, TCaBaseFillUpParamCalc)

public:
    int Execute(const std::vector<TObject*>& Shapes) override;
    // "梁板关系" := "非单梁" when a slab borders the beam, and the thicknesses
    // added to "板厚1"/"板厚2" of the polygon's sub-component (else the beam).
    static void ApplyBeamSlabThickness(TObject* Beam, TObject* Child, double S1, double S2);
};

class TCaBoardFillUpParamCalc : public TCaBaseFillUpParamCalc {
    KVLD_CLASS(TCaBoardFillUpParamCalc, TCaBaseFillUpParamCalc)

public:
    int Execute(const std::vector<TObject*>& Shapes) override;
    // "梁板关系" := "有梁板" and the area (mm²) appended to the overlap area
    // named after the beam.
    static void ApplySlabOverlapArea(TObject* Slab, TObject* Beam, double Area);
    // Another slab borders the beam along the segment.
    static bool OppositeSideHasSlab(int Direction, TObject* Beam, const GLineSeg& Segment, const GLineSeg& Centre);
};
