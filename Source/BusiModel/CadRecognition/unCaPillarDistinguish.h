#pragma once
// The pillar recognition engine: from picked samples (a name text, an outline
// polyline of four vertices, one side of an outline of four lines) it collects
// the like entities of the drawing, forms the pillar rectangles and pairs each
// with the nearest name text, measured from its centre or from the ends of
// short leader lines at it. Coordinates are drawing units; the pillar size is
// judged in model units.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <vector>

class TCaImageProxy;
namespace kvld {
class IRecognitionMediator;
}

// A pillar rectangle: its box and its angle in degrees.
struct TCaPillarRect {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    double Angle = 0;
};

class TCaPillarDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaPillarDistinguish, TCaCADDistinguishBase)

public:
    using TRectList = std::vector<std::unique_ptr<TCaPillarRect>>;
    static constexpr double kSampleReach = 600;
    static constexpr double kLeaderReach = 500;

    explicit TCaPillarDistinguish(TObject* Command);
    // Puts the mediator's interaction mode back to 0 while one is set.
    ~TCaPillarDistinguish() override;

    // The sheet picture's proxy and the drawing view's mediator, set by the
    // command; neither is owned.
    void SetImageProxy(TCaImageProxy* Proxy) { FImageProxy = Proxy; }
    TCaImageProxy* GetImageProxy() const { return FImageProxy; }
    void SetMediator(kvld::IRecognitionMediator* Mediator) { FMediator = Mediator; }
    kvld::IRecognitionMediator* GetMediator() const { return FMediator; }
    // The drawing of the proxy's picture: nothing when it is no CAD drawing;
    // an unloaded one is first loaded from the mediator's current sheet.
    const kvld::cad::TCadDocument* GetDrawingPicture();

    void SetMaxPillarLength(int Value) { FMaxPillarLength = Value; }
    void SetTextToCenterDistance(int Value) { FTextToCenterDistance = Value; }

    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override;
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;
    // The text or polyline of at least four vertices whose box grown by 1 holds
    // the point, the smallest winning; none when its centre is 600 or more away.
    std::optional<kvld::cad::TCadEntityHandle> FindSmallestBoxAt(double X, double Y) const;
    // A short line near the point that closes a four-line rectangle.
    std::optional<kvld::cad::TCadEntityHandle> FindRectangleLineNear(double X, double Y);
    bool PickOutlineLine(const kvld::cad::TCadEntityHandle& Line);
    bool IsRectangleLine(const kvld::cad::TCadEntityHandle& Line, const kvld::TCadEntityList& Lines) const;
    bool BuildLineRects();
    bool MatchPolylinePillars();
    bool MatchLineRectPillars();
    void Reset();

    static bool ListHasRect(const std::vector<TCaPillarRect*>& List, const TCaPillarRect& Rect);
    // The box of the points and the angle of the rectangle they outline.
    static void BoxOfPoints(const std::vector<GPointF>& Points, TCaPillarRect& Rect);
    static void MakeRectFromPoints(const std::vector<GPointF>& Points, TCaPillarRect& Rect);
    void MakeRectFromLines(const std::vector<kvld::cad::TCadEntityHandle>& Lines, TCaPillarRect& Rect) const;
    void MakeRectFromPolyline(const kvld::cad::TCadEntityHandle& Polyline, TCaPillarRect& Rect) const;
    // A direction in degrees (0 to 180) as a pillar's angle: above 90 it turns
    // to 180 - angle in whole degrees; 90 and 180 become 0.
    static double FoldRectAngle(double Angle);
    // The free ends of L1 and L2, which must both meet L0.
    static bool GetFarEnds(const GLineSeg& L0, const GLineSeg& L1, const GLineSeg& L2, GPointF& End1, GPointF& End2);
    // The end of a short leader nearest to the rectangle, appended to Points.
    bool IsLeaderOfRect(const kvld::cad::TCadEntity& Candidate, const TCaPillarRect& Rect, std::vector<GPointF>& Points) const;
    void CollectLeaderPoints(const TCaPillarRect& Rect, std::vector<GPointF>& Points) const;
    static double DistanceToPolygon(const TArrayGPointF& Polygon, const GPointF& Point);

    kvld::TCadEntityList& GetOutlinePolylines() { return FOutlinePolylines; }
    kvld::TCadEntityList& GetNameTexts() { return FNameTexts; }
    kvld::TCadEntityList& GetOutlineLines() { return FOutlineLines; }
    const TRectList& GetLineRects() const { return FLineRects; }
    const TRectList& GetPolylinePillars() const { return FPolylinePillars; }
    const std::vector<TCaPillarRect*>& GetMatchedLineRects() const { return FMatchedLineRects; }
    const std::vector<kvld::cad::TCadEntityHandle>& GetPolylineTexts() const { return FPolylineTexts; }
    const std::vector<kvld::cad::TCadEntityHandle>& GetLineRectTexts() const { return FLineRectTexts; }
    const kvld::TCadEntityList& GetUsedEntities() const { return FUsedEntities; }

private:
    // A name text as the matching sees it: its box centre, whether it is empty
    // and whether it reads as a number; taken once per matching run.
    struct TNameText {
        kvld::cad::TCadEntityHandle Handle;
        GPointF Centre;
        bool Empty = true;
        bool Number = false;
        bool Paired = false;
    };
    // The name texts with an index over their centres: each outline asks only
    // the texts near it, not all of them.
    struct TNameTexts {
        std::vector<TNameText> Texts;
        kvld::TReachIndex Near;
    };
    TNameTexts NameTextsForMatching() const;
    // The nearest text still to pair, from the leader points, and from the
    // centre: for an outline polyline without leaders, for a line rectangle
    // while no text is chosen (empty texts only for line rectangles).
    TNameText* NearestText(TNameTexts& Texts, const std::vector<GPointF>& Leaders, const GPointF& Centre,
                           bool LineRect) const;
    // The segments of the entities that may lead from a rectangle to a text
    // (short enough, visible, in the work area, not part of a pillar), in the
    // order CollectLeaderPoints visits them, with an index over their boxes.
    struct TLeaders {
        std::vector<GLineSeg> Segments;
        kvld::TReachIndex Near;
    };
    TLeaders LeaderCandidates() const;
    static bool LeaderSegment(const kvld::cad::TCadEntity& Candidate, GLineSeg& Segment);
    void LeaderPoints(const TCaPillarRect& Rect, const TLeaders& Candidates, std::vector<GPointF>& Points) const;
    bool LeaderEnd(const GLineSeg& Leader, const TCaPillarRect& Rect, std::vector<GPointF>& Points) const;
    GLineSeg LineOf(const kvld::cad::TCadEntityHandle& Line) const;

    TCaImageProxy* FImageProxy = nullptr;
    kvld::IRecognitionMediator* FMediator = nullptr;
    kvld::TCadEntityList FOutlinePolylines;
    kvld::TCadEntityList FNameTexts;
    kvld::TCadEntityList FOutlineLines;
    TRectList FLineRects;
    kvld::TCadEntityList FMatchedPolylines;
    TRectList FPolylinePillars;
    std::vector<TCaPillarRect*> FMatchedLineRects;
    std::vector<kvld::cad::TCadEntityHandle> FPolylineTexts;
    std::vector<kvld::cad::TCadEntityHandle> FLineRectTexts;
    int FTextToCenterDistance = 0;
    int FMaxPillarLength = 1500;
    kvld::TCadEntityList FUsedEntities;
};
