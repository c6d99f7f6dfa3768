#pragma once
// "梁合并": two placed girders on one line that touch or overlap become one.
// The first girder picked survives: its line is extended over the second, whose
// spans, supports, in-situ labels and span sections it takes over; the second
// girder's shape is removed. Each execution is one undo transaction of the
// starter.
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaFloorMultiPolygonItem;
class TCaPrjCompSpan;

class TCaMergeGirdersCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaMergeGirdersCommand, TCaBaseDisposeCommand)

public:
    bool DoStart() override;
    bool DoFinish() override;
    bool DoReset() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The merge; true only when it was carried out.
    bool DoExecute() override;

    TCaDigitizerShape* GetFirstGirder() const { return FFirst; }
    TCaDigitizerShape* GetSecondGirder() const { return FSecond; }
    // The reason of the last failed merge; empty when none.
    const std::string& GetErrorText() const { return FError; }
    // The second girder's checks against the first, each refusal shown.
    bool ValidateSecond(TCaDigitizerShape& Shape);
    // The offset a span copied from Source takes on the first girder's line.
    double CopiedSpanOffset(TCaPrjCompSpan& Source) const;

private:
    // The girder under the model point this stage may take; nullptr with the
    // refusal shown (or silently).
    TCaDigitizerShape* TakeShapeAt(const GPointF& Point);
    void SetStageGirder(TCaDigitizerShape*& Field, TCaDigitizerShape* Shape);
    void ClearGirders();
    void RefreshView();
    GPointF Foot(const GPointF& Point) const;
    // The spans and supports of Source's item carried into Target's; Sources
    // gets one entry per resulting span ("-1" for the first girder's own).
    void MergeSpans(TCaFloorMultiPolygonItem& Target, TCaFloorMultiPolygonItem& Source,
                    std::vector<std::string>& Sources);
    void MergeLabels(TCaFloorMultiPolygonItem& Target, TCaFloorMultiPolygonItem& Source, TCaBluePrintComponent& First,
                     TCaBluePrintComponent& Second);
    // Each span carried over gets a sub-component of the first girder's floor
    // instance with the parameters of its source span's sub-component, as
    // does each span of the first girder that has none.
    void MergeSpanComponents(TCaFloorMultiPolygonItem& Target, TCaFloorMultiPolygonItem& Source,
                             TCaBluePrintComponent& First, const std::vector<std::string>& Sources);
    void MergeSpanSections(TCaBluePrintComponent& First, TCaBluePrintComponent& Second,
                           const std::vector<std::string>& Sources);

    TCaDigitizerShape* FFirst = nullptr;
    TCaDigitizerShape* FSecond = nullptr;
    std::vector<std::string> FSubClasses;
    std::string FError;
    kvld::TRightPress FRight;
    // While merging: the first girder's line and whether it comes first.
    GLineSeg FLine;
    bool FFirstFirst = true;
};
