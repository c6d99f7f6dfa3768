// The break-up of a sheet component whose floor instance a break deduction
// cut into pieces (one polygon sub-component per piece): when the user edits
// some pieces, each edited piece and each run of unedited ones becomes a
// sheet component of its own with its own drawn shape; and the carrying of
// edited span sub-components of a beam into its per-span section components.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/kvldStoreyComponents.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kWaterStopBand = "止水素砼带";
constexpr std::string_view kHostWallWidth = "[宿主!墙体厚度]";

bool SameShape(TCaBaseParameterizeShape* A, TCaBaseParameterizeShape* B)
{
    return !A || !B ? A == B : A->Equals(B);
}

// A component owned by another component that is itself a multi-polygon
// master of more than one piece is no floor instance to break.
bool IsNestedMaster(TCaComponent& Component)
{
    return dynamic_cast<TCaComponent*>(Component.GetOwner()) && Component.GetIsMultiPolygonMaster() &&
           Component.GetChildCount() > 1;
}

// Both are components, and the edited one is no nested multi-polygon master.
bool EditedPair(TObject* Component, TObject* Reference, TCaComponent*& Edited, TCaComponent*& Copy)
{
    Edited = dynamic_cast<TCaComponent*>(Component);
    Copy = dynamic_cast<TCaComponent*>(Reference);
    return Edited && Copy && !IsNestedMaster(*Edited);
}

struct TChangedSubs {
    std::vector<TCaComponent*> FSubs;
    bool FShapeChanged = false;
};

// The polygon sub-components of Component that differ from Reference's child
// at the same index, in section shape or by SameData; nothing when the child
// counts differ. ShapeChanged: some sub-component, from the first one with a
// section shape on, holds another shape than the reference's.
template <class TSameData>
TChangedSubs CollectChanged(TCaComponent& Component, TCaComponent& Reference, TSameData SameData)
{
    TChangedSubs changed;
    if (Component.GetChildCount() != Reference.GetChildCount())
        return changed;
    bool shaped = false;
    for (int i = 0; i < Component.GetChildCount(); ++i) {
        auto* sub = dynamic_cast<TCaComponent*>(Component.GetChild(i));
        auto* theirs = dynamic_cast<TCaComponent*>(Reference.GetChild(i));
        if (!sub || !theirs || !sub->GetIsMultiPolygonSub())
            continue;
        const bool sameShape = SameShape(sub->GetOwnParameterizeShape(), theirs->GetOwnParameterizeShape());
        shaped = shaped || sub->GetOwnParameterizeShape();
        if (shaped && !sameShape)
            changed.FShapeChanged = true;
        if (!sameShape || !SameData(*sub, *theirs))
            changed.FSubs.push_back(sub);
    }
    return changed;
}

TCaComponent* FindChangedSub(const std::vector<TCaComponent*>& Changed, std::int32_t PolygonID)
{
    for (TCaComponent* sub : Changed)
        if (sub->GetPolygonID() == PolygonID)
            return sub;
    return nullptr;
}

// The expression of a section parameter of the component's shape; empty.
std::string ShapeParamExpr(TCaBasePrjComp& Component, std::string_view Code)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetOwnParameterizeShape());
    TCaParameterizeShapeParam* param =
        shape && shape->GetShapeParamList() ? shape->GetShapeParamList()->FindParamByCode(Code) : nullptr;
    return param ? param->GetParamExpr() : std::string();
}

// A water-stop band as wide as the wall it sits on.
bool IsHostWidthBand(TCaBluePrintComponent& Component)
{
    return Component.GetCompSubClass() == kWaterStopBand && ShapeParamExpr(Component, "b") == kHostWallWidth;
}

// The run of the break-up: the sheet component broken, its drawn shape and
// the lists the new components and shapes go to.
class TBreakRun {
public:
    TBreakRun(TCaBluePrintComponent& Sheet, TCaComponent& Component, TCaComponentSet& Set, IList& SheetList,
              IList& ComponentList, TCaDigitizerShape& Shape, TCaBluePrint& Drawing, IList& ShapeList,
              std::vector<TObject*>& Created)
        : FSheet(Sheet), FComponent(Component), FSet(Set), FSheetList(SheetList), FComponentList(ComponentList),
          FShape(Shape), FDrawing(Drawing), FShapeList(ShapeList), FCreated(Created)
    {
    }

