#pragma once
// "单板布置": slab main bars ("板受力筋", "跨板受力筋" on a "现浇板"; "筏板主筋",
// "跨筏板主筋" on a "筏板") of the current definition laid over one slab picked
// on the plan. Each pick asks "询问" for the direction; the bar's outline is
// the slab's area and its range line runs across the slab along the axis
// net's depth (horizontal) or bay (vertical) axes through the picked point.
// Its subclasses pick a stressed-steel region or several slabs instead.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>

class ICaBoardSteelDialogs;
class TCaBaseAxis;
class TCaDigitizerShape;
class TCaComponentSet;
class TCaMultiPolygonList;
class TCaSysComponentSet;

class TCaDisposeSupportSteelBySingleBoardCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaDisposeSupportSteelBySingleBoardCommand, TCaBaseDrawShapeCommand)

public:
    TCaDisposeSupportSteelBySingleBoardCommand();
    ~TCaDisposeSupportSteelBySingleBoardCommand() override;

    // One bar of the current definition whose outline is the polygons' outer
    // loops and whose range line joins the first and the last crossing of the
    // line with their edges (sorted by X, then by descending Y), lengthened
    // by "左标注" and "右标注". False when the line crosses them fewer than twice.
    virtual bool PlaceInPolygons(const GLineEquation& Line, const TCaMultiPolygonList& Polygons);
    // PlaceInPolygons over the picked slab's area (its floor polygons; the
    // polygon of its vertices for a span kind).
    virtual bool PlaceAlongLine(const GLineEquation& Line);
    // The slab of the command's kind at the image point, selected; nullptr.
    virtual TCaDigitizerShape* PickSlabAt(int X, int Y, TCaImagePoint ImagePoint);
    // "询问" asked: true when the command may execute at once; any answer
    // but "是(&Y)" drops the pick.
    virtual bool AskDirection();

    void DoPointAdded() override;
    // The existing bars counted, then the bars placed in the chosen
    // direction; the slab, the picked points and the draw mode dropped
    // however it ends. True.
    bool DoExecute() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The first axis of the project's nets within 1.0 of the image point.
    TCaBaseAxis* PickAxisAt(TCaImagePoint ImagePoint);
    // The bars of the current kind already in the picked slab, by direction.
    void CountExistingBars();
    // Mode 0 or 1: the limit refused with its message (false), else the bar
    // laid along the net's axis through the first picked point; mode 2 the
    // two groups of "智能布置".
    bool PlaceByDirection();
    // A bar whose range line runs nearer the reference direction (degrees:
    // the depth axes of the slab's net) than across it.
    static bool IsHorizontalBar(TCaDigitizerShape& Bar, double ReferenceAngle = 0);
    static bool IsHorizontalAngle(double Angle, double ReferenceAngle);
    // The horizontal reference of bars in the picked slab: the direction of
    // the depth axis of the net nearest to the first picked point; 0.
    double ReferenceAngle();

    // ---- "XY方向" ----
    // The X and Y lines through the first picked point (the reference net's
    // axes, else the picked axis and its perpendicular), each group placed
    // while its direction is below the limit. False without either.
    bool PlaceXY();
    // The four layers of one direction, each on its own parallel line.
    void PlaceGroup(const GLineEquation& Line, bool X);
    // Entry of "智能布置" placed along the line in its definition, found or
    // made when none was chosen; nothing for an empty notation.
    void PlaceKind(int Entry, const GLineEquation& Line);
    TCaComponentSet* FindSetForKind(int Entry);
    // The floor's definition of the kind with the notation (and the layer
    // for non-span kinds), else one made from the library.
    TCaComponentSet* FindOrCreateBarSet(const std::string& Notation, const std::string& Layer, std::string SubClass);
    TCaComponentSet* CreateSetFromSystem(TCaSysComponentSet& System, const std::string& Notation,
                                         const std::string& Layer);
    static GLineEquation PerpendicularLine(const GLineEquation& Line);
    kvld::TBoardSteelXYChoice& GetXYChoice() { return FXY; }

    TCaDigitizerShape* GetSlab() const { return FSlab; }
    std::uint8_t GetMode() const { return FMode; }
    int GetHorizontalCount() const { return FHorzCount; }
    int GetVerticalCount() const { return FVertCount; }

protected:
    ICaBoardSteelDialogs* Dialogs() const;
    // The first shape of the kind among all shapes at the model point on the
    // sheets of the current sheet's floor (the bars laid over a slab cover
    // it), selected; nullptr.
    TCaDigitizerShape* PickShapeOfKind(const GPointF& At, const std::string& SubClass, const std::string& Category,
                                       double Tolerance);
    // The picked slab unselected and forgotten.
    void DropSlab();
    // The model point of the first picked point.
    GPointF FirstPickedPoint();
    static void ShowLimitMessage();
    // The bar along the depth (Horizontal) or bay axis of the net nearest to
    // At, moved through At (along X or Y without one); false without an
    // axis-net link.
    bool PlaceOneDirection(const GPointF& At, bool Horizontal);

    std::string FCategory = "板";
    std::string FSubClass = "现浇板";
    TCaDigitizerShape* FSlab = nullptr;
    std::uint8_t FMode = 0;
    TCaBaseAxis* FAxis = nullptr;
    bool FAsking = false;
    int FVertCount = 0;
    int FHorzCount = 0;
    // The answer of "智能布置" for the XY direction.
    kvld::TBoardSteelXYChoice FXY;
    // Kept for the subclasses: the stressed steel picked instead of a slab.
    TCaDigitizerShape* FSpareShape = nullptr;

    // The line through (X, Y) parallel to the axis, else through (X, Y) and
    // (X + DX, Y + DY).
    static GLineEquation LineThrough(const GPointF& At, TCaBaseAxis* Axis, double DX, double DY);
};
