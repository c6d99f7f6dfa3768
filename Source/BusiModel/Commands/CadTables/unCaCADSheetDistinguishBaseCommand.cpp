#include "BusiModel/Commands/CadTables/unCaCADSheetDistinguishBaseCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "BusiModel/Commands/CadTables/kvldCadSheetConfirmDialog.h"
#include "BusiModel/Commands/CadTables/kvldTransactionRollback.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Commands/Placement/kvldBoxSelection.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaCADSheetData.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/kvldParamListUndo.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/kvldSteelParamListUndo.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <cmath>
#include <set>

KVLD_DEFINE_CLASS(TCaCADSheetDistinguishBaseCommand, TCaDistinguishBaseCommand, nullptr, {})

namespace {

constexpr double kSameTolerance = 1e-6;

// Whether the current templates of both definitions carry one GUID.
bool SameCurrentTemplate(const TCaComponentSet& A, const TCaComponentSet& B)
{
    TCaTemplateComponent* a = A.GetCurrentTemplate();
    TCaTemplateComponent* b = B.GetCurrentTemplate();
    return a && b && a->GetGUID() == b->GetGUID();
}

} // namespace

TCaCADSheetDistinguishBaseCommand::TCaCADSheetDistinguishBaseCommand()
    : FSheetData(std::make_unique<TCaCADSheetData>()), FReader(std::make_unique<TCaCADSheetDistinguishBase>(this))
{
}

TCaCADSheetDistinguishBaseCommand::~TCaCADSheetDistinguishBaseCommand() = default;

bool TCaCADSheetDistinguishBaseCommand::CanStart()
{
    IImageForm* view = GetImageForm();
    return view && view->CheckCadSheetScale();
}

bool TCaCADSheetDistinguishBaseCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    FSheetData->Clear();
    ResetReader();
    FApplied = false;
    FCurrentRecord = nullptr;
    return started;
}

void TCaCADSheetDistinguishBaseCommand::GetHint(std::string& Hint)
{
    Hint = "请框选CAD图纸上的" + GetSheetName() + "，右键或ESC键结束识别";
}

bool TCaCADSheetDistinguishBaseCommand::SameAsFirstCorner(double ImageX, double ImageY, bool& SameX, bool& SameY)
{
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    SameX = first && std::fabs(first->ImageX - ImageX) < kSameTolerance;
    SameY = first && std::fabs(first->ImageY - ImageY) < kSameTolerance;
    return SameX || SameY;
}

void TCaCADSheetDistinguishBaseCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                  TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left || !GetCadImage())
        return;
    if (GetPoints().GetCount() == 0) {
        GPointF model{};
        kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
        FCurrent = model;
        AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    if (GetPoints().GetCount() != 1)
        return;
    bool sameX = false;
    bool sameY = false;
    if (SameAsFirstCorner(ImagePoint.X, ImagePoint.Y, sameX, sameY)) {
        kvld::ShowInformation(sameX && sameY ? kSamePoint : sameX ? kSameVertical : kSameHorizontal);
        return;
    }
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaCADSheetDistinguishBaseCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    GPointF model{};
    kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
    FCurrent = model;
}

void TCaCADSheetDistinguishBaseCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        EndInView();
        return;
    }
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 1)
        return;
    GPointF model{};
    kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
    FCurrent = model;
    bool sameX = false;
    bool sameY = false;
    if (!SameAsFirstCorner(ImagePoint.X, ImagePoint.Y, sameX, sameY))
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaCADSheetDistinguishBaseCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaCommandPoint* first = GetPoints().GetCount() == 1 ? GetPoints().GetPoint(0) : nullptr;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaImageProxy* proxy = GetImageProxy();
    if (!first || !sheet || !proxy)
        return;
    const GPointF image = sheet->ModelToImage(FCurrent);
    kvld::PaintSelectionBand(Buffer, *first, static_cast<int>(proxy->ImageToScreenX(image.X)),
                             static_cast<int>(proxy->ImageToScreenY(image.Y)));
}

void TCaCADSheetDistinguishBaseCommand::DoPointAdded()
{
    TCaDistinguishBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() < 2)
        return;
    StoreFramedBox();
    Execute();
    EndInView();
}

void TCaCADSheetDistinguishBaseCommand::StoreFramedBox()
{
    const TCaCommandPoint& a = *GetPoints().GetPoint(0);
    const TCaCommandPoint& b = *GetPoints().GetPoint(1);
    double ax = 0, ay = 0, bx = 0, by = 0;
    ImagePointToCad(a.ImageX, a.ImageY, ax, ay);
    ImagePointToCad(b.ImageX, b.ImageY, bx, by);
    FBoxMin = {std::min(ax, bx), std::min(ay, by)};
    FBoxMax = {std::max(ax, bx), std::max(ay, by)};
}

