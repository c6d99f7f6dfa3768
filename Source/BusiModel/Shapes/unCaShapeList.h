#pragma once
// The owning list of shapes on a drawing sheet, and the base of the sheet's
// plan shape, note, assistant and region shape lists: besides the list
// operations, what a sheet does to all or to the selected shapes (drawing, hit
// tests, snapping, turning, mirroring). Only shapes are taken.
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Library/BaseItem/unListIntf.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaDrawingShape;
struct GPointF;

namespace kvld {
class TBitmap32;
struct TViewTransform;
struct TShapeSnapSettings;
} // namespace kvld

class TCaShapeList : public TCaBaseItemNotify, public IList {
    KVLD_CLASS(TCaShapeList, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaShapeList();
    ~TCaShapeList() override;

    // The first shape whose ID text is Text; nullptr.
    TCaDrawingShape* FindByIDText(std::string_view Text);
    // Every shape in list order; with Selected given, a selected shape is
    // collected there instead, for the caller to draw last.
    virtual void DrawAll(kvld::TBitmap32& Bitmap, std::vector<TCaDrawingShape*>* Selected, bool Plain,
                         const kvld::TViewTransform& View);
    // From the last shape to the first, the first visible one hit at a vertex
    // (Hit takes the hit kind) or anywhere.
    TCaDrawingShape* FindShapeAtVertex(double X, double Y, double Scale, std::uint8_t& Hit);
    TCaDrawingShape* FindShapeAt(double X, double Y, double Scale);
    // The shape a press at the point picks: FindShapeAt.
    virtual TCaDrawingShape* PickAt(double X, double Y, double Scale);
    // Every shape hit, visible or not, from the last to the first, but Except.
    virtual std::vector<TCaDrawingShape*> CollectShapesAt(TCaDrawingShape* Except, double X, double Y, double Scale);
    virtual void UnselectAll();
    // The selected shape nearest the end; nullptr.
    TCaDrawingShape* GetLastSelected();
    // SnapPoint on every visible shape in order; whether any snapped.
    bool SnapAll(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX, double CursorY,
                 const kvld::TShapeSnapSettings& Settings);
    // SnapToEdge on every visible shape in order; whether any snapped.
    bool SnapAllToEdge(double& Tolerance, double& X, double& Y, const GPointF* Reference, std::string& Kind,
                       double CursorX, double CursorY);
    virtual void RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY);
    void RotateAndOffsetSelected(double CX, double CY, double Angle, double DX, double DY);
    // Nothing about the centre (0, 0).
    void RotateSelectedAbout(float CX, float CY, double Angle);
    // The selected shapes; a zero offset moves nothing.
    virtual void MoveSelectedBy(double DX, double DY);
    virtual void MirrorSelectedAboutY(double V);
    virtual void MirrorSelectedAboutX(double V);
    virtual void MirrorAllAboutY(double V);
    virtual void MirrorAllAboutX(double V);

    // IList: only shapes (TCaBaseShape) are taken, Add answers -1 for others.
    int Add(TObject* Item) override;
    // Below 0 or above the count appends.
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    // Raise "TCaShapeList的子项必须是TCaBaseItem或其派生类!" for an object that is
    // no model item.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // From the last shape to the first.
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FItems.Get(Index); }
    // Takes a copy of the arrays and does nothing else.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    // Only from another shape list: the item fields, then a copy of every
    // shape, made by class name through the shape factory; shapes of a class
    // the factory does not know are not copied.
    void Assign(TObject* Source) override;

protected:
    // A member, so that it lives where the list lives: in the pages exactly
    // when the list is.
    TObjectList FItems{true};

private:
    template <class TAction> void ForEachShape(bool SelectedOnly, TAction Action) const;
};

// The memento of a shape list: the list's item state, and the per-shape
// mementos that the mementos of the sheet's lists put in it (owned).
class TCaShapeListMemento : public TCaBaseItemMemoTo, public kvld::TMementoChildren<TCaMemenTo> {
    KVLD_CLASS(TCaShapeListMemento, TCaBaseItemMemoTo)

public:
    TCaShapeListMemento() = default;

protected:
    // Only mementos are taken.
    TCaMemenTo* AdoptChild(TObject* Item) override { return dynamic_cast<TCaMemenTo*>(Item); }
};
