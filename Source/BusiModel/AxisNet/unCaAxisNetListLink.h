#pragma once
// A drawing sheet's view of the project's axis nets: whether the sheet shows
// them (HAN) and the image position of the model origin (the reference point).
// Every conversion between the sheet's image coordinates and model
// millimetres goes through the link, with the sheet's scales.
#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintAxisLinkIntf.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaAxisNetLocatorIntf.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaBluePrint;
class TCaAxisNetList;
class TCaAxisPoint;
class TCaBaseAxis;
class TCaSnapLinesList;
class ICaAxisNetCanvas;
namespace kvld {
struct TViewTransform;
}

class TCaAxisNetListLink : public TCaBaseItemNotify,
                           public ICaAxisNetListIntf,
                           public ICaBluePrintAxisLink,
                           public ICaShapeAxisNetLocator {
    KVLD_CLASS(TCaAxisNetListLink, TCaBaseItemNotify)

public:
    TCaAxisNetListLink();
    ~TCaAxisNetListLink() override;

    // The project's list when HAN is set and the root is a project; else nullptr.
    TCaAxisNetList* GetAxisNetList() const;
    bool GetHasAxisNet() const { return FHAN; }
    bool IsLinkActive() override { return FHAN; }
    void SetHasAxisNet(bool Value) { FHAN = Value; }
    void SetLocked(bool Value) { FLK = Value; }
    void SetVisible(bool Value) { FVisible = Value; }
    // Back to a sheet without axis nets.
    void ResetLink();
    // Only from another link.
    void Assign(TObject* Source) override;
    // A view's copy of a sheet's link reads through the sheet without an ID
    // in the project's registry, so that its end walks no owner.
    void AttachForReading(TObject* Sheet) { RecordOwner(Sheet); }

    TCaAxisPoint* GetDipPoint() const;
    void SetRefPoint(double X, double Y) override;
    double GetRefX() const { return FRefPoint.GetX(); }
    double GetRefY() const { return FRefPoint.GetY(); }
    // Nothing without HAN.
    void MoveOriginBy(double DX, double DY);

    // model = (image - reference point) x scale; outputs untouched without a sheet.
    void ImageToModel(double& MX, double& MY, double X, double Y);
    void ImageToModelOffset(double& DX, double& DY, double X, double Y);
    void ModelToImageOffset(double& X, double& Y, double DX, double DY);
    // 0 without a sheet.
    double ImageToModelX(double X);
    double ImageToModelY(double Y);
    double ModelToImageX(double MX);
    double ModelToImageY(double MY);

    // ICaAxisNetListIntf
    void MoveBaseNetBy(TCaBaseAxisNet* Net, double DX, double DY) override;
    TCaBaseAxisNet* SyncBaseNet(TCaBaseAxisNet* Item) override;
    void GetRefPoint(double& X, double& Y) override;
    // HAN set and the project holds at least one axis net.
    bool HasLinkedAxisNet() override;
    // Every axis of every net shown, from its begin to its end point.
    void AddAxisSnapLines(TCaSnapLinesList& Lines) override;
    bool FindNearestAxisPoint(double& X, double& Y, std::string& NetClass, double& Angle, double PX,
                              double PY) override
    {
        return FindNearestIntersectionPoint(X, Y, NetClass, Angle, PX, PY) != nullptr;
    }
    double GetScaleX() override;
    double GetScaleY() override;
    // A link never holds its nets still, whatever LK says.
    bool GetLocked() override { return false; }
    bool GetVisible() override { return FVisible; }
    void GetViewPolygon(TArrayGPointF&) override {}
    // image = model / scale + reference point; outputs untouched without a sheet.
    void ModelToImage(double& X, double& Y, double MX, double MY) override;
    bool GetUseGlobalDrawSetting() override { return false; }
    std::vector<TCaBaseAxisNet*> GetAxisNets() override;

    // The nearest intersection of all nets, by distance rounded to whole
    // units; the class text of its net: "TCaHeteroAxisNet", "TCaOrthoAxisNet"
    // or "TCaArcAxisNet". nullptr when there is none.
    TCaAxisPoint* FindNearestIntersectionPoint(double& X, double& Y, std::string& NetClass, double& Angle, double PX,
                                               double PY) const;

    // Snapping a picked model point to the nearest intersection within Dist
    // (image units, given and answered); of equal distances the later wins.
    bool FindNearIntersection(double& Dist, double& X, double& Y, std::string& SnapKind, double PX, double PY);
    // Appends to Points (emptied first, owned by the caller) a copy of every
    // crossing of two axes inside the corners' rectangle, bounds included;
    // converted to image coordinates when ToImage.
    void CollectIntersectionsInRect(const GPointF& Corner1, const GPointF& Corner2, bool ToImage,
                                    std::vector<std::unique_ptr<TCaAxisPoint>>& Points);
    // The first axis any net finds at the point, without selecting it.
    TCaBaseAxis* FindAxisAt(double X, double Y, double Scale) const;
    TCaBaseAxis* FindLeftRightAxisOfNearestNet(const GLineSeg& Segment) const;
    TCaBaseAxis* FindDownUpAxisOfNearestNet(const GLineSeg& Segment) const;
    // The list's drawing with the owning sheet; nothing without a sheet, a
    // list or while the link is hidden.
    void DrawOnBitmap(ICaAxisNetCanvas& Canvas, bool Compact, const TArrayGPointF& ViewPolygon, bool ShowInsertPoint,
                      bool DrawBasePoint, bool UseGlobalDrawSetting, const kvld::TViewTransform& View);
    // The net of a line-area shape: the first that holds the band of its first
    // to last point, else the first it touches, else the nearest; nullptr for
    // another graphic or without a list.
    TCaBaseAxisNet* FindAxisNetOfLineArea(TObject* Shape) const;
    // ICaShapeAxisNetLocator: the net of a line-area shape with the net's
    // insertion point, rotation and class name; nullptr for other shapes.
    TObject* FindAxisNetAt(TCaDigitizerShape& Shape, GPointF& Point, double& Angle, std::string& ClassName) override;
    // The segments of every axis of every net (left, down, right, up lists),
    // gathered on first use and kept until RebuildSnapLines.
    TCaSnapLinesList* GetSnapLines();
    void RebuildSnapLines() override;
    TObject* FindAxisNetForLine(TObject* Shape) override;
    // The foot of the perpendicular from PrevPoint onto the nearest axis line
    // within MaxDist that crosses the cursor segment at 90 degrees within the
    // drawing setting's window; false without PrevPoint.
    bool FindPerpendicularSnap(double& MaxDist, double& X, double& Y, std::string& SnapKind, double PX, double PY,
                               const GPointF* PrevPoint);
    // Selects the link, and with a list the list and every net.
    void SelectAll();
    void UnselectAll() {}

    // The link keeps its ID and takes no place in the ID-path registry.
    void RegisterIDPath() override {}
    void UnregisterIDPath() override {}

    std::string GetElementName() override { return "AxisNetListLink"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    ICaBluePrint* Sheet() const;

    TCaDigitizerPoint FRefPoint;
    kvld::TReadCache<TCaSnapLinesList> FSnapLines;
    bool FLK = false;
    bool FVisible = true;
    bool FHAN = false;
};