void TCaCADSheetDistinguishBaseCommand::ResetReader()
{
    FReader->Reset();
    FReader->SetCadImage(GetCadImage());
}

bool TCaCADSheetDistinguishBaseCommand::DoExecute()
{
    FReader->SetBoxMin(FBoxMin);
    FReader->SetBoxMax(FBoxMax);
    FReader->Distinguish(FSheetData.get());
    ShowConfirmForm();
    return TCaDistinguishBaseCommand::DoExecute();
}

void TCaCADSheetDistinguishBaseCommand::ShowConfirmForm()
{
    kvld::TTransactionRollback rollback;
    FApplied = false;
    if (FSheetData->GetColCount() >= 1 && FSheetData->GetRowCount() >= 1) {
        kvld::TCadSheetConfirmRequest request;
        request.Caption = "CAD" + GetSheetName();
        request.Kind = GetSheetKind();
        request.Split = GetSplitSizeColumn();
        request.Sheet = FSheetData.get();
        request.Project = GetProject();
        request.Bind = [this](kvld::TCadSheetConfirm& Grid) { BindConfirmForm(Grid); };
        FApplied = kvld::ShowCadSheetConfirm(request);
    } else {
        kvld::ShowInformation("当前选中的区域没有" + GetSheetName() + "信息");
    }
    if (!FApplied)
        rollback.Rollback();
}

void TCaCADSheetDistinguishBaseCommand::BindConfirmForm(kvld::TCadSheetConfirm& Grid)
{
    Grid.OnGetColumnCaptions = [this](std::vector<std::string>& Captions) { GetColumnCaptions(Captions); };
    Grid.OnCheckColumns = [this](TCaWorkRowList& Rows, TCaWorkColList& Cols) { return CheckColumns(Rows, Cols); };
    Grid.OnReadRows = [this](TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid,
                             std::vector<std::string>& Existing, std::vector<std::string>& Duplicates,
                             TCaDefaultBaseItemList& Records) {
        ReadRows(Rows, Cols, Invalid, Existing, Duplicates, Records);
    };
    Grid.OnApplyRows = [this](TCaDefaultBaseItemList& Records) { ApplyRowRecords(Records); };
}

std::string TCaCADSheetDistinguishBaseCommand::GetFloorIDPath() const
{
    TCaProject* project = GetProject();
    TCaBluePrintMapToFloor* mapping = project ? project->GetCurMapToFloor() : nullptr;
    return mapping ? mapping->GetIDPath() : std::string();
}

bool TCaCADSheetDistinguishBaseCommand::DefinitionExists(const std::string& Name, const std::string& FloorIDPath)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    const bool anyFloor = GetSheetKind() == 5;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TCaComponentSet* set = list->GetComponentSet(i);
            set && (anyFloor || set->GetFloorIDPath() == FloorIDPath) && kvld::SameText(set->GetName(), Name))
            return true;
    return false;
}

bool TCaCADSheetDistinguishBaseCommand::RecordNameTaken(const TCaDefaultBaseItemList& Records, const std::string& Name)
{
    for (int i = 0; i < Records.GetCount(); ++i)
        if (auto* record = dynamic_cast<TCaBaseItem*>(Records.GetItem(i)); record && record->GetName() == Name)
            return true;
    return false;
}

void TCaCADSheetDistinguishBaseCommand::AddRowRecord(TCaDefaultBaseItemList& Records,
                                                     std::vector<std::string>& Duplicates,
                                                     const std::string& FloorIDPath,
                                                     std::unique_ptr<TCADSheetSimpleObj> Record,
                                                     std::vector<std::string>& Existing)
{
    if (!Record)
        return;
    const std::string name = Record->GetName();
    if (DefinitionExists(name, FloorIDPath)) {
        Existing.push_back(name);
        Records.Add(Record.release());
    } else if (RecordNameTaken(Records, name)) {
        Duplicates.push_back(name);
    } else {
        Records.Add(Record.release());
    }
}

namespace {

// An existing definition a row overwrites: its section's sizes, bar values
// and hoops and its templates' parameters, which live outside the pages, come
// back with the step's undo.
void KeepOverwrittenForUndo(TCaComponentSet& Definition)
{
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape())) {
        if (TCaParameterizeShapeParamList* params = section->GetShapeParamList())
            kvld::KeepParamListForUndo(*params);
        if (TCaCompSteelParamList* bars = section->GetSteelParamList())
            kvld::KeepParamListForUndo(*bars);
        if (TCaCompHoopSteelParamList* hoops = section->GetHoopSteelParamList())
            kvld::KeepParamListForUndo(*hoops);
    }
    for (int i = 0; i < Definition.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* made = Definition.GetTemplate(i))
            if (TCaCompParamList* params = made->GetParamList())
                kvld::KeepParamListForUndo(*params);
}

} // namespace