    void Run(const std::vector<TCaComponent*>& Changed)
    {
        TStringList ids;
        for (TCaComponent* sub : Changed)
            ids.Add(std::to_string(sub->GetPolygonID()));
        auto lines = kvld::MakeObject<TCaMultiPolygonLineList>();
        if (auto* graphic = dynamic_cast<TCaShapeLineArea*>(FShape.GetShapeGraphic()))
            graphic->BuildPieceLines(FShape.GetCurrentPolygons(), *lines);
        lines->JoinLines(ids);
        int run = -1;
        for (int i = 0; i < lines->GetCount(); ++i) {
            TCaMultiPolygonLine* line = lines->GetLine(i);
            if (!line)
                continue;
            if (TCaComponent* changed = FindChangedSub(Changed, line->Number)) {
                if (run >= 0)
                    MakePiece(FComponent, *lines, run, i - 1);
                MakePiece(*changed, *lines, i, i);
                run = -1;
            } else if (run < 0) {
                run = i;
            }
        }
        if (run >= 0)
            MakePiece(FComponent, *lines, run, lines->GetCount() - 1);
        ReHostBands();
        ReHostParasiticPoints();
    }

private:
    void MakePiece(TCaComponent& Source, TCaMultiPolygonLineList& Lines, int First, int Last)
    {
        TCaMultiPolygonLine* first = Lines.GetLine(First);
        TCaMultiPolygonLine* last = Lines.GetLine(Last);
        TCaBluePrintComponent* made = FSet.AddNewInstance();
        if (!made || !first || !last)
            return;
        made->AssignFrom(Source);
        made->SetOwner(dynamic_cast<TObject*>(&FSheetList));
        FSheetList.Add(made);

        auto* section = kvld::NewObject<TCaSectionShape>();
        TCaSectionShapeList* sections = made->GetSectionShapeList();
        section->SetOwner(sections);
        sections->Add(section);
        sections->SetCurrentID(section->GetID());
        TCaDigitizerShape* shape = CopyShape();
        section->LinkRelative(shape);
        made->SetBluePrintIDPath(FDrawing.GetIDPath());
        std::int32_t group = 0;
        made->SetGID(kvld::TryStrToInt(FSheet.GetID(), group) ? group : 0);
        FCreated.push_back(made);
        FShapes.push_back(shape);

        BuildPieceShape(*made, *shape, *first, *last);
        MakeFloorInstances(*made, Source);
        SendManagerChangeNotify(made, 0, 6);
    }

    // A new drawn shape of the broken one's class, shape data and graphic
    // class, without vertices yet, on the broken one's sheet.
    TCaDigitizerShape* CopyShape()
    {
        const kvld::TClassInfo& info = FShape.ClassInfo();
        TObject* object = info.FFactory ? info.FFactory() : kvld::NewObject<TCaDigitizerShape>();
        auto* shape = dynamic_cast<TCaDigitizerShape*>(object);
        shape->SetOwner(dynamic_cast<TObject*>(&FShapeList));
        FShapeList.Add(shape);
        shape->SetGraphicClass(FShape.GetGraphicClass());
        shape->GetShapeData()->Assign(FShape.GetShapeData());
        shape->GetPointList()->Clear();
        return shape;
    }

    // The stretch of the drawn line from the start of First to the end of
    // Last, with the drawn vertices in between.
    void BuildPieceShape(TCaBluePrintComponent& Made, TCaDigitizerShape& Shape, TCaMultiPolygonLine& First,
                         TCaMultiPolygonLine& Last)
    {
        const kvld::TClassInfo* endClass = IsHostWidthBand(Made) ? &TCaLineAreaParasiticPoint::StaticClassInfo()
                                                                 : &TCaDigitizerPoint::StaticClassInfo();
        Shape.AddPoint(endClass, First.StartX, First.StartY);
        TCaPointList* drawn = FShape.GetPointList();
        for (int i = First.StartIndex + 1; drawn && i <= Last.EndIndex && i < drawn->GetCount(); ++i)
            if (TCaPoint* vertex = drawn->GetPoint(i))
                Shape.AddPoint(&vertex->ClassInfo(), vertex->GetX(), vertex->GetY());
        Shape.AddPoint(endClass, Last.EndX, Last.EndY);
    }

    // One floor instance per floor of the new component's sheet, with the
    // source's data; a piece's parameters the user left alone take the
    // changed flags of the instance it was cut from.
    void MakeFloorInstances(TCaBluePrintComponent& Made, TCaComponent& Source)
    {
        TCaBluePrintMapToFloor* map = FDrawing.GetMapToFloor();
        std::vector<TCaBaseFloor*> floors = map->GetFloorList();
        if (floors.empty())
            floors.push_back(map);
        auto* owner = dynamic_cast<TCaComponent*>(Source.GetOwner());
        for (TCaBaseFloor* floor : floors) {
            std::unique_ptr<TCaComponent> instance(Made.NewFloorComponent());
            if (!instance)
                return;
            instance->SetOwner(dynamic_cast<TObject*>(&FComponentList));
            if (FComponentList.Add(instance.get()) < 0) {
                Made.RemoveFloorComponent(instance.get());
                continue;
            }
            TCaComponent& made = *instance.release();
            made.AssignDefinitionData(&Source);
            if (Source.GetCaCompQDRule() && made.GetCaCompQDRule())
                made.GetCaCompQDRule()->AssignFrom(Source.GetCaCompQDRule());
            if (Source.GetCaCompDERule() && made.GetCaCompDERule())
                made.GetCaCompDERule()->AssignFrom(Source.GetCaCompDERule());
            made.SetCompFloorIDPath(floor->GetIDPath());
            if (owner)
                TakeOwnerChangedFlags(made, *owner);
            // The piece lies in the undo pages, its storey component outside
            // them: the history frees it once the cut is undone for good.
            kvld::NoteStoreyComponentAdded(Made, made);
        }
    }

