#pragma once
// The fill-up point calculators move the first and last fill-up points of a
// wall or beam from the centre-line intersection with the member it meets to
// that member's faces, and flag every moved point as filled so that it moves
// once. A calculator runs once for one placed shape and is freed.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string_view>
#include <vector>

class TCaBaseFillUpPointCalc : public TObject {
    KVLD_CLASS(TCaBaseFillUpPointCalc, TObject)

public:
    TCaBaseFillUpPointCalc() = default;

    virtual bool CanCalculate(TObject* /*Shape*/) { return false; }
    // The pair Shape, Neighbour.
    virtual void Calculate(TObject* /*Sheet*/) {}
    virtual void CollectNeighbours(TObject* /*Shape*/, std::vector<TObject*>& List) { List.clear(); }
    // 1 when the object is no placed shape, there is no sheet or the shape is
    // not of the calculator's kind; else every neighbour is handled once: 0.
    int Execute(TObject* Object, TObject* Sheet);

    static void MakeSegment(GLineSeg& Segment, double X1, double Y1, double X2, double Y2)
    {
        Segment = {{X1, Y1}, {X2, Y2}};
    }

protected:
    TObject* FShape = nullptr;
    TObject* FNeighbour = nullptr;
};

// Walls: the higher-ranked wall of a pair (concrete over brick, outer over
// inner) runs through to the far face of the other, the lower-ranked one stops
// at the near face; equal ranks meet at the centre-line intersection.
class TCaWallFillUpPointCalc : public TCaBaseFillUpPointCalc {
    KVLD_CLASS(TCaWallFillUpPointCalc, TCaBaseFillUpPointCalc)

public:
    bool CanCalculate(TObject* Shape) override;
    void Calculate(TObject* Sheet) override;
    void CollectNeighbours(TObject* Shape, std::vector<TObject*>& List) override;

    // 砖墙 内墙 1, 外墙 2; 砼墙 内墙 3, 外墙 4; other kinds 0. A brick or
    // concrete wall without a position (the library's) ranks as an inner wall
    // of its kind: ranked 0, a brick and a concrete wall at a corner would both
    // stop at the centre lines and neither would hold the outer corner.
    static int WallRank(std::string_view SubClass, std::string_view Position);
};

// Beams: the end of the beam being calculated that meets another beam moves
// along its own path to the far face of the other; the other beam's ends move
// when it is calculated itself.
class TCaGirderFillUpPointCalc : public TCaBaseFillUpPointCalc {
    KVLD_CLASS(TCaGirderFillUpPointCalc, TCaBaseFillUpPointCalc)

public:
    bool CanCalculate(TObject* Shape) override;
    void Calculate(TObject* Sheet) override;
    void CollectNeighbours(TObject* Shape, std::vector<TObject*>& List) override;

private:
    // The lines of the two fill-up segments meet at Meeting, near an end of
    // the beam that may still move.
    bool MeetsNeighbour(double Reach, GPointF& Meeting);
    bool LoadPathEnds();
    void CollectFaceCrossings(const GPointF& Meeting);
    void MoveNearestEnd(const GPointF& Meeting, double Reach);

    std::vector<GPointF> FCandidates;
    GPointF FPathStart;
    GPointF FPathEnd;
};

class TCaFillUpPointCalcFactory : public TObject {
    KVLD_CLASS(TCaFillUpPointCalcFactory, TObject)

public:
    TCaFillUpPointCalcFactory();
    ~TCaFillUpPointCalcFactory() override;
    TCaFillUpPointCalcFactory(const TCaFillUpPointCalcFactory&) = delete;
    TCaFillUpPointCalcFactory& operator=(const TCaFillUpPointCalcFactory&) = delete;

    virtual void RegisterClass(const kvld::TClassInfo& CalcClass, std::string_view Key);
    virtual void UnregisterClass(std::string_view Key);
    const kvld::TClassInfo* FindClass(std::string_view Key) const;
    // The class under Key1, else under Key2 (category, then sub-class); nullptr.
    virtual std::unique_ptr<TCaBaseFillUpPointCalc> CreateCalc(std::string_view Key1, std::string_view Key2) const;

private:
    kvld::TCalcClassTable<TCaBaseFillUpPointCalc> FClasses;
};

// The single factory of the application context, made on first use with the
// wall calculator under "墙" and the beam calculator under the beam sub-classes.
TCaFillUpPointCalcFactory& GetFillUpPointCalcFactory();
