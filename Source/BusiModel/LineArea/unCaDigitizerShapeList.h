#pragma once
// The component shapes placed on one drawing sheet. Beside the shape list's
// operations it stores its shapes as "Shape" elements, draws slabs below lines
// and pillars above them, picks point-like shapes before lines and lines before
// areas, leaves the shapes of hosted components to their hosts in transforms,
// and snaps to the sheet's axis and intersection nodes.
#include "BusiModel/Geometry/unCaSheetSnapNodesIntf.h"
#include "BusiModel/LineArea/unCaCurrentComponentSetInfoIntf.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ICaBluePrint;
class TCaDigitizerShape;
class TCaSnapPointList;

class TCaDigitizerShapeList : public TCaShapeList {
    KVLD_CLASS(TCaDigitizerShapeList, TCaShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDigitizerShapeList() = default;

    // "<ShapeList ID NM>" (or the name the writer gives), one "Shape" child per
    // shape, the end tag also when a shape fails (the save is marked failed).
    int SaveToStream(kvld::TStream* Stream) override;
    std::string GetElementName() override;
    // The own element reads ID (NM is not read back); a "Shape" child becomes
    // a new plan shape of this list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Ends on "ShapeList" or "AssShapeList".
    int EndElement(std::string_view Name, int& Action) override;

    // Areas that are no pillars, then the other plan shapes, then pillar areas,
    // each group in list order; selected shapes go to Selected when given.
    void DrawAll(kvld::TBitmap32& Bitmap, std::vector<TCaDrawingShape*>* Selected, bool Plain,
                 const kvld::TViewTransform& View) override;
    // The shape a press at (X, Y) picks: point-like before line-like before
    // the rest; among equals the lowest one of the current definition's
    // sub-class, else the topmost.
    TCaDrawingShape* PickAt(double X, double Y, double Scale) override;
    // The line and segment shapes hit at the point, but Except, last first.
    std::vector<TCaDrawingShape*> CollectShapesAt(TCaDrawingShape* Except, double X, double Y, double Scale) override;
    // Every selected shape, last first, with its label, grip and edge.
    void UnselectAll() override;
    // The transforms leave the shapes of hosted components to their hosts.
    void RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY) override;
    void MoveSelectedBy(double DX, double DY) override;
    void MirrorSelectedAboutY(double V) override;
    void MirrorSelectedAboutX(double V) override;
    void MirrorAllAboutY(double V) override;
    void MirrorAllAboutX(double V) override;
    // From the first shape, each told before it goes; stops when a removal
    // brought the count back to where it started.
    void Clear() override;

    // Every shape moves; one of a hosted component only when it is added.
    void MoveAllBy(double DX, double DY);
    // A point shape leaves: the lines and segments drop the adjustment coded
    // with its ID.
    void RemovePointReferences(TObject* Shape);
    // The lines and segments holding an adjustment coded with the ID of that
    // point shape; none for any other shape.
    std::vector<TCaDigitizerShape*> PointReferrers(TObject* Shape);
    // The first owner up the chain that is a drawing sheet; nullptr.
    ICaBluePrint* FindOwnerBluePrint();
    // The nearest of the sheet's inter-axis nodes (intersection nodes) within
    // Tolerance of (X0, Y0), the later among equals; only with the settings'
    // switch on. Tolerance is scaled by the sheet and ends as the distance found.
    bool SnapToInterAxisNode(double& Tolerance, double& X, double& Y, std::string& Name, double X0, double Y0,
                             const kvld::TShapeSnapSettings& Settings);
    bool SnapToIntersectNode(double& Tolerance, double& X, double& Y, std::string& Name, double X0, double Y0,
                             const kvld::TShapeSnapSettings& Settings);

    TCaDigitizerShape* GetShape(int Index) const;

private:
    template <class TAction> void ForEachMovable(bool SelectedOnly, TAction Action);
    bool SnapToNodes(TCaSnapPointList* (ICaSheetSnapNodes::*Nodes)(), double& Tolerance, double& X, double& Y,
                     std::string& Name, double X0, double Y0);
};

// The shapes' state for undo and copy, one memento per plan shape.
class TCaDigitizerShapeListMemenTo : public TCaShapeListMemento {
    KVLD_CLASS(TCaDigitizerShapeListMemenTo, TCaShapeListMemento)

public:
    TCaDigitizerShapeListMemenTo() = default;

    // Only from a plan shape list: the item state and one memento per plan shape.
    void SaveState(TObject* Object) override;
    // The item state; the list is emptied and gets a new shape per memento.
    void RestoreState(TObject* Object) override;
    virtual std::unique_ptr<TCaMemenTo> CreateItemMemento();
    virtual TCaDigitizerShape* CreateItem();
};

namespace kvld {
// A plan shape's state kept as its element: restoring reads it into a shape.
class TDigitizerShapeSnapshot : public TCaMemenTo {
    KVLD_CLASS(TDigitizerShapeSnapshot, TCaMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    const std::string& GetText() const { return FText; }

private:
    std::string FText;
};
} // namespace kvld