void TCaCADSheetDistinguishBaseCommand::ApplyRowRecords(TCaDefaultBaseItemList& Records)
{
    const std::string floorPath = GetFloorIDPath();
    std::set<const TCaComponentSet*> existing;
    if (TCaComponentSetList* list = GetProject() ? GetProject()->GetComponentSetList() : nullptr)
        for (int i = 0; i < list->GetCount(); ++i)
            existing.insert(list->GetComponentSet(i));
    for (int i = 0; i < Records.GetCount(); ++i) {
        auto* record = dynamic_cast<TCADSheetSimpleObj*>(Records.GetItem(i));
        if (!record)
            continue;
        FCurrentRecord = record;
        std::string name = record->GetName();
        if (name.empty())
            continue;
        TCaComponentSet* set = FindOrCreateDefinition(record->GetCategory(), record->GetSubClass(), name, floorPath);
        if (!set)
            continue;
        // Only a definition from before the step has values to give back. One
        // the step made is gone once undo writes the pages back, while its
        // lists, outside the pages, live on for redo: keeping them would have
        // undo read their owner chain through that freed page memory.
        if (existing.contains(set))
            KeepOverwrittenForUndo(*set);
        ApplyRowToDefinition(*set, *record);
        for (int t = 0; t < set->GetTemplateCount(); ++t)
            if (TCaTemplateComponent* made = set->GetTemplate(t))
                for (int k = 0; k < made->GetInstanceCount(); ++k)
                    if (auto* placed = dynamic_cast<TCaBaseItemNotify*>(made->GetInstance(k)))
                        SendManagerChangeNotify(placed, cdUpward, 0);
    }
    FCurrentRecord = nullptr;
    RecalcProject();
}

void TCaCADSheetDistinguishBaseCommand::RecalcProject()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    BeginRecalcProgress();
    try {
        project->Calculate();
    } catch (...) {
        EndRecalcProgress();
        throw;
    }
    EndRecalcProgress();
    project->NotifyObservers(this);
}

void TCaCADSheetDistinguishBaseCommand::BeginRecalcProgress()
{
    kvld::Progress().ShowProgressMessage(kRecalcText, 0, 5);
    kvld::Progress().StepProgress(1);
}

void TCaCADSheetDistinguishBaseCommand::EndRecalcProgress() { kvld::Progress().HideProgressMessage(true); }

TCaComponentSet* TCaCADSheetDistinguishBaseCommand::FindOrCreateDefinition(const std::string& Category,
                                                                          const std::string& SubClass,
                                                                          std::string& Name,
                                                                          const std::string& FloorIDPath)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!list)
        return nullptr;
    const int kind = GetSheetKind();
    bool keptExisting = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaComponentSet* set = list->GetComponentSet(i);
        if (!set || set->GetName() != Name || (kind != 5 && set->GetFloorIDPath() != FloorIDPath))
            continue;
        if (kind == 6 && MustKeepExistingDefinition(*set)) {
            keptExisting = true;
            break;
        }
        return set;
    }
    TCaComponentStore& store = kvld::SystemComponentStore();
    TCaSysComponentSet* entry = nullptr;
    for (int i = 0; !entry && i < store.GetCount(); ++i)
        if (TCaSysComponentSet* candidate = store.GetSet(i);
            candidate && candidate->GetCompCategory() == Category && candidate->GetCompSubClass() == SubClass)
            entry = candidate;
    if (!entry)
        return nullptr;
    TCaComponentSet* made = CreateDefinitionFromLibrary(*entry);
    if (!made)
        return nullptr;
    if (kind != 5) {
        if (TCaBluePrintMapToFloor* mapping = project->GetCurMapToFloor())
            made->SetFloor(mapping);
        made->SetFloorIDPath(FloorIDPath);
    }
    if (keptExisting)
        Name = list->MakeUniqueNameInSpec(Name, made->GetCompSpec());
    made->SetName(Name);
    return made;
}

TCaComponentSet* TCaCADSheetDistinguishBaseCommand::CreateDefinitionFromLibrary(TCaSysComponentSet& Entry)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!list)
        return nullptr;
    std::unique_ptr<TCaComponentSet> made = kvld::MakeObject<TCaComponentSet>();
    made->SetOwner(list);
    made->AssignSysCompSet(&Entry);
    const std::string shapeClass = GetShapeClassName();
    if (std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(shapeClass)) {
        if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(shapeClass))
            shape->Assign(stored);
        made->SetParameterizeShape(std::move(shape));
    }
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaComponentSet* other = list->GetComponentSet(i);
        if (other && SameCurrentTemplate(*other, *made) &&
            (other->GetParameterizeShape() != nullptr) == (made->GetParameterizeShape() != nullptr)) {
            made->SetCurCommandName(other->GetCurCommandName());
            break;
        }
    }
    TCaComponentSet* added = made.get();
    list->Add(made.release());
    return added;
}
