#include "BusiModel/Commands/SlabSteel/unCaBoardSupporSteelDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaBoardSupportSteelDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldRecognisedSlabSteelSets.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelInfoFormIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/LineArea/unCaSteelLineRange.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <limits>

KVLD_DEFINE_CLASS(TCaBoardSupporSteelDistinguishCommand, TCaBoardCompSteelBaseCommand,
                  kvld::NewCommandObject<TCaBoardSupporSteelDistinguishCommand>, {})

namespace {

using TCommand = TCaBoardSupporSteelDistinguishCommand;

constexpr std::uint8_t kBarChanged = 6;
constexpr double kTouchTolerance = 1e-6;
// A span bar's end reaches out of its host slab by more than this and less
// than kSpanReachMax.
constexpr double kSpanReachMin = 50;
constexpr double kSpanReachMax = 1100;

const char* CategoryOf(std::uint8_t HookKind) { return HookKind == 1 ? "底筋" : "面筋"; }

double LabelLength(const std::string& Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) ? value : 0;
}

GPointF PointOf(const unCaMultiPolygon::TBoLoop& Loop, int Index) { return Loop[Index].ToGPointF(); }

// The outline's nearest distance to the point, closing edge included.
double DistanceToOutline(const TArrayGPointF& Outline, const GPointF& At)
{
    double nearest = std::numeric_limits<double>::max();
    const std::size_t n = Outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        GPointF foot;
        nearest = std::min(nearest, GetPointSegmentDistance(At, GLineSeg{Outline[k], Outline[(k + 1) % n]}, foot));
    }
    return nearest;
}

bool ReachesOutOf(const TArrayGPointF& Outline, const GPointF& End)
{
    if (Outline.size() < 3 || PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), End) == 0)
        return false;
    const double d = DistanceToOutline(Outline, End);
    return d > kSpanReachMin && d < kSpanReachMax;
}

// The line's crossings with every edge of the region, closing edges included.
TArrayGPointF CrossingsOf(const GLineEquation& Line, const TCaMultiPolygonList& Region)
{
    TArrayGPointF crossings;
    for (int i = 0; i < Region.GetCount(); ++i) {
        const unCaMultiPolygon::TBoLoop& loop = Region.GetPolygon(i)->GetOuterLoop();
        const int n = loop.Count();
        for (int k = 0; k < n; ++k) {
            GPointF at;
            if (GetLineSegmentIntersection(Line, GLineSeg{PointOf(loop, k), PointOf(loop, (k + 1) % n)}, at, 0.1, 0.1))
                crossings.push_back(at);
        }
    }
    return crossings;
}

bool IsPlacedSlab(TCaImageMediator& Mediator, TCaDigitizerShape& Shape)
{
    if (!dynamic_cast<TCaShapeArea*>(Shape.GetShapeGraphic()))
        return false;
    TCaBluePrintComponent* component = Mediator.GetComponentOfShape(&Shape);
    return component && (component->GetCompSubClass() == "板" || component->GetCompCategory() == "板");
}

void SetBendsFlat(TCaDigitizerShape& Shape)
{
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
    if (!placed)
        return;
    for (TCaComponent* floorComponent : placed->GetFloorComponents()) {
        auto* section = floorComponent
                            ? dynamic_cast<TCaListParameterizeShape*>(floorComponent->GetOwnParameterizeShape())
                            : nullptr;
        if (TCaCompSteelParamList* params = section ? section->GetSteelParamList() : nullptr) {
            params->SetParamExprByCode("左弯折", "0");
            params->SetParamExprByCode("右弯折", "0");
        }
    }
}

void SetOwnSteelText(TCaBasePrjComp& Component, std::string_view Code, std::string_view Value)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Component.GetOwnParameterizeShape());
    if (TCaCompSteelParamList* params = section ? section->GetSteelParamList() : nullptr)
        params->SetParamExprByCode(Code, Value);
}

} // namespace

TCommand::TCaBoardSupporSteelDistinguishCommand() : FEngine(std::make_unique<TCaBoardSupportSteelDistinguish>(this))
{
    FEngine->OnCheckCode = &TCommand::IsTableCode;
}

