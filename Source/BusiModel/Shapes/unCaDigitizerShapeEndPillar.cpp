// An end pillar drawn as an area takes its extra areas from its parameterized
// section each time the section is placed again.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

void TCaDigitizerShape::RebuildEndPillarAreas()
{
    if (GetCompSubClass() != "端柱" || !IsAreaGraphic())
        return;
    ICaShapeParamSection* section = GetParamSection();
    if (!section)
        return;
    PlaceSection(*section);
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetShapeData());
    TCaDigitizerExtendAreaList* areas = data ? data->GetExtendAreaList() : nullptr;
    if (!areas)
        return;
    areas->Clear();
    TArrayGPointF points;
    const int count = section->GetSectionExtendAreaCount();
    for (int i = 0; i < count; ++i) {
        double el = 0;
        if (!section->GetSectionExtendArea(i, points, el) || points.size() <= 2)
            continue;
        // The list keeps a copy; the working outline stays off the undo pages.
        std::unique_ptr<TCaPointList> outline = kvld::MakeUnrecorded<TCaPointList>();
        for (const GPointF& point : points)
            outline->AddXY(nullptr, point.X, point.Y);
        areas->AddExtendArea(outline.get(), el);
    }
}
