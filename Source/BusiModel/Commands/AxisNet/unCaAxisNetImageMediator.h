#pragma once
// The mediator of the axis-net editor's view: it ties the view, its current
// command and the project's axis nets shown on one sheet together. Unlike the
// plan view's mediator it snaps always, and only to axis-net crossings; it
// reaches the project's list even while the sheet has no net yet (the user
// defines the first one here), by holding the link's has-axis-net flag for
// the duration of each call. It never edits nets itself, except for their
// selection.
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"

#include <memory>
#include <string>

class TCaPoint;

class TCaAxisNetImageMediator : public TCaBaseImageMediator {
public:
    TCaAxisNetImageMediator();
    ~TCaAxisNetImageMediator() override;

    // The list's current net; nullptr without a link.
    TCaBaseAxisNet* GetCurrentAxisNet() const override;
    void SetCurrentAxisNet(TCaBaseAxisNet* Net) override;
    // The link of the mediator's sheet (nullptr without one), kept as the
    // cached link.
    TCaAxisNetListLink* GetAxisNetListLink() const override;
    void SetAxisNetListLink(TCaAxisNetListLink* Link) override { FLink = Link; }
    // The project's list, attached to the link's sheet when it was attached
    // to another; nullptr without a sheet or a list.
    TCaAxisNetList* GetAxisNetList() const override;
    // The insertion point of the nets hit within 12 screen pixels (Scale the
    // zoom) is selected: 1; else it is unselected: 0.
    int SelectAxisNetAt(double X, double Y, double Scale, unsigned Shift) override;
    // The nearest crossing of all nets within 20 screen pixels of the model
    // point; the sheet's displayed snap point is left alone.
    bool SnapPoint(double& OutX, double& OutY, double X, double Y) override;
    void SetSnapPoint(const std::string& Kind, double X, double Y) override;
    void ClearSnapPoint() override;
    TCaBluePrint* GetBluePrint() const override { return FBluePrint; }
    bool HasHint() override;
    void GetHint(std::string& Hint) override;

    void SetBluePrint(TCaBluePrint* Sheet) { FBluePrint = Sheet; }
    // Selects every net whose outline lies inside the rectangle of the two
    // image corners (edges touching count as inside); the others keep their
    // selection. Always true.
    bool SelectNetsInRect(double X1, double Y1, double X2, double Y2);

    bool IsSnapped() const { return FSnapped; }
    const TCaPoint& GetSnappedPoint() const { return *FSnapPoint; }
    const std::string& GetSnapText() const { return FSnapText; }

private:
    std::unique_ptr<TCaPoint> FSnapPoint;
    std::string FSnapText;
    bool FSnapped = false;
    TCaBluePrint* FBluePrint = nullptr;
    mutable TCaAxisNetListLink* FLink = nullptr;
};
