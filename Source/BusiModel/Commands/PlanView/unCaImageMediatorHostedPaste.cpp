// Pasted and copied shapes checked on the plan: a hosted shape keeps the
// copy of its host or finds a host at the paste position, and a slab bar
// must land on a slab; what fails is listed in the clipboard's messages. A
// hosted shape copied after its host hangs on the host's copy at once.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/Commands/PlanView/kvldHostedPoints.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaShapePoint.h"

#include <string>
#include <typeinfo>
#include <vector>

// Decides whether a pasted or copied shape may stay where it lands and, when asked to move it,
// ties its hosted points to a host. CheckPastedShape first tries RelinkCopiedParasitic, which
// looks for a copy of the original's host, and then searches for a host at the shifted position.
// Steel lines go through OverlapsSlab instead. AttachToHostCopy does the relinking for a given
// source and copy. Both relinking routes end in AnchorOnHost, which works on the point found by
// FirstHostedPoint.
TCaBaseParasiticPoint* kvld::FirstHostedPoint(TCaDigitizerShape& Shape)
{
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i)))
            return hosted;
    return nullptr;
}

// Returns false with Hosted unmoved when the host has no points, is not hit, or has no segment at
// the position. A point host pulls Hosted onto its first point and becomes the single anchor;
// another host anchors it to the vertices of the segment found.
bool kvld::AnchorOnHost(TCaBaseParasiticPoint& Hosted, TCaDigitizerShape& Host, double Scale)
{
    TCaPointList* hostPoints = Host.GetPointList();
    if (!hostPoints || hostPoints->GetCount() == 0)
        return false;
    if (GraphicOf<TCaShapePoint>(&Host)) {
        if (Host.HitTest(Hosted.GetX(), Hosted.GetY(), Scale) == 0)
            return false;
        Hosted.SetXY(hostPoints->GetFirst()->GetX(), hostPoints->GetFirst()->GetY());
        return AnchorHostedPoint(Hosted, {hostPoints->GetFirst()});
    }
    GPointF at{Hosted.GetX(), Hosted.GetY()};
    // A negative index means no segment lies at the position; 0 is a valid first segment.
    const int segment = Host.GetSegmentIndexAt(at, Scale);
    if (segment < 0)
        return false;
    Hosted.SetXY(at.X, at.Y);
    return AnchorHostedPoint(Hosted, SegmentVertices(*hostPoints, segment));
}

// Needs the host's copy to be registered in Copies already, so the host has to be copied before
// the shapes that hang on it. With no host, no host copy or no hosted point, Copy is left as it
// is.
void kvld::AttachToHostCopy(TCaProject& Copies, TCaDigitizerShape& Source, TCaDigitizerShape& Copy, double Scale)
{
    TCaDigitizerShape* host = Source.GetHostShape();
    auto* hostCopy = host ? dynamic_cast<TCaDigitizerShape*>(Copies.FindCopiedObject(host)) : nullptr;
    if (TCaBaseParasiticPoint* hosted = hostCopy ? FirstHostedPoint(Copy) : nullptr)
        AnchorOnHost(*hosted, *hostCopy, Scale);
}

// Returns 1 when the original's host has a copy in the project, and 0 to send the caller on to the
// search by position. The answer rests on that copy alone; AnchorOnHost's result does not alter
// it.
int TCaImageMediator::RelinkCopiedParasitic(TCaDigitizerShape* Shape, bool Move)
{
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    TCaProject* project = GetProject();
    if (!component || !component->GetIsParasitic() || !project)
        return 0;
    auto* original = dynamic_cast<TCaDigitizerShape*>(project->FindOriginalObject(Shape));
    TCaDigitizerShape* host = original ? original->GetHostShape() : nullptr;
    auto* hostCopy = host ? dynamic_cast<TCaDigitizerShape*>(project->FindCopiedObject(host)) : nullptr;
    if (!hostCopy)
        return 0;
    // A check without Move stops here, before a point is touched.
    if (!Move)
        return 1;
    if (TCaBaseParasiticPoint* hosted = kvld::FirstHostedPoint(*Shape))
        kvld::AnchorOnHost(*hosted, *hostCopy, GetScale());
    return 1;
}