    static void TakeOwnerChangedFlags(TCaComponent& Made, TCaComponent& Owner)
    {
        TCaCompParamList* params = Made.GetParamList();
        TCaCompParamList* theirs = Owner.GetParamList();
        for (int i = 0; params && theirs && i < params->GetCount(); ++i) {
            TCaCompParam* param = params->Items(i);
            if (!param || param->GetSynType() != stSetted || param->GetIsCompParamChanged())
                continue;
            if (TCaCompParam* other = theirs->FindParamByCode(param->GetCode()))
                param->SetIsCompParamChanged(other->GetIsCompParamChanged());
        }
    }

    // A band as wide as its host wall hangs its first two points on the wall
    // under the centre of its bounds.
    void ReHostBands()
    {
        if (FSheet.GetCompSubClass() != kWaterStopBand)
            return;
        for (std::size_t i = 0; i < FShapes.size(); ++i) {
            auto* made = dynamic_cast<TCaBluePrintComponent*>(FCreated[i]);
            if (!made || !IsHostWidthBand(*made))
                continue;
            TCaDigitizerShape& band = *FShapes[i];
            TCaDigitizerPoint* first = nullptr;
            TCaDigitizerPoint* second = nullptr;
            TCaDigitizerShape* host = FindHostAt(band, band.GetBoundsCentre(), first, second);
            TCaPointList* points = band.GetPointList();
            if (!host || !points || points->GetCount() < 2)
                continue;
            for (int k = 0; k < 2; ++k)
                if (auto* point = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(k))) {
                    host->GetParasiticPointList()->Add(point);
                    point->SetFirstPoint(first);
                    point->SetSecondPoint(second);
                }
        }
    }

    // The wall of the sheet (other than the band) whose outline holds the
    // point, and the two vertices of its drawn segment nearest to it.
    TCaDigitizerShape* FindHostAt(TCaDigitizerShape& Band, const GPointF& P, TCaDigitizerPoint*& First,
                                  TCaDigitizerPoint*& Second)
    {
        for (int i = 0; i < FShapeList.GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(FShapeList.GetItem(i));
            auto* component = shape && shape != &Band && shape != &FShape
                                  ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent())
                                  : nullptr;
            if (!component || component->GetCompCategory() != "墙" || !shape->ContainsPoint(P.X, P.Y))
                continue;
            TCaPointList* points = shape->GetPointList();
            double nearest = -1;
            for (int k = 0; points && k + 1 < points->GetCount(); ++k) {
                auto* a = dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(k));
                auto* b = dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(k + 1));
                if (!a || !b)
                    continue;
                const GLineSeg segment{a->GetGPointF(), b->GetGPointF()};
                const double distance = GetPointDistance(P, GetPerpendicularFoot(P, segment));
                if (nearest < 0 || distance < nearest) {
                    nearest = distance;
                    First = a;
                    Second = b;
                }
            }
            if (nearest >= 0)
                return shape;
        }
        return nullptr;
    }

    // The points of other shapes hosted on the broken shape move to the
    // first new shape with a drawn segment they lie on.
    void ReHostParasiticPoints()
    {
        std::vector<TCaBaseParasiticPoint*> points = FShape.GetParasiticPoints();
        for (auto it = points.rbegin(); it != points.rend(); ++it) {
            TCaBaseParasiticPoint* point = *it;
            const GPointF at = point->GetGPointF();
            for (TCaDigitizerShape* shape : FShapes) {
                TCaPointList* vertices = shape->GetPointList();
                bool taken = false;
                for (int k = 0; vertices && k + 1 < vertices->GetCount() && !taken; ++k) {
                    auto* a = dynamic_cast<TCaDigitizerPoint*>(vertices->GetPoint(k));
                    auto* b = dynamic_cast<TCaDigitizerPoint*>(vertices->GetPoint(k + 1));
                    if (!a || !b || !IsPointOnSegment({a->GetGPointF(), b->GetGPointF()}, at, 1e-6, 1e-6))
                        continue;
                    FShape.GetParasiticPointList()->RemovePath(point->GetIDPath());
                    shape->GetParasiticPointList()->Add(point);
                    point->SetFirstPoint(a);
                    point->SetSecondPoint(b);
                    taken = true;
                }
                if (taken)
                    break;
            }
        }
    }

    TCaBluePrintComponent& FSheet;
    TCaComponent& FComponent;
    TCaComponentSet& FSet;
    IList& FSheetList;
    IList& FComponentList;
    TCaDigitizerShape& FShape;
    TCaBluePrint& FDrawing;
    IList& FShapeList;
    std::vector<TObject*>& FCreated;
    std::vector<TCaDigitizerShape*> FShapes;
};

} // namespace

