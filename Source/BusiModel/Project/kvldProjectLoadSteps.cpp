#include "BusiModel/Project/kvldProjectLoadSteps.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"

namespace kvld {

void RelinkParasiticPoints(TCaProject& Project)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    for (int i = 0; sheets && i < sheets->GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
        for (int j = 0; shapes && j < shapes->GetCount(); ++j)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(j)))
                if (TCaParasiticPointList* hosted = shape->GetParasiticPointList())
                    hosted->ResolvePending();
    }
}

void PrepareCompSummaries(TCaProject& Project)
{
    TCaCompSummaryList* summaries = Project.GetCompSummaryList();
    for (int i = 0; summaries && i < summaries->GetCount(); ++i)
        if (auto* summary = dynamic_cast<TCaCompSummary*>(summaries->GetItem(i)))
            for (int j = 0; j < summary->CountRelatedComps(); ++j)
                summary->GetRelatedComp(j);
}

} // namespace kvld
