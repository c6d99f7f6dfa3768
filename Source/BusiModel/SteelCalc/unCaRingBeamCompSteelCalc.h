#pragma once
// The ring-beam calculator, base of the lintel and coping calculators. Its
// bars are straight runs along the drawn axis whose ends are found on the
// plan: the first top or bottom bar looks at what meets each end of the axis
// (another ring beam at a corner or running through, a pillar, a concrete
// wall, a beam), classifies the end and moves it to the right face or axis;
// the other bars copy its ends. The length formula then adds anchorage,
// bends or cover deductions by the end kind, the bar's place across the
// section and the project's node and calculation settings.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseRingBeamCompSteel;
class TCaComponent;
class TCaDigitizerShape;
class TCaPoint;

class TCaRingBeamCompSteelCalc : public TCaBaseGirderSteelCalc {
    KVLD_CLASS(TCaRingBeamCompSteelCalc, TCaBaseGirderSteelCalc)

public:
    using TShapes = std::vector<TCaDigitizerShape*>;

    TCaRingBeamCompSteelCalc() = default;

    // By the exact kind word: "面筋" and "底筋" their long-bar step,
    // "侧面纵筋" the side bars; a bar of code "L形放射箍筋" the radial hoops,
    // else "箍筋" the hoop step; other kinds stay (the bars the run adds are
    // complete when added).
    void CalcSteel() override;
    // The ends, then for "面筋" and "底筋" the length formula.
    void CalcTopSteel() override;
    void CalcBottomSteel() override { CalcTopSteel(); }
    // A hoop: the beam hoop formula, its length and weight, and the count
    // along the ring beam.
    void CalcHoopSteel() override;

    // Removes the shapes that do not count at a bar end: supports a ring
    // beam never takes, ring beams on the same host, and ring beams running
    // parallel to the bar.
    virtual void FilterEndShapes(TCaBaseRingBeamCompSteel* Bar, TShapes& Shapes);
    // Both end points, end kinds, offsets and supports of the current bar;
    // a bar other than the list's first top or bottom bar copies that one's.
    virtual void LocateBarEnds();
    // Collects the shapes met at one end and sets that end's kind.
    virtual void DetectEndJunction(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes);
    // Moves one end point according to its kind.
    virtual void PlaceBarEnd(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes);
    // The length formula of a top or bottom bar, then its picture number and
    // its length and weight.
    virtual void BuildLongBarFormula();

    // Side bars ("侧面纵筋"): the ends of the first top bar, the length
    // formula with the side-bar end pieces, picture, length and weight.
    void CalcSideBars();
    // The formula piece of one end of a side bar: anchored at no support, a
    // ring beam or a construct pillar; else bent when embedded parts are used.
    std::string GetSideBarEndPart(std::string_view SupportSubClass);
    // The formula piece of one end of a top or bottom bar.
    std::string GetEndPartFormula(int EndKind, std::string_view SupportSubClass);
    // Picture number of a long bar from its two end pieces, and the 180°
    // hooks of a plain bar.
    void SetLongBarPicture(std::string_view StartPiece, std::string_view EndPiece);
    // One connection bar of the current bar's count at an end that abuts a
    // concrete member: a reserved bar ("预留钢筋") or a planted bar ("采用植筋")
    // by the infill-wall setting, added to the list and evaluated; nothing
    // with embedded parts ("预留埋件") or another setting value.
    void AddEndConnectionBar();
    // The diagonal bars ("L形斜加筋", one item per group of the component's
    // steel parameter of that name) across the corner at the start or end of
    // the current bar; once per run, only at a corner end.
    void AddCornerDiagonalBars(bool AtStart);