TCommand::~TCaBoardSupporSteelDistinguishCommand() = default;

TCaCADDistinguishBase* TCommand::GetEngine() { return FEngine.get(); }

bool TCommand::IsTableCode(std::string_view Text)
{
    std::string notation;
    return LookupCode(Text, notation);
}

void TCommand::LoadInfoRows()
{
    AddReservedRow(kSpanSubClass, "B12@200", "S");
    AddReservedRow("受力筋", "B12@200", "S");
    TCaBoardCompSteelBaseCommand::LoadInfoRows();
}

bool TCommand::DoStart()
{
    const bool started = TCaBoardCompSteelBaseCommand::DoStart();
    if (TCaCadImage* image = GetCadImage())
        FEngine->SetCadImage(image);
    FEngine->Clear();
    FSlabShapes.clear();
    return started;
}

bool TCommand::DoFinish()
{
    FEngine->Clear();
    FSlabShapes.clear();
    return TCaBoardCompSteelBaseCommand::DoFinish();
}

std::string TCommand::GetPickHint() { return GetPoints().GetCount() > 0 ? kHintMore : kHintFirst; }

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBoardCompSteelBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left || IsPickingValue() || GetState() == 3)
        return;
    IImageForm* view = GetImageForm();
    if (!HasSlabs()) {
        if (view)
            view->ShowInfo(kNoSlab);
        EndInView();
        return;
    }
    PickAtPress(Shift, X, Y, ImagePoint, kIncompleteTable);
}

void TCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetState() == 3)
        return;
    if (Button == TCaMouseButton::Right && !IsPickingValue()) {
        const TPickEndAnswer answer = AskAtPickEnd(FEngine->GetPickState(), {kNothingPicked, kNoLabelPicked, kGenerate});
        if (answer == TPickEndAnswer::Generate)
            Execute();
        if (answer != TPickEndAnswer::GoOnPicking)
            EndInView();
    } else if (Button == TCaMouseButton::Left) {
        AddReleasePoint(Shift, X, Y, ImagePoint);
    }
    TCaBoardCompSteelBaseCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
}

bool TCommand::PickBar(const TCaImagePoint& ImagePoint)
{
    return PickLayerSample(*FEngine, ImagePoint, kPickInWorkArea, kPickBarAndTexts);
}

bool TCommand::HasSlabs() const
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return false;
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(mediator->GetBluePrint()))
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*sheet))
            if (IsPlacedSlab(*mediator, *shape))
                return true;
    return false;
}

bool TCommand::CollectTouchedSlabs(const GLineSeg& Segment, bool Span)
{
    FSlabShapes.clear();
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return false;
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(mediator->GetBluePrint()))
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*sheet)) {
            TCaMultiPolygonList* polygons = IsPlacedSlab(*mediator, *shape) ? shape->GetMultiPolygonList() : nullptr;
            for (int i = 0; polygons && i < polygons->GetCount(); ++i) {
                const TArrayGPointF outline = polygons->GetPolygon(i)->GetOuterLoop().GetPointArray();
                if (!IsSegmentTouchPolygon(Segment, outline, kTouchTolerance))
                    continue;
                if (Span && !ReachesOutOf(outline, Segment.P0) && !ReachesOutOf(outline, Segment.P1))
                    continue;
                FSlabShapes.push_back(shape);
                break;
            }
        }
    return !FSlabShapes.empty();
}

bool TCommand::MergeTouchedSlabs(const GLineSeg& Segment, TCaMultiPolygonList& Region, bool Span)
{
    Region.Clear();
    if (!CollectTouchedSlabs(Segment, Span))
        return false;
    for (TCaDigitizerShape* slab : FSlabShapes)
        if (TCaMultiPolygonList* polygons = slab->GetMultiPolygonList()) {
            TCaMultiPolygonList copy;
            copy.Assign(polygons);
            Region.MoveFrom(copy);
        }
    return kvld::MergeRangePolygons(Region);
}

