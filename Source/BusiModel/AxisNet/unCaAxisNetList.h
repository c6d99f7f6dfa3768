#pragma once
// The project's axis nets. The list owns its nets, keeps the base net (whose
// insertion point is the base point of all nets), the current net, a lock and
// a visibility flag, proposes names for new nets and answers the nets' and
// axis points' questions about scales and the reference point.
#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ICaAxisNetCanvas;
class ICaFrmObserver;
class ICaBluePrint;

class TCaAxisNetList : public TCaBaseItemNotify, public kvld::TEntryList<TCaBaseAxisNet>, public ICaAxisNetListIntf {
    KVLD_CLASS(TCaAxisNetList, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAxisNetList();
    ~TCaAxisNetList() override;

    // The first net added to an empty list while the project is idle (not
    // while loading) becomes the base net, its insertion point the base point.
    int Add(TObject* Net) override;
    void Delete(int Index) override;
    // Removing the base net makes the first remaining net the base net.
    int Remove(TObject* Net) override;
    void Clear() override;
    // A copy of every net of another list; the copy is locked.
    void Assign(TObject* Source) override;

    TCaBaseAxisNet* GetBaseAxisNet() const { return FBaseAxisNet; }
    void SetBaseAxisNet(TCaBaseAxisNet* Net) { FBaseAxisNet = Net; }
    double GetDipX() const { return FDipX; }
    double GetDipY() const { return FDipY; }
    // The base-point marker, placed at the base point.
    TCaAxisPoint& GetDipPoint();
    void SetDipPoint(double X, double Y);
    void SetDipPointValues(double X, double Y);
    void ResetDipPointFromFirst();
    // An offset in image units of the view sheet.
    void MoveDipPointBy(double DX, double DY);
    void SetBasePoint(double X, double Y);
    const TCaAxisPoint& GetLastInsertPoint() const { return FLastInsertPoint; }
    std::string GetBPIDPath() const { return FBPIDPath.str(); }

    TCaBaseAxisNet* GetCurrentAxisNet() const { return FCurrentAxisNet; }
    // Fires the changing event with the old net, tells the observers, and fires
    // the changed event with the new one, even when Net is already current.
    void SetCurrentAxisNet(TCaBaseAxisNet* Net);
    // The two events are kept beside the list, outside the undo pages, with
    // the observers: an undo never leaves them dangling.
    using TNetEvent = std::function<void(TCaBaseAxisNet*)>;
    void SetOnCurrentAxisNetChanging(TNetEvent Event);
    void SetOnCurrentAxisNetChanged(TNetEvent Event);

    // The observing forms, not owned: added once, told of a new current net
    // (all but the sender's observer).
    void AddObserver(ICaFrmObserver* Observer);
    void RemoveObserver(ICaFrmObserver* Observer);
    void RemoveAllObservers();
    int ObserverCount() const;
    void NotifyObservers(TObject* Sender);

    void SetLocked(bool Value);
    void SetVisible(bool Value) { FVisible = Value; }
    void SetUseGlobalDrawSetting(bool Value) { FUseGlobalDrawSetting = Value; }

    TCaBaseAxisNet* GetFirstSelected() const;
    int SelectedCount() const;
    void DeleteSelected();
    void UnselectAll();
    // Nothing while the list is locked.
    void MoveSelectedBy(double DX, double DY);
    TCaBaseAxisNet* FindNetByIntersection(double X, double Y) const;
    TCaBaseAxisNet* FindNearestNet(const TArrayGPointF& Outline) const;
    // The first net that contains (or touches) a 4-point outline.
    TCaBaseAxisNet* FindNetContaining(const TArrayGPointF& Outline) const;
    TCaBaseAxisNet* FindNetTouching(const TArrayGPointF& Outline) const;
    // The first axis of any net on which the segment lies, with its ID path.
    bool FindAxisOfSegment(const GLineSeg& Segment, std::string& IDPath) const;
    // Of the net nearest to the segment (assistant nets passed over), its
    // first proper left/right (or down/up) axis.
    TCaBaseAxis* FindLeftRightAxisOfNearestNet(const GLineSeg& Segment) const;
    TCaBaseAxis* FindDownUpAxisOfNearestNet(const GLineSeg& Segment) const;
    // A click on the plan: the selected nets are tried first; a hit net
    // becomes the current net and is selected.
    TCaBaseAxisNet* SelectAt(double X, double Y, double Scale);
    // The first axis hit in a net whose insertion point is not hit.
    TCaBaseAxis* SelectAxisAt(double X, double Y, double Scale);
    // Selects the base-point marker when (X, Y) lies within 12 pixels of it.
    bool HitDipPoint(double X, double Y, double Scale);
    int FindNetIndexByName(std::string_view Name) const;
    int FindOtherNetByName(const TCaBaseAxisNet* Net, std::string_view Name) const;
    int FindNetIndex(TCaBaseAxisNet* Net, std::string_view Name, double Angle) const;
    // Name, with "[1]" appended as often as a net already bears it.
    std::string UniqueName(std::string_view Name) const;
    // The name for a new net: after the last net that is no assistant net.
    std::string NewAxisNetName() const;
    void RelayoutAll();

    // Every net draws itself (nothing while invisible); with DrawBasePoint and
    // nets, the base-point cross. ViewPolygon becomes the view polygon shared
    // by all lists, its first four corners moved 15 pixels inwards; Sheet the
    // list's view sheet.
    void Draw(ICaAxisNetCanvas& Canvas, bool Compact, const TArrayGPointF& ViewPolygon, bool ShowInsertPoint,
              bool DrawBasePoint, ICaBluePrint* Sheet, bool UseGlobalDrawSetting, const kvld::TViewTransform& View);

    // The drawing sheet whose scales and reference point the nets use (the
    // sheet that last handed itself over); view state kept outside the undo
    // pages and forgotten with them, and answered only while the project's
    // sheet list holds it. nullptr without one. Nothing in the model names it,
    // so it is never left to a read cache, whose entries other reads displace.
    void SetViewSheet(TObject* Sheet) { FViewSheet = Sheet; }
    TObject* GetViewSheetObject() const { return FViewSheet.Get(); }
    ICaBluePrint* GetViewSheet() const;

    // ICaAxisNetListIntf. Without a view sheet the scales are 1 and the
    // reference point is left untouched.
    void MoveBaseNetBy(TCaBaseAxisNet* Net, double DX, double DY) override;
    TCaBaseAxisNet* SyncBaseNet(TCaBaseAxisNet* Item) override;
    // The reference point and scales are those of the view sheet.
    void GetRefPoint(double& X, double& Y) override;
    double GetScaleX() override;
    double GetScaleY() override;
    bool GetLocked() override { return FLK; }
    bool GetVisible() override { return FVisible; }
    void GetViewPolygon(TArrayGPointF& Points) override;
    void ModelToImage(double&, double&, double, double) override {}
    bool GetUseGlobalDrawSetting() override { return FUseGlobalDrawSetting; }
    std::vector<TCaBaseAxisNet*> GetAxisNets() override;

    std::string GetElementName() override { return "AxisNetList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The end of the list's element lays every net out and takes the base net
    // from the net with an intersection point at the base point.
    int EndElement(std::string_view Name, int& Action) override;
    // Same ID.
    bool Equals(TObject* Other) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    void FireCurrentAxisNetEvent(bool Changed, TCaBaseAxisNet* Net);
    void ForgetNet(const TObject* Net);
    void ResetWhenEmpty();
    void ReadOwnAttributes(const TCaSAXAttributes& Attributes);
    bool HitsNet(TCaBaseAxisNet* Net, double X, double Y, double Scale);
    TCaBaseAxisNet* NearestProperNet(const GLineSeg& Segment) const;

    kvld::TViewPointer<TObject> FViewSheet;
    TCaAxisPoint FBasePointMarker;
    TCaAxisPoint FLastInsertPoint;
    double FDipX = 0;
    double FDipY = 0;
    TCaBaseAxisNet* FBaseAxisNet = nullptr;
    // The net the definition window works on, set while it opens between
    // transactions: view state outside the undo pages, forgotten like the
    // selection whenever pages are written back.
    kvld::TViewPointer<TCaBaseAxisNet> FCurrentAxisNet;
    bool FLK = false;
    bool FVisible = true;
    // Set by every drawing, which runs between transactions: view state
    // outside the undo pages.
    kvld::TViewMark FUseGlobalDrawSetting;
    kvld::PageString FBPIDPath;
};