    // A shape a ring beam never takes as a support: foundation works other
    // than foundation beams, brick walls and infill walls.
    static bool IsExcludedSupport(TCaDigitizerShape* Shape);
    // The rank of a shape in the order of shapes at a bar end (lower first).
    static int EndShapeRank(TCaDigitizerShape* Shape);
    // ---- Hoops ----
    // The texts a hoop count is built from.
    struct THoopCountTexts {
        std::string Zone;         // densified length beside a construct pillar; "0" for none
        std::string DenseSpacing; // spacing in the densified zone
        std::string Method;       // counting method
        std::string EdgeDistance; // first hoop from a stopping member
        std::string Cover;        // the component's cover
        std::string Spacing;      // the hoop's own spacing
    };
    // The hoops along the drawn ring beam, piece by piece; 0 without a
    // component, plan shape or top bar.
    virtual int GetRingBeamHoopCount(TCaBaseCompSteel* Hoop);
    // The count of one piece of the given length between two supports (nil
    // for none); 0 when the count text does not evaluate.
    int BuildHoopCountFormula(std::string_view Length, TCaDigitizerShape* StartSupport,
                              TCaDigitizerShape* EndSupport);
    // The count text of one piece whose ends meet shapes of these kinds.
    static std::string HoopCountText(const THoopCountTexts& Texts, std::string_view Length,
                                     std::string_view StartCategory, std::string_view StartSubClass,
                                     std::string_view EndCategory, std::string_view EndSubClass);
    // The construct pillar met at the point, else the last shape met that a
    // ring beam may take as a support; nullptr.
    static TCaDigitizerShape* FindHoopEndSupport(TCaDigitizerShape* PlanShape, const GPointF& Point);
    // Pillars, beams, concrete walls and foundation beams stop the hoops.
    static bool IsHoopStopSupport(std::string_view Category, std::string_view SubClass);
    // The shape's line width when its axis crosses the segment A-B; else 0.
    static double GetCrossRingBeamWidth(const GPointF& A, const GPointF& B, TCaDigitizerShape* Shape);

    // ---- Ties ----
    // A tie notation read: the spacing, the diameter as written and the
    // grade letters.
    struct TTieNotation {
        double Spacing = 0;
        std::string Diameter;
        std::string Grade;
    };
    // The tie notation T ("A6", "A6@200", "BF6@300"); without its own spacing
    // the spacing is that of the hoop notation H. False unless diameter and
    // spacing are numbers.
    static bool ParseTieNotation(std::string_view T, std::string_view H, TTieNotation& Tie);
    // The texts a tie count is built from.
    struct TTieCountTexts {
        std::string Method;       // counting method
        std::string EdgeDistance; // first tie from a stopping member
        double Cover = 0;         // the component's cover
    };
    // The ties along one piece of that length, whose ends meet supports or
    // not, at one tie every Mode spacings (before the rows are applied).
    static int PieceTieCount(const TTieCountTexts& Texts, double Length, bool StartSupported, bool EndSupported,
                             double Spacing, int Mode);
    // The ties of the current side bar's ring beam for Count side bars, one
    // every Mode spacings: the pieces' counts times the rows (Count div 2,
    // at least 1); 0 without a component or plan shape.
    virtual int GetRingBeamTieCount(int Count, int Mode, double Spacing);
    // The tie bar across the side bars ("拉筋", of the component's "拉筋"
    // notation, its spacing or else the hoops'), once per run, made by the
    // first side bar calculated; none without both notations.
    void CreateTieBars();
    // The tie's hook angle setting and the bar it is made as.
    virtual std::string TieHookAngle();
    virtual std::unique_ptr<TCaBaseRingBeamCompSteel> NewTieBar();
    // The tie settings of the kind and the component's cover.
    virtual TTieCountTexts TieCountTexts(TCaComponent* Component);
    // The sub-class of the first shape that counts at a piece end At (the
    // other end Other), empty for none; a crossing ring beam's width is added
    // to Deduction.
    virtual std::string TieEndSubClass(TCaDigitizerShape* PlanShape, const GPointF& At, const GPointF& Other,
                                       double& Deduction);
    // Shapes sorted by the end-shape order.
    static void SortEndShapes(TShapes& Shapes);
    // The tie length formula by hook angle, seismic state, the hook length
    // text and the diameter.
    static std::string TieFormula(std::string_view Angle, bool Seismic, std::string_view HookLength, double Diameter);
    // "8102" for "90°", "8103" for "135°", "8104" for "180°", else "8101".
    static std::string TiePicture(std::string_view Angle);