GLineSeg TCommand::ToModelSegment(const GLineSeg& Cad) const
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    GLineSeg model{};
    const auto toModel = [&](const GPointF& At, GPointF& Out) {
        double imageX = 0;
        double imageY = 0;
        if (sheet && CadPointToImage(At.X, At.Y, imageX, imageY))
            sheet->ImageToModel(imageX, imageY, Out.X, Out.Y);
    };
    toModel(Cad.P0, model.P0);
    toModel(Cad.P1, model.P1);
    return model;
}

GLineEquation TCommand::ModelLineOf(const GLineSeg& Cad) const
{
    const GLineSeg model = ToModelSegment(Cad);
    return GetLineEquation(model.P0, model.P1);
}

int TCommand::SlabRelation(const TCaMultiPolygonList& Cross, const TCaMultiPolygonList& Main)
{
    const TCaMultiPolygon* cross = Cross.GetPolygon(0);
    const TCaMultiPolygon* main = Main.GetPolygon(0);
    if (!cross || !main)
        return 0;
    try {
        const unCaMultiPolygon::TBoLoop& crossLoop = cross->GetOuterLoop();
        const unCaMultiPolygon::TBoLoop& mainLoop = main->GetOuterLoop();
        if (crossLoop.IsSameLoop(&mainLoop, kTouchTolerance))
            return 0;
        for (int i = 0; i < crossLoop.Count(); ++i)
            if (!mainLoop.ContainsPoint(crossLoop[i].X, crossLoop[i].Y))
                return 1;
        return -1;
    } catch (const std::exception&) {
        return 0;
    }
}

TCaComponentSet* TCommand::FindOrCreateSet(const char* SubClass, const char* ShapeClass, const std::string* Category,
                                           const std::string& Notation)
{
    if (TCaComponentSet* found = kvld::recognition::FindSlabSteelSet(GetMediator(), SubClass, Notation, Category))
        return found;
    return kvld::recognition::CreateSlabSteelSetOfKind(SubClass, ShapeClass);
}

TCaDigitizerShape* TCommand::StartShapeOver(TCaComponentSet& Set, const TCaMultiPolygonList& Region)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    std::string path;
    if (!sheet || !mediator->StartDrawComponentOfSet(path, &Set, sheet))
        return nullptr;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return nullptr;
    for (int i = 0; i < Region.GetCount(); ++i) {
        const unCaMultiPolygon::TBoLoop& loop = Region.GetPolygon(i)->GetOuterLoop();
        for (int k = 0; k < loop.Count(); ++k)
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), loop[k].X, loop[k].Y);
    }
    return shape;
}

bool TCommand::CreateBar(const GLineEquation& Line, const std::string& Notation, const TCaMultiPolygonList& Region,
                         const char* ShapeClass, const std::string& Category)
{
    const TArrayGPointF crossings = CrossingsOf(Line, Region);
    TCaComponentSet* set = FindOrCreateSet(kBarSubClass, ShapeClass, &Category, Notation);
    if (!set)
        return false;
    kvld::recognition::SetDefinitionSteelText(*set, "类别", Category);
    kvld::recognition::SetDefinitionSteelText(*set, "钢筋信息", Notation);
    kvld::recognition::SetDefinitionSteelText(*set, "左标注", "0");
    kvld::recognition::SetDefinitionSteelText(*set, "右标注", "0");
    TCaDigitizerShape* shape = StartShapeOver(*set, Region);
    if (!shape)
        return false;
    if (auto* line = dynamic_cast<TCaShapeSteelLine*>(shape->GetShapeGraphic()); line && line->GetBarPoints())
        for (const GPointF& at : crossings)
            shape->AddExtendPoint(nullptr, at.X, at.Y);
    GetMediator()->EndDrawMode(false);
    SetBendsFlat(*shape);
    shape->RebuildPolygons();
    SendManagerChangeNotify(shape, cdUpward, kBarChanged);
    return true;
}

