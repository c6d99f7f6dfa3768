#pragma once
// Negative slab bars laid along the span of a picked beam nearest to the
// click; the second click tells on which side the left label lies. Picks,
// placement, right click and finish are the slab-edge command's.
#include "BusiModel/Commands/SlabSteel/unCaDisposeByBoardCommand.h"

class TCaDisposeByGirderCommand : public TCaDisposeByBoardCommand {
    KVLD_CLASS(TCaDisposeByGirderCommand, TCaDisposeByBoardCommand)

public:
    void GetHint(std::string& Hint) override;
    void Paint(kvld::TBitmap32&, int, int, TCaImagePoint) override {}
    void DoPointAdded() override;

    // The first beam ("梁", or "基础梁" of "基础工程") among the shapes at
    // the model point, selected and kept (a slab drawn over it does not hide
    // it); nullptr, with "请不要重复选择构件！" for one picked already.
    TCaDigitizerShape* PickBeam(const GPointF& At);
    // The beam's span on the current floor nearest to the point, start to
    // end (the first of equal distances); without spans the segment from
    // the first vertex to the last.
    static GLineSeg NearestSpan(TCaDigitizerShape& Beam, const GPointF& At);
    // The beam's spans on the current floor, start to end; without spans
    // the segment from the first vertex to the last.
    static std::vector<GLineSeg> Spans(TCaDigitizerShape& Beam);

    TCaDigitizerShape* GetBeam() const { return FSlab; }

protected:
    // The click as it is, without snapping.
    GPointF ClickedModel(TCaImagePoint& ImagePoint) override;
    TCaDigitizerShape* PickHost(const GPointF& At) override { return PickBeam(At); }
    GLineSeg HostSegment(TCaDigitizerShape& Host, const GPointF& At) override { return NearestSpan(Host, At); }
    // The views told as well: the steel quantities follow the selection.
    void DropPick() override;

private:
    static void TellViews();
};