    // L-shaped radial hoops: calculated only when the first top bar has a
    // corner end free of pillars, frame beams and concrete walls.
    void CalcRadialHoops();
    // Nothing met at the point is a pillar, a beam of those kinds or a
    // concrete wall.
    static bool IsFreeCorner(TCaDigitizerShape* PlanShape, double Scale, const GPointF& Point);

    // A piece that anchors or bends the bar ("lae", "锚固" or "弯折").
    static bool IsAnchoredPiece(std::string_view Piece);
    // A plain bar's picture: "0004" → "0102", "1006" → "1212", otherwise the
    // second digit raised by two.
    static std::string PlainBarPicture(std::string_view PicNum);
    // "2002" anchored at both ends, "1001" at the start, "1006" at the end,
    // else "0001".
    static std::string LongBarPicture(std::string_view StartPiece, std::string_view EndPiece);

protected:
    // The current bar as a ring-beam bar; nullptr for another.
    TCaBaseRingBeamCompSteel* CurRingBar() const;
    // The first bar of the current bar's list that is a ring-beam bar of one
    // of the kinds; nullptr when none.
    TCaBaseRingBeamCompSteel* FindReferenceBar(std::initializer_list<std::string_view> Kinds) const;
    // "面筋" the top step, "底筋" the bottom step, "箍筋" the hoop step;
    // false for another kind.
    bool CalcLongOrHoopSteel(std::string_view Kind);
    // The bar's own ends: the drawn axis, each end detected and placed (the
    // current bar is the bar).
    void LocateOwnEnds(TCaBaseRingBeamCompSteel* Bar);
    // The shapes met at a point of the plan shape, with the hit scale of the
    // bar's own component (in a drawn model the plan shape belongs to the
    // sheet, whose component has no line width).
    static void CollectEndShapes(TCaComponent* Component, TCaDigitizerShape* PlanShape, double X, double Y,
                                 TShapes& Shapes);
    // Moves a point to the crossing of the bar's line with the outer loops of
    // the shape's polygons on the floor that lies nearest to Other; stays
    // without one.
    static void MoveToNearestFace(TCaDigitizerShape* Shape, std::string_view Floor, const GLineEquation& Line,
                                  const GPointF& Other, TCaPoint& Point);
    // The end moves onto the support: to the crossing of a line-like support
    // that crosses the bar (offset half its width), else to the support's
    // face nearest the other end.
    void PlaceAtSupport(bool AtStart, TCaDigitizerShape* PlanShape, TCaDigitizerShape* Support);
    // The two ends of each piece of the plan shape on the component's floor
    // (the first and last points of its middle loop), handed to Piece.
    static void ForEachPiece(TCaDigitizerShape* PlanShape, std::string_view Floor,
                             const std::function<void(const GPointF&, const GPointF&)>& Piece);
    // The construct pillar met at the point (hit scale 1), else the last
    // shape met that is not excluded; nullptr.
    static TCaDigitizerShape* FindHoopSupport(TCaDigitizerShape* PlanShape, const GPointF& Point,
                                              bool (*Excluded)(TCaDigitizerShape*));
    // "+[单筋!lae]", or "+[单筋!la]" on a non-seismic component.
    static std::string AnchorPiece(TCaBaseCompSteel* Bar);

private:
    // Set once the corner diagonal bars of the run are made.
    bool FCornerDiagonalsMade = false;
    // Set once the tie bar of the run is made.
    bool FTiesMade = false;
    // Read once per long-bar formula.
    std::string FAnchor;
    std::string FCornerNode;
    std::string FTNode;
    std::string FMiddleThrough;
    std::string FInfillEnd;
};

// The ring-beam and coping steel operation, the ring-beam steel data and the
// ring-beam calculator in their registries; idempotent.
void RegisterRingBeamSteelCalcClasses();