bool TCommand::CreateSpanBar(const GLineEquation& Line, const std::string& Notation, const TCaMultiPolygonList& Region,
                             const char* ShapeClass, const std::string& RightLabel, const std::string& LeftLabel)
{
    TCaComponentSet* set = FindOrCreateSet(kSpanSubClass, ShapeClass, nullptr, Notation);
    if (!set)
        return false;
    kvld::recognition::SetDefinitionSteelText(*set, "钢筋信息", Notation);
    const double left = LabelLength(LeftLabel);
    const double right = LabelLength(RightLabel);
    TArrayGPointF crossings = CrossingsOf(Line, Region);
    if (crossings.size() <= 1)
        return false;
    TCaDigitizerShape* shape = StartShapeOver(*set, Region);
    if (!shape)
        return true;
    if (auto* placed = dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent())) {
        SetOwnSteelText(*placed, "左标注", LeftLabel);
        SetOwnSteelText(*placed, "右标注", RightLabel);
    }
    auto* line = dynamic_cast<TCaShapeSpanSteelLine*>(shape->GetShapeGraphic());
    if (line && line->GetBarPoints()) {
        std::stable_sort(crossings.begin(), crossings.end(), [](const GPointF& A, const GPointF& B) {
            return ComparePointsXAscYDesc(A.X, A.Y, B.X, B.Y) < 0;
        });
        GPointF leftEnd;
        GPointF rightEnd;
        if (line->ComputeSpanSteelEnds(GetLineEquation(crossings.front(), crossings.back()), leftEnd, rightEnd, right,
                                       left)) {
            line->GetBarPoints()->Clear();
            shape->AddExtendPoint(nullptr, leftEnd.X, leftEnd.Y);
            shape->AddExtendPoint(nullptr, rightEnd.X, rightEnd.Y);
        }
    }
    GetMediator()->EndDrawMode(false);
    shape->RebuildPolygons();
    SendManagerChangeNotify(shape, cdUpward, kBarChanged);
    return true;
}

void TCommand::GenerateResults()
{
    TCaMultiPolygonList main;
    TCaMultiPolygonList cross;
    for (const auto& result : FEngine->Results()) {
        if (!MergeTouchedSlabs(ToModelSegment(result->Segment), main, false))
            continue;
        CreateBar(ModelLineOf(result->Segment), ResolveNotation("受力筋", result->Label), main, kBarShapeClass,
                  CategoryOf(result->HookKind));
        bool insideTaken = false;
        for (std::size_t i = 0; i < result->CrossSegments.size(); ++i) {
            if (!MergeTouchedSlabs(ToModelSegment(result->CrossSegments[i]), cross, false))
                continue;
            const std::string notation =
                ResolveNotation("受力筋", i < result->CrossLabels.size() ? result->CrossLabels[i] : std::string());
            const std::string category =
                CategoryOf(i < result->CrossHookKinds.size() ? result->CrossHookKinds[i] : 0);
            const int relation = SlabRelation(cross, main);
            if (relation == -1 && !insideTaken) {
                insideTaken = true;
                CreateBar(ModelLineOf(result->CrossSegments[i]), notation, main, kBarShapeClass, category);
            } else if (relation != -1) {
                CreateBar(ModelLineOf(result->CrossSegments[i]), notation, cross, kBarShapeClass, category);
            }
        }
    }
}

bool TCommand::DoExecute()
{
    const bool answer = TCaBoardCompSteelBaseCommand::DoExecute();
    if (FEngine->GetPickState() != 0 || !FEngine->Recognize())
        return answer;
    if (ICaBoardSteelInfoForm* form = GetInfoForm())
        form->HideForm(true);
    TCaProject* project = GetProject();
    kvld::TShownProgress progress(kGenerating, 4);
    progress.Step();
    GenerateResults();
    progress.Step();
    TCaMultiPolygonList main;
    for (const auto& span : FEngine->SpanResults())
        if (MergeTouchedSlabs(ToModelSegment(span->Segment), main, true))
            CreateSpanBar(ModelLineOf(span->Segment), ResolveNotation(kSpanSubClass, span->Label), main,
                          kSpanShapeClass, span->RightLabel, span->LeftLabel);
    progress.Step();
    if (project) {
        project->DoCalculate();
        project->NotifyObservers(this);
    }
    progress.Step();
    FSlabShapes.clear();
    return true;
}
