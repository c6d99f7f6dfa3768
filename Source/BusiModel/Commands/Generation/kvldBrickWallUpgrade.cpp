#include "BusiModel/Commands/Generation/kvldBrickWallUpgrade.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Generation/unCaAutoGenConstructPillarCommand.h"
#include "BusiModel/Commands/Generation/unCaLintelDispositionCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldSetParamSync.h"
#include "BusiModel/Project/kvldUpgradeReport.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <exception>
#include <string>
#include <vector>

namespace kvld {

namespace {

constexpr const char* kConstructPillar = "构造柱";

// The walls let go of the pillar's hosted point before the pillar leaves, so
// that no host keeps a point of a shape that is gone.
void RemoveHostedPointsOf(TCaShapeList& Shapes, const TCaDigitizerShape* Pillar)
{
    for (int i = 0; i < Shapes.GetCount(); ++i) {
        auto* host = dynamic_cast<TCaDigitizerShape*>(Shapes.GetItem(i));
        if (!host || host == Pillar)
            continue;
        const std::vector<TCaBaseParasiticPoint*> points = host->GetParasiticPoints();
        for (auto point = points.rbegin(); point != points.rend(); ++point)
            if ((*point)->GetShape() == Pillar)
                host->RemoveMatchingParasiticPoint(*point);
    }
}

bool HoldsConstructPillars(TCaBluePrint& Sheet)
{
    TCaShapeList& shapes = *Sheet.GetShapeList();
    for (int i = 0; i < shapes.GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i));
            shape && shape->GetCompSubClass() == kConstructPillar)
            return true;
    return false;
}

// The user learns which sheets still hold the pillars of the older version,
// so that they can set a scale there and generate them again.
void TellSheetsKeptTheirPillars(TCaBluePrintList& Sheets)
{
    std::string names;
    for (int i = 0; i < Sheets.GetCount(); ++i)
        if (TCaBluePrint* sheet = Sheets.EntryAt(i); sheet && !sheet->IsScaleSet() && HoldsConstructPillars(*sheet))
            names += "\r\n" + sheet->GetName();
    if (!names.empty())
        ShowInformation("以下图纸没有设置比例尺，未重新生成构造柱：" + names);
}

void RemoveConstructPillars(TCaBluePrint& Sheet)
{
    TCaShapeList& shapes = *Sheet.GetShapeList();
    for (int i = shapes.GetCount() - 1; i >= 0; --i) {
        TObject* entry = shapes.GetItem(i);
        if (!entry) {
            shapes.Delete(i);
            continue;
        }
        auto* shape = dynamic_cast<TCaDigitizerShape*>(entry);
        if (!shape || shape->GetCompSubClass() != kConstructPillar)
            continue;
        RemoveHostedPointsOf(shapes, shape);
        Sheet.RemoveShape(shape);
    }
}

} // namespace

void UpgradeBrickWalls(TCaImageMediator& Mediator, TCaImageProxy* Proxy, const TCaComponentStore& Store)
{
    TCaProject* project = Mediator.GetProject();
    if (!project || !project->GetBluePrintList())
        return;
    {
        // The message comes after the progress form has gone.
        struct THidden {
            ~THidden() { Progress().HideProgressMessage(true); }
        } hidden;
        Progress().ShowProgressMessage("正在升级砖墙构件，请稍候...", 0, 100);
        const char* step = "删除构造柱";
        try {
            TCaLintelDispositionCommand lintels;
            TCaAutoGenConstructPillarCommand pillars;
            for (TCaBaseAutoDispositionCommand* command : {static_cast<TCaBaseAutoDispositionCommand*>(&lintels),
                                                           static_cast<TCaBaseAutoDispositionCommand*>(&pillars)}) {
                command->SetMediator(&Mediator);
                command->SetProxy(Proxy);
            }
            TCaBluePrintList& sheets = *project->GetBluePrintList();
            // New pillars are placed only where the sheet has a scale; a sheet
            // without one keeps its old pillars rather than losing them.
            for (int i = 0; i < sheets.GetCount(); ++i)
                if (TCaBluePrint* sheet = sheets.EntryAt(i); sheet && sheet->IsScaleSet())
                    RemoveConstructPillars(*sheet);
            step = "计算工程";
            project->Calculate();
            SyncBrickWallParams(*project, Store);
            step = "生成构造柱";
            Progress().ShowProgressMessage("正在升级砖墙构件（生成构造柱），请稍候...", 0, 100);
            pillars.GenerateForUpgrade();
            step = "生成过梁";
            Progress().ShowProgressMessage("正在升级砖墙构件（生成过梁），请稍候...", 0, 100);
            lintels.GenerateForUpgrade();
        } catch (const std::exception& Error) {
            ReportUpgradeFailure(std::string("砖墙升级：") + step, Error.what());
        }
    }
    TellSheetsKeptTheirPillars(*project->GetBluePrintList());
}

void UpgradeBrickWalls(TCaDocument& Document, const TCaComponentStore& Store)
{
    TCaProject* project = Document.GetProject();
    if (!project || !project->GetBluePrintList())
        return;
    const TCurrentDocumentScope current(Document);
    TCaImageMediator mediator;
    mediator.SetBluePrint(project->GetBluePrintList()->EntryAt(0));
    // The generation places by the walls, never by a view's scale: no proxy.
    UpgradeBrickWalls(mediator, nullptr, Store);
    mediator.SetCurrentCommand(nullptr);
}

} // namespace kvld
