#include "BusiModel/Project/kvldProjectExamSource.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaGradeContent.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

namespace kvld {

class TProjectExamSource::TSummarySource final : public IExamSummary {
public:
    explicit TSummarySource(TCaFartherCompSummary& Summary) : FSummary(Summary) {}
    std::string GetDisplayName() const override { return FSummary.GetDisplayName(); }
    std::string GetKindName() const override { return FSummary.GetCompSubClass(); }
    double GetQuantity(std::string_view Name) const override { return FSummary.GetCondQtyValue(Name); }

private:
    TCaFartherCompSummary& FSummary;
};

TProjectExamSource::TProjectExamSource(TCaProject& Project) : FProject(Project) {}

TProjectExamSource::~TProjectExamSource() = default;

std::string TProjectExamSource::GetName() const { return FProject.GetName(); }

double TProjectExamSource::GetDesignElevation() const { return FProject.Options().DesignElevation; }

double TProjectExamSource::GetNaturalElevation() const { return FProject.Options().NaturalElevation; }

double TProjectExamSource::GetEavesHeight() const { return FProject.Options().EavesHeight; }

double TProjectExamSource::GetBaseTopElevation() const { return FProject.Options().BaseTopElevation; }

int TProjectExamSource::GetInterFloorCount() const
{
    return FProject.GetCompTypeList().GetInterFloorList().GetCount();
}

std::vector<TExamFloor> TProjectExamSource::GetFloors() const
{
    std::vector<TExamFloor> floors;
    const TCaFloorList& list = FProject.GetCompTypeList().GetFloorList();
    for (int i = 0; i < list.GetCount(); ++i) {
        const TCaBaseFloor* floor = list.FloorAt(i);
        if (!floor)
            continue;
        TExamFloor& entry = floors.emplace_back();
        entry.FName = floor->GetName();
        entry.FHeight = floor->GetHeight();
        TStringList numbers;
        if (TryExpandFloorRange(floor->GetFloorNo(), numbers))
            for (int n = 0; n < numbers.Count(); ++n)
                entry.FFloorNumbers.push_back(numbers.Get(n));
    }
    return floors;
}

int TProjectExamSource::GetWorkAreaCount() const
{
    const TCaBluePrintList* sheets = FProject.GetBluePrintList();
    return sheets ? CountSkewedWorkAreas(*sheets) : 0;
}

std::vector<TExamAxisNet> TProjectExamSource::GetAxisNets() const
{
    std::vector<TExamAxisNet> nets;
    const TCaAxisNetList* list = FProject.GetAxisNetList();
    if (!list)
        return nets;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseAxisNet* net = list->EntryAt(i);
        if (!net)
            continue;
        TExamAxisNet& entry = nets.emplace_back();
        entry.FRotateAngle = net->GetRotateAngle();
        for (int side = easDown; side <= easRight; ++side) {
            const TCaAxisList& axes = *net->GetAxisList(side);
            // The walk stops at a missing axis.
            for (int a = 0; const TCaBaseAxis* axis = axes.AxisAt(a); ++a)
                entry.FIntervals[static_cast<std::size_t>(side)].push_back(axis->GetAxisInterVal());
        }
    }
    return nets;
}

std::vector<TExamComponent> TProjectExamSource::GetSummaryComponents() const
{
    std::vector<TExamComponent> components;
    const TCaCompSummaryList* list = FProject.GetCompSummaryList();
    if (!list)
        return components;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaCompSummary* summary = list->EntryAt(i);
        if (!summary)
            continue;
        for (int c = 0; c < summary->CountRelatedComps(); ++c)
            if (TCaBaseComponent* component = summary->GetRelatedComp(c))
                components.push_back({component->GetFloorName(), component->GetCompSubClass()});
    }
    return components;
}

std::vector<const IExamSummary*> TProjectExamSource::GetSecondarySummaries() const
{
    FSummaries.clear();
    std::vector<const IExamSummary*> summaries;
    const TCaFartherCompSummaryList* list = FProject.GetFarCompSummaryList();
    if (!list)
        return summaries;
    for (int i = 0; i < list->GetCount(); ++i)
        if (TCaFartherCompSummary* summary = list->EntryAt(i)) {
            FSummaries.push_back(std::make_unique<TSummarySource>(*summary));
            summaries.push_back(FSummaries.back().get());
        }
    return summaries;
}

} // namespace kvld

int BuildGradeContent(TCaLoadOrSavePrjResultData* Data, bool WriteNDC, bool Template, TCaProject& Project,
                      const TCaLoadOrSavePrjResultData* Grading)
{
    const kvld::TProjectExamSource source(Project);
    return BuildGradeContent(Data, WriteNDC, Template, source, Grading);
}

int BuildGradeContent(TCaLoadOrSavePrjResultData* Data, bool WriteNDC, bool Template,
                      const TCaLoadOrSavePrjResultData* Grading)
{
    const kvld::TAppContext* context = kvld::AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    if (!Data || !document)
        return 0;
    return BuildGradeContent(Data, WriteNDC, Template, *document->GetProject(), Grading);
}