// Returns 1 to accept and 0 to refuse. With Move false no point is moved or anchored, yet a
// refusal still adds its message, so checking and then moving with the same clipboard can list a
// shape twice.
int TCaImageMediator::CheckPastedShape(TCaDigitizerShape* Shape, TCaClipBoard* Clipboard, double DX, double DY,
                                       bool Move)
{
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    // A shape without a component has no rule to fail and passes. The test must precede the lambda
    // below, which reads the component's name.
    if (!Shape || !component)
        return 1;
    const auto refuse = [&](const std::type_info& Message) {
        if (Clipboard)
            Clipboard->AddMessage(component->GetName(), Message);
        return 0;
    };
    if (component->GetIsParasitic()) {
        if (RelinkCopiedParasitic(Shape, Move))
            return 1;
        const bool pillar = component->GetCompSubClass() == "构造柱";
        std::vector<TCaPoint*> anchors;
        if (pillar) {
            TCaBaseParasiticPoint* hosted = Shape->GetParasiticPoint();
            // Without a hosted point the position is a dummy 0, 0; the test on hosted below
            // refuses before the search would use it.
            GPointF at{hosted ? hosted->GetX() + DX : 0, hosted ? hosted->GetY() + DY : 0};
            TCaDigitizerShape* host = nullptr;
            if (!hosted || !FindHostShape(Shape, at, host, anchors))
                return refuse(typeid(TParasiticCompMsg));
            if (!Move)
                return 1;
            hosted->SetXY(at.X, at.Y);
            host->AddParasiticPoint(hosted);
            // The hosted point is anchored first, then the shape's vertices get the same anchors,
            // so the outline depends on the same host points.
            kvld::AnchorHostedPoint(*hosted, anchors);
            kvld::AnchorHostedVertices(*Shape, anchors);
            // A pillar turns with the wall segment it now sits on.
            if (anchors.size() == 2)
                RotateShapeBy(Shape, -GetFoldedSegmentAngle(anchors[0]->GetX(), anchors[0]->GetY(),
                                                             anchors[1]->GetX(), anchors[1]->GetY()));
            return 1;
        }
        // The first vertex that finds a host hosts the whole shape (the host
        // takes its other hosted points along). The shape is reported once,
        // and only when none does, so the failures listed for other elements
        // of the paste stay.
        TCaPointList* points = Shape->GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i) {
            auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i));
            // A plain vertex ends the search with a refusal, even if a later vertex could have
            // found a host.
            if (!hosted)
                return refuse(typeid(TParasiticCompMsg));
            GPointF at{hosted->GetX() + DX, hosted->GetY() + DY};
            TCaDigitizerShape* host = nullptr;
            // A miss moves on to the next vertex. If vertex 0 misses and vertex 1 hits, vertex 1
            // is moved and anchored and vertex 2 is not looked at.
            if (!FindHostShape(Shape, at, host, anchors))
                continue;
            if (Move) {
                hosted->SetXY(at.X, at.Y);
                host->AddParasiticPoint(hosted);
                kvld::AnchorHostedPoint(*hosted, anchors);
            }
            return 1;
        }
        // Also reached when the shape has no point list or an empty one.
        return refuse(typeid(TParasiticCompMsg));
    }
    auto* steel = kvld::GraphicOf<TCaShapeSteelLine>(Shape);
    // Span steel lines are singled out by the cast and pass without a slab, as do shapes that are
    // not steel lines.
    if (!steel || dynamic_cast<TCaShapeSpanSteelLine*>(steel))
        return 1;
    const std::string subClass = component->GetCompSubClass();
    // These two kinds of bar are accepted by name; testing them first also spares the scan over
    // the sheet's shapes.
    if (subClass == "板负筋" || subClass == "筏板负筋" || OverlapsSlab(Shape))
        return 1;
    return refuse(typeid(TBoardSteelCompMsg));
}

bool TCaImageMediator::OverlapsSlab(TCaDigitizerShape* Shape)
{
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    // The slabs of the sheet the shape was pasted on, which need not be the
    // one shown.
    TCaBluePrint* sheet = GetShapeBluePrint(Shape);
    if (!sheet)
        sheet = GetBluePrint();
    if (!component || !sheet)
        return false;
    // Runs on a check without Move too, since that flag does not reach this method.
    Shape->RebuildPolygons();
    const std::string category = component->GetCompCategory();
    const std::vector<TCaDigitizerShape*> shapes = kvld::PlacedShapesOf(*sheet);
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        TCaDigitizerShape* slab = *it;
        TCaBluePrintComponent* slabComponent = GetSheetComponent(slab);
        if (slab == Shape || !slab->GetVisible() || !slabComponent)
            continue;
        const std::string slabKind = slabComponent->GetCompSubClass();
        // The bar's category selects the slab kind: "板" needs a "现浇板" and "基础工程" a "筏板". Another
        // category matches nothing, so the result is false.
        const bool fits = (category == "板" && slabKind == "现浇板") || (category == "基础工程" && slabKind == "筏板");
        if (fits && slab->OverlapsShape(Shape))
            return true;
    }
    return false;
}