void TCaBluePrintComponent::AssignFrom(TCaComponent& Component)
{
    if (TCaCompParamList* theirs = Component.GetParamList())
        Params()->Assign(theirs);
    if (TCaBaseParameterizeShape* shape = Component.GetOwnParameterizeShape(); shape && shape != GetParameterizeShape())
        AssignParameterizeShape(shape);
}

void TCaBluePrintComponent::BreakUp(TObject* Component, TObject* Reference, std::vector<TObject*>& Created)
{
    TCaComponent* component = nullptr;
    TCaComponent* reference = nullptr;
    if (!EditedPair(Component, Reference, component, reference))
        return;
    const TChangedSubs changed = CollectChanged(*component, *reference, [](TCaComponent& A, TCaComponent& B) {
        return A.SameDefinition(&B);
    });
    if (changed.FSubs.empty()) {
        for (int i = 0; i < component->GetChildCount(); ++i)
            if (auto* sub = dynamic_cast<TCaComponent*>(component->GetChild(i)); sub && sub->GetIsMultiPolygonSub())
                sub->AssignDefinitionData(component);
        return;
    }
    TCaComponentSet* set = GetComponentSetObj();
    auto* sheetList = dynamic_cast<IList*>(GetOwner());
    auto* componentList = dynamic_cast<IList*>(component->GetOwner());
    TCaSectionShape* section = Sections()->Items(0);
    TCaDigitizerShape* shape = section ? section->GetDrawnShape() : nullptr;
    auto* drawing = shape ? dynamic_cast<TCaBluePrint*>(shape->GetBluePrintObject()) : nullptr;
    auto* shapeList = shape ? dynamic_cast<IList*>(shape->GetOwner()) : nullptr;
    if (!set || !sheetList || !componentList || !drawing || !shapeList)
        return;
    TBreakRun(*this, *component, *set, *sheetList, *componentList, *shape, *drawing, *shapeList, Created)
        .Run(changed.FSubs);
    // The list frees this component: nothing of it may be touched after.
    sheetList->Remove(this);
}

void TCaBluePrintComponent::SyncSpanSections(TObject* Component, TObject* Reference)
{
    TCaComponent* component = nullptr;
    TCaComponent* reference = nullptr;
    if (!EditedPair(Component, Reference, component, reference))
        return;
    const TChangedSubs changed = CollectChanged(*component, *reference, [](TCaComponent& A, TCaComponent& B) {
        return A.SameDefinitionParams(&B);
    });
    if (changed.FSubs.empty())
        return;
    if (changed.FShapeChanged)
        SetSpanSectionChanged(true);
    for (int i = 0; i < component->GetChildCount(); ++i) {
        auto* child = dynamic_cast<TCaComponent*>(component->GetChild(i));
        if (!child)
            continue;
        const std::int32_t id = child->GetPolygonID();
        TCaComponent* sub = component->FindPolygonChild(id);
        TCaBluePrintComponent* span = FindSpanComponent(id);
        if (sub && span && span->GetParameterizeShape()) {
            if (!SameShape(span->GetParameterizeShape(), sub->GetOwnParameterizeShape()))
                span->SetSpanSectionChanged(true);
            span->AssignFrom(*sub);
        }
        RefreshSpanSubs(id);
    }
}

void TCaBluePrintComponent::RefreshSpanSubs(std::int32_t Index)
{
    TCaBluePrintComponent* span = FindSpanComponent(Index);
    if (!span)
        return;
    for (TCaComponent* instance : GetFloorComponents()) {
        TCaComponent* sub = instance->FindPolygonChild(Index);
        if (!sub)
            continue;
        if (TCaCompParamList* params = sub->GetParamList(); params && span->GetParamList())
            params->Assign(span->GetParamList());
        if (TCaBaseParameterizeShape* shape = span->GetParameterizeShape(); shape && !SameShape(shape, sub->GetOwnParameterizeShape()))
            sub->AssignParameterizeShape(shape);
    }
}
