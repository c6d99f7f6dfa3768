#pragma once
// Negative slab bars laid along the edge of a picked slab nearest to the
// click; the second click tells on which side the left label lies.
#include "BusiModel/Commands/SlabSteel/unCaDisposeByLineCommand.h"

#include <vector>

class TCaDigitizerShape;

class TCaDisposeByBoardCommand : public TCaDisposeByLineCommand {
    KVLD_CLASS(TCaDisposeByBoardCommand, TCaDisposeByLineCommand)

public:
    TCaDisposeByBoardCommand();

    bool DoStart() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int, int, int, TCaImagePoint) override {}
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoFinish() override;

    // The slab ("筏板" of "基础工程" for a foundation definition, else a
    // "现浇板") at the model point, selected and kept; nullptr, with
    // "请不要重复选择构件！" for one picked already.
    TCaDigitizerShape* PickSlab(const GPointF& At);
    // The edge nearest to the point: (P0, Pk) first, then (Pi-1, Pi); the
    // first of equal distances.
    static GLineSeg NearestEdge(TCaDigitizerShape& Slab, const GPointF& At);
    // The slab's edges in that order.
    static std::vector<GLineSeg> Edges(TCaDigitizerShape& Slab);

    TCaDigitizerShape* GetSlab() const { return FSlab; }

protected:
    int PointsToPlace() const override { return 2; }
    void DropSlab();
    // The model point of a click: moved to a snap point within reach.
    virtual GPointF ClickedModel(TCaImagePoint& ImagePoint);
    // The slab picked at the point and its edge nearest to it.
    virtual TCaDigitizerShape* PickHost(const GPointF& At);
    virtual GLineSeg HostSegment(TCaDigitizerShape& Host, const GPointF& At);
    // A declined pick: the points and the picked slab are dropped.
    virtual void DropPick();

    std::vector<TCaDigitizerShape*> FPicked;
    TCaDigitizerShape* FSlab = nullptr;
};
