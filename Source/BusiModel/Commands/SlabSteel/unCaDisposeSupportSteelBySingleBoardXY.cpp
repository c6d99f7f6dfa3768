// "XY方向" of the slab main bars: both directions at once, one bar per layer
// entry of "智能布置", each on its own parallel line, in the definition
// chosen or in one found or made for the typed notation.
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Project/unCaProject.h"

using TCommand = TCaDisposeSupportSteelBySingleBoardCommand;

namespace {

bool IsSpanKind(const std::string& SubClass) { return SubClass == "跨板受力筋" || SubClass == "跨筏板主筋"; }

// A span kind chosen for the other direction names its own kind for this
// layer only where it spans: bottom bars of a raft, top bars of a slab.
std::string MappedSubClass(const std::string& SubClass, const std::string& Layer)
{
    if (SubClass == "跨筏板主筋" && Layer != "底筋")
        return "筏板主筋";
    if (SubClass == "跨板受力筋" && Layer != "面筋")
        return "板受力筋";
    return SubClass;
}

} // namespace

GLineEquation TCommand::PerpendicularLine(const GLineEquation& Line)
{
    if (Line.B == 0)
        return {0, 1, -1000};
    if (Line.A == 0)
        return {1, 0, -1000};
    return {-Line.B / Line.A, 1, -1000};
}

bool TCommand::PlaceXY()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    const GPointF at = FirstPickedPoint();
    GLineEquation xLine;
    GLineEquation yLine;
    if (TCaBaseAxisNet* net = FXY.GetAxisNet(project)) {
        xLine = LineThrough(at, net->FindFirstLeftRightAxis(), 1000, 0);
        yLine = LineThrough(at, net->FindFirstDownUpAxis(), 0, 1000);
    } else if (FAxis) {
        xLine = LineThrough(at, FAxis, 1000, 0);
        yLine = PerpendicularLine(xLine);
        yLine.C = -(yLine.A * at.X + yLine.B * at.Y);
    } else {
        return false;
    }
    bool told = false;
    if (FHorzCount < 3) {
        PlaceGroup(xLine, true);
    } else {
        ShowLimitMessage();
        told = true;
    }
    if (FVertCount < 3)
        PlaceGroup(yLine, false);
    else if (!told)
        ShowLimitMessage();
    return true;
}

void TCommand::PlaceGroup(const GLineEquation& Line, bool X)
{
    static constexpr double kOffsets[4][2] = {{0, 0}, {400, 400}, {-400, -400}, {800, -800}};
    const GPointF at = FirstPickedPoint();
    for (int layer = 0; layer < 4; ++layer) {
        GLineEquation line = Line;
        line.C = -(line.A * (at.X + kOffsets[layer][0]) + line.B * (at.Y + kOffsets[layer][1]));
        PlaceKind(layer * 2 + (X ? 0 : 1), line);
    }
}

void TCommand::PlaceKind(int Entry, const GLineEquation& Line)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    const std::string& notation = FXY.GetNotation(Entry);
    if (notation.empty() || !project || !project->GetComponentSetList())
        return;
    TCaComponentSet* set = FXY.GetSet(Entry, project);
    if (!set)
        set = FindSetForKind(Entry);
    project->GetComponentSetList()->SetCurrentComponentSet(set);
    PlaceAlongLine(Line);
}

TCaComponentSet* TCommand::FindSetForKind(int Entry)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    const std::string& notation = FXY.GetNotation(Entry);
    const std::string layer = kvld::BoardSteelXYLayer(Entry);
    // The same layer of the other direction.
    if (TCaComponentSet* other = FXY.GetSet(Entry ^ 1, project)) {
        if (kvld::SetSteelText(*other, "钢筋信息") == notation)
            return other;
        return FindOrCreateBarSet(notation, layer, MappedSubClass(other->GetCompSubClass(), layer));
    }
    return FindOrCreateBarSet(notation, layer, "");
}

TCaComponentSet* TCommand::FindOrCreateBarSet(const std::string& Notation, const std::string& Layer,
                                              std::string SubClass)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = project ? project->GetCurBluePrint() : nullptr;
    TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
    if (!sheet || !sets)
        return nullptr;
    if (SubClass.empty()) {
        TCaComponentSet* current = sets->GetCurrentComponentSet();
        SubClass = current ? MappedSubClass(current->GetCompSubClass(), Layer) : std::string();
    }
    const std::string floorPath = sheet->GetMapToFloor()->GetIDPath();
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (set->GetCompSubClass() == SubClass && set->GetFloorIDPath() == floorPath
            && kvld::SetSteelText(*set, "钢筋信息") == Notation
            && (IsSpanKind(SubClass) || kvld::SetSteelText(*set, "类别") == Layer))
            return set;
    }
    TCaComponentSet* made = nullptr;
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (store.GetSet(i)->GetCompSubClass() == SubClass)
            made = CreateSetFromSystem(*store.GetSet(i), Notation, Layer);
    return made;
}

TCaComponentSet* TCommand::CreateSetFromSystem(TCaSysComponentSet& System, const std::string& Notation,
                                               const std::string& Layer)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = project ? project->GetCurBluePrint() : nullptr;
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!sheet || !list)
        return nullptr;
    const std::string subClass = System.GetCompSubClass();
    auto made = kvld::MakeObject<TCaComponentSet>();
    made->SetOwner(list);
    made->AssignSysCompSet(&System);
    // The templates come without their cached kind of digitizing: it is what
    // their parameter "数字化类型" says.
    for (int i = 0; i < made->GetTemplateCount(); ++i)
        if (TCaTemplateComponent* own = made->GetTemplate(i))
            own->SetDigitizerType(kvld::DigitizerTypeOfSubClass(
                own->GetCompSubClass(), kvld::DigitizerTypeFromText(own->GetParamList()->GetParamExprByCode("数字化类型"))));
    const std::string floorPath = sheet->GetMapToFloor()->GetIDPath();
    if (TCaBaseFloor* floor = sheet->GetFloor())
        made->SetFloor(floor);
    made->SetFloorIDPath(floorPath);
    kvld::AttachBarSection(*made);
    made->SetName(list->MakeUniqueNameOnFloor(subClass, floorPath));
    kvld::SetSetSteelText(*made, "钢筋信息", Notation);
    if (!IsSpanKind(subClass))
        kvld::SetSetSteelText(*made, "类别", Layer);
    // The drawing command of the sets made from the same template.
    const TCaTemplateComponent* own = made->GetCurrentTemplate();
    const std::string guid = own ? const_cast<TCaTemplateComponent*>(own)->GetGUID() : std::string();
    for (int i = 0; i < list->GetCount() && !guid.empty(); ++i)
        if (TCaTemplateComponent* other = list->GetComponentSet(i)->GetCurrentTemplate();
            other && other->GetGUID() == guid) {
            made->SetCurCommandName(list->GetComponentSet(i)->GetCurCommandName());
            break;
        }
    TCaComponentSet* added = made.get();
    list->Add(made.release());
    ForwardChangeNotify(added, added, cdDownward, nullptr, 44);
    added->CalcIfNeeded();
    return added;
}
