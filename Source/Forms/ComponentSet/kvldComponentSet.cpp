#include "Forms/ComponentSet/kvldComponentSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Generation/unCaAutoExtendPillar.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldPlacedShapesRefresh.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldComponentSetDialogsIntf.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Forms/ComponentSet/kvldComponentSetUndo.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(kvld::TComponentSetPanel, TObject, nullptr, {})

namespace kvld {

namespace {

using unCaCompSetPageView::TCaBasePageViewItem;

using TUndoStep = TComponentSetUndoStep;

// The step of a definition's own display properties (visibility, colour).
constexpr const char* kClassPropertiesStep = "修改构件类属性";

bool Confirm(const std::string& Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "确认"); }

} // namespace

TComponentSetPanel::TComponentSetPanel()
{
    FView.OnFilterRow = [this](TObject* Row, bool& Accept) { FilterRow(Row, Accept); };
}

TComponentSetPanel::~TComponentSetPanel() = default;

bool TComponentSetPanel::BindProject(TCaProject* Project)
{
    FProject = Project;
    if (!Project) {
        FSets = nullptr;
        FSheets = nullptr;
        return false;
    }
    FSets = Project->GetComponentSetList();
    FSheets = Project->GetBluePrintList();
    FShowComponents = false;
    Rebuild(true, nullptr);
    return true;
}

void TComponentSetPanel::ClearPanel()
{
    FView.ClearTree();
    FView.SetOwnerObject(nullptr);
    FProject = nullptr;
    FSets = nullptr;
    FSheets = nullptr;
    FItemIndex = -1;
    FTopIndex = 0;
    if (ShowRows)
        ShowRows();
}

void TComponentSetPanel::Refresh()
{
    if (OnPanelChanged)
        OnPanelChanged();
    if (IsShown && !IsShown()) {
        FStale = true;
        if (FParameterPanel)
            FParameterPanel->ProjectChanged(FProject);
        return;
    }
    FStale = false;
    Rebuild(FRequestRebuild, FRequestSelect);
    if (FParameterPanel)
        FParameterPanel->ProjectChanged(FProject);
    if (OnUpdateRibbonTab)
        OnUpdateRibbonTab();
}

bool TComponentSetPanel::RowObjectAlive(const TRow& Row) const
{
    TObject* object = Row.GetDataObject();
    if (!FProject || !object)
        return false;
    if (Row.Level == 1)
        return FSets && FSets->IndexOf(object) >= 0;
    if (Row.Level == 2) {
        TCaBluePrintComponentList* placed = FProject->GetBluePrintComponentList();
        return placed && placed->IndexOf(object) >= 0;
    }
    return true;
}

std::string TComponentSetPanel::FloorBoxText() const
{
    return FBoard ? FBoard->GetFloorBox().SelectedText() : std::string();
}

std::string TComponentSetPanel::CurrentFloorName() const
{
    return SheetFloorName(FProject ? FProject->GetCurBluePrint() : nullptr);
}

void TComponentSetPanel::FilterRow(TObject* Row, bool& Accept) const
{
    const auto* row = dynamic_cast<const TRow*>(Row);
    Accept = row && (row->Category == "门窗洞口" || row->FloorName == CurrentFloorName());
}

void TComponentSetPanel::Rebuild(bool RebuildRows, TObject* Select)
{
    if (!RebuildRows || !FProject) {
        if (ShowRows)
            ShowRows();
        return;
    }
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    const std::string floorText = FloorBoxText();
    FView.FloorNo = FloorNameToFloorNo(floorText);
    FView.SetOwnerObject(FProject);
    FView.FloorIDPath = SheetFloorPath(sheet);
    FView.FloorName = SheetFloorName(sheet);
    FView.SetShowComponents(FShowComponents);
    FView.DataBind();

    TCaComponentSet* currentSet = FSets ? FSets->GetCurrentComponentSet() : nullptr;
    TCaBluePrintComponentList* placedList = FProject->GetBluePrintComponentList();
    auto* currentPlaced = placedList ? dynamic_cast<TCaBluePrintComponent*>(placedList->GetCurrentComponent()) : nullptr;
    TCaComponentList* components = FProject->GetComponentList();
    if (currentPlaced && components)
        components->SetCurrentComponent(currentPlaced->FindFloorComponentByName(floorText));
    TCaComponent* current = components ? components->GetCurrentComponent() : nullptr;

    int taken = -1;
    if (Select) {
        for (int i = 0; i < GetRowCount(); ++i)
            if (GetRow(i)->GetDataObject() == Select)
                taken = i;
    } else {
        bool searching = current != nullptr;
        bool metCategory = false;
        const std::string spec = current ? current->GetCompSpec() : std::string();
        const std::string category = current ? current->GetCompCategory() : std::string();
        const std::string subClass = current ? current->GetCompSubClass() : std::string();
        for (int i = 0; i < GetRowCount(); ++i) {
            const TRow& row = *GetRow(i);
            if (searching) {
                const bool sameCategory = row.Spec == spec && row.Category == category;
                metCategory = metCategory || sameCategory;
                if (!metCategory && row.Spec == spec)
                    taken = i;
                else if (sameCategory) {
                    taken = i;
                    searching = row.SubClass != subClass;
                }
            }
            TObject* object = row.GetDataObject();
            if (object && (object == currentSet || object == currentPlaced))
                taken = i;
        }
    }
    FItemIndex = taken;
    FTopIndex = std::clamp(FTopIndex, 0, std::max(0, GetRowCount() - 1));
    if (taken >= 0) {
        if (taken < FTopIndex)
            FTopIndex = taken;
        else if (taken - FTopIndex > 9)
            FTopIndex = taken - 3;
    }
    if (ShowRows)
        ShowRows();
}

void TComponentSetPanel::NotifyChanged(bool RebuildRows, TObject* Select)
{
    FRequestRebuild = RebuildRows;
    FRequestSelect = Select;
    Refresh();
    // What the board showed for the old selection no longer fits it.
    if (FBoard) {
        FBoard->GetMediator().DeselectHangingSteel();
        FBoard->HideEccentricityForms();
    }
    if (FProject)
        FProject->NotifyObservers(this);
    FRequestRebuild = true;
    FRequestSelect = nullptr;
}

void TComponentSetPanel::SelectComponentSet(TCaComponentSet* Definition)
{
    if (!FProject)
        return;
    if (TCaBluePrintComponentList* placed = FProject->GetBluePrintComponentList())
        placed->SetCurrentComponent(nullptr);
    if (TCaComponentList* components = FProject->GetComponentList())
        components->SetCurrentComponent(nullptr);
    if (FSets)
        FSets->SetCurrentComponentSet(Definition);
    if (TCaBluePrint* sheet = FProject->GetCurBluePrint())
        sheet->UnselectAllShapes();
}

bool TComponentSetPanel::StartDrawingSet(TCaComponentSet* Definition)
{
    if (!FSets)
        return false;
    FSets->SetCurrentComponentSet(Definition);
    return FBoard && Definition && FBoard->StartDrawingCurrentSet(true);
}

void TComponentSetPanel::StartDrawingCurrent()
{
    if (FSets)
        StartDrawingSet(FSets->GetCurrentComponentSet());
}

void TComponentSetPanel::ReselectCurrentRow()
{
    TRow* row = SelectedRow();
    if (auto* definition = row ? dynamic_cast<TCaComponentSet*>(row->GetDataObject()) : nullptr)
        SelectComponentSet(definition);
    if (FParameterPanel)
        FParameterPanel->ProjectChanged(FProject);
}

void TComponentSetPanel::HandleClickAt(int X, int Y, int Width)
{
    if (!FProject || Y < 0)
        return;
    const int line = FTopIndex + Y / Metrics.RowHeight;
    TRow* row = GetRow(line);
    if (!row)
        return;
    if (FBoard && FBoard->GetMediator().GetDrawMode() == kDigitizingMode)
        FBoard->StopDrawing();
    // What the click needs of the row is read now: drawing and notifying
    // rebuild the rows.
    const TRowLayout layout = LayoutRow(*row, Width, Metrics);
    TObject* object = row->GetDataObject();
    const int level = row->Level;
    const std::string spec = row->Spec;
    auto* definition = dynamic_cast<TCaComponentSet*>(object);
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(object);
    TCaComponentList* components = FProject->GetComponentList();
    TCaBluePrintComponentList* placedList = FProject->GetBluePrintComponentList();
    bool glyph = false;

    if (row->GetCount() > 0 && layout.Glyph.HasFrom(X)) {
        row->GetExpanded() ? row->Collapse(false) : row->Expand(false);
        glyph = true;
    } else if (level <= 1 && layout.Visibility.HasInside(X)) {
        // The definitions' visibility and colour are theirs, saved with the
        // project: each change is one step.
        const TTransactionScope step(kClassPropertiesStep, TTransactionScope::TUnchanged::Dropped);
        row->SetVisible(!(definition ? definition->GetVisible() : row->Visible));
    } else if (definition && layout.Swatch.HasInside(X)) {
        std::uint32_t colour = definition->GetColor();
        if (FDialogs && FDialogs->ChooseColour(colour)) {
            const TTransactionScope step(kClassPropertiesStep, TTransactionScope::TUnchanged::Dropped);
            definition->SetColor(colour);
            FSets->SetCurrentComponentSet(definition);
        }
    } else if (definition) {
        if (components)
            components->SetCurrentComponent(nullptr);
        StartDrawingSet(definition);
    } else if (placed && layout.Locate.HasInside(X)) {
        if (FBoard) {
            if (TCaComponent* onFloor = placed->FindFloorComponentByName(FloorBoxText())) {
                if (!FBoard->LocateComponentByObject(onFloor))
                    ShowInformation("该构件找不到对应的图形！");
            } else {
                FBoard->LocateBluePrintComponent(placed);
            }
        }
    } else if (placed) {
        if (!placedList || placedList->GetCurrentComponent() != placed) {
            if (FBoard)
                FBoard->FinishDrawing(false);
            if (FSets)
                FSets->SetCurrentComponentSet(dynamic_cast<TCaComponentSet*>(placed->GetComponentSetObj()));
            if (placedList)
                placedList->SetCurrentComponent(placed);
            if (components)
                components->SetCurrentComponent(placed->FindFloorComponentByName(FloorBoxText()));
            if (FBoard)
                FBoard->SelectShapesOfBluePrintComponent(placed);
        }
    } else {
        if (FSets)
            FSets->SetCurrentComponentSet(nullptr);
        if (placedList)
            placedList->SetCurrentComponent(nullptr);
        if (components)
            components->SetCurrentComponent(nullptr);
        if (TCaBluePrint* sheet = FProject->GetCurBluePrint())
            sheet->UnselectAllShapes();
        if (FBoard && FBoard->GetMediator().GetDrawMode() == kLibraryDrawingMode)
            FBoard->GetMediator().SetDrawMode(0);
    }
    if (!FProject)
        return;
    FItemIndex = line;
    FProject->SetCurPrjSpec(spec);
    NotifyChanged(glyph, object);
}

TCaComponentSet* TComponentSetPanel::SelectedDefinition() const
{
    TRow* row = SelectedRow();
    return row ? dynamic_cast<TCaComponentSet*>(row->GetDataObject()) : nullptr;
}

bool TComponentSetPanel::HandleDoubleClickAt(int Y)
{
    if (!FProject || Y < 0)
        return false;
    TRow* row = GetRow(FTopIndex + Y / Metrics.RowHeight);
    if (!row)
        return false;
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(row->GetDataObject())) {
        TCaComponentList* components = FProject->GetComponentList();
        TCaComponent* current = components ? components->GetCurrentComponent() : nullptr;
        auto* definition = dynamic_cast<TCaComponentSet*>(placed->GetComponentSetObj());
        if (current && FDialogs) {
            TCaBaseShape* shape = FBoard ? FBoard->GetMediator().GetCurrentShape() : nullptr;
            const TLoadedDialogAnswer answer = definition && definition->GetIsNoteComp()
                                                   ? FDialogs->ShowNoteComponentProperties(*current, *FProject, shape)
                                                   : FDialogs->ShowComponentProperties(*current);
            if (answer == TLoadedDialogAnswer::Ok)
                NotifyChanged(false, current);
        }
        return false;
    }
    if (!dynamic_cast<TCaComponentSet*>(row->GetDataObject()))
        return false;
    if (FBoard) {
        if (FBoard->GetMediator().GetDrawMode() == kLibraryDrawingMode)
            FBoard->GetMediator().SetDrawMode(0);
        FBoard->FinishDrawing(false);
    }
    return true;
}

bool TComponentSetPanel::ValidateRename(const std::string& Typed) const
{
    TCaComponentSet* definition = FSets ? FSets->GetCurrentComponentSet() : nullptr;
    if (!definition)
        return false;
    const std::string name(TrimText(Typed));
    if (name.empty()) {
        ShowInformation("构件名称不能为空！");
        return false;
    }
    const std::string subClass = definition->GetCompSubClass();
    const bool sharedKind = subClass == "门" || subClass == "窗";
    const std::string floorPath = SheetFloorPath(FProject->GetCurBluePrint());
    for (int i = 0; i < FSets->GetCount(); ++i) {
        TCaComponentSet* other = FSets->GetComponentSet(i);
        if (!other || other == definition || !SameText(other->GetName(), name))
            continue;
        if (sharedKind) {
            ShowInformation("该工程内已经存在“" + name + "”，请修改！");
            return false;
        }
        if (other->GetFloorIDPath() == floorPath) {
            ShowInformation("该图纸已存在“" + name + "”，请重输！");
            return false;
        }
    }
    return true;
}

void TComponentSetPanel::EndRename(const std::string& Typed)
{
    TCaComponentSet* definition = FSets ? FSets->GetCurrentComponentSet() : nullptr;
    if (!definition || !ValidateRename(Typed))
        return;
    const std::string name(TrimText(Typed));
    if (name != definition->GetName()) {
        {
            // One step: the definition, its templates and placed components are
            // in the pages, the storey components keep their former names
            // beside the step, so undo gives the old name back everywhere.
            const TTransactionScope step("重命名构件类");
            definition->SetName(name);
        }
        FProject->NotifyObservers(this);
    }
    // Posted, not run here: no handler runs inside the editor's focus change.
    if (PostStartDrawing)
        PostStartDrawing();
}

void TComponentSetPanel::DeleteSelected()
{
    TRow* row = SelectedRow();
    if (!FProject || !row)
        return;
    if (auto* definition = dynamic_cast<TCaComponentSet*>(row->GetDataObject())) {
        TCaBluePrint* sheet = FProject->GetCurBluePrint();
        const std::string name = definition->GetName();
        if (!definition->CanDelete(sheet)) {
            ShowInformation("构件分类“" + name + "”已经存在构件，\r\n请先删除对应构件！");
            return;
        }
        if (!Confirm("确认删除构件分类“" + name + "”?"))
            return;
        const TUndoStep step("删除构件类");
        const std::string floorPath = SheetFloorPath(sheet);
        if (definition->IsDoorOrWindow() && !floorPath.empty())
            definition->RemoveFloorIDPath(floorPath);
        else
            FSets->Remove(definition);
        FProject->SetDirty(true);
        NotifyChanged(true, nullptr);
        if (FBoard)
            FBoard->StopDrawing();
        ReselectCurrentRow();
        return;
    }
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(row->GetDataObject())) {
        if (!Confirm("确认删除构件“" + placed->GetLocation() + placed->GetSpecText() + "”?"))
            return;
        const TUndoStep step("删除构件");
        FProject->GetBluePrintComponentList()->Remove(placed);
        FProject->SetDirty(true);
        NotifyChanged(true, nullptr);
        if (FBoard)
            FBoard->StopDrawing();
    }
}

void TComponentSetPanel::DuplicateSelected()
{
    TCaComponentSet* definition = SelectedDefinition();
    if (!definition || !FSets)
        return;
    TCaComponentSet* copy = FSets->DuplicateComponentSet(definition);
    if (!copy)
        return;
    const std::string floorPath = SheetFloorPath(FProject->GetCurBluePrint());
    if (copy->IsDoorOrWindow() && !floorPath.empty() && !ListsFloorPath(*copy, floorPath))
        copy->AddFloorIDPath(floorPath);
    SelectComponentSet(copy);
    NotifyChanged(true, copy);
}

void TComponentSetPanel::ToggleComponents()
{
    FShowComponents = !FShowComponents;
    TRow* row = SelectedRow();
    TObject* selected = row ? row->GetDataObject() : nullptr;
    Rebuild(true, selected);
    if (selected)
        NotifyChanged(false, selected);
}

void TComponentSetPanel::ExpandAll()
{
    FView.ExpandAll(true);
    Rebuild(true, nullptr);
}

void TComponentSetPanel::CollapseAll()
{
    FView.CollapseAll(true);
    Rebuild(true, nullptr);
}

void TComponentSetPanel::AddDefinition()
{
    if (!FProject || !FDialogs || !FDialogs->HasQuickAdd())
        return;
    if (FBoard)
        FBoard->FinishDrawing(true);
    FDialogs->ShowQuickAdd(*FProject, SelectedRow(), FloorBoxText());
}

void TComponentSetPanel::NewNoteComponent()
{
    if (FProject && FBoard)
        FBoard->StartNewNoteComponent();
}

void TComponentSetPanel::BulkDelete()
{
    if (!FProject || !FDialogs || !FDialogs->ShowBulkDelete(*FProject, SelectedDefinition()))
        return;
    FProject->SetDirty(true);
    NotifyChanged(true, nullptr);
    if (FBoard)
        FBoard->StopDrawing();
    ReselectCurrentRow();
}

void TComponentSetPanel::CopyToOtherBluePrints()
{
    if (!FProject || !FDialogs)
        return;
    if (!FSheets || FSheets->GetCount() <= 1) {
        ShowInformation("没有目标图纸!");
        return;
    }
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    if (!sheet || sheet->GetFloorName().empty()) {
        ShowInformation("当前图纸未关联楼层，请先关联楼层!");
        return;
    }
    const TCaNonUndoableScope unrecorded;
    FDialogs->ShowCopyToOtherBluePrints(*FProject, SelectedRow());
}

void TComponentSetPanel::CopyBetweenFloors()
{
    if (!FProject || !FDialogs || !FBoard)
        return;
    const TCaNonUndoableScope unrecorded;
    FDialogs->ShowCopyBetweenFloors(FBoard->GetMediator(), SelectedRow());
}

bool TComponentSetPanel::PrepareClassMenu()
{
    if (!SelectedDefinition())
        return false;
    if (FBoard)
        FBoard->FinishDrawing(false);
    return true;
}

void TComponentSetPanel::EditClassProperties()
{
    TCaComponentSet* definition = SelectedDefinition();
    if (!definition || !FDialogs)
        return;
    {
        const TCaNonUndoableScope unrecorded;
        if (FDialogs->ShowClassProperties(*definition) == TLoadedDialogAnswer::Ok) {
            TCaTemplateComponent* current = definition->GetCurrentTemplate();
            if (current) {
                current->PushSteelShapesToInstances();
                RemoveFlaggedParams(*current);
                SendChangeNotify(current, cdDownward, 0);
                current->Calculate();
            }
            FProject->DoCalculate();
            if (current)
                RefreshPlacedShapes(*current);
            FProject->DoCalculate();
        }
    }
    NotifyChanged(true, nullptr);
}

void TComponentSetPanel::RemoveFlaggedParams(TCaTemplateComponent& Template)
{
    // A template that is itself to go keeps what it has.
    if (Template.GetEditState() == stDel)
        return;
    if (TCaCompParamList* params = Template.GetParamList())
        for (int i = params->Count() - 1; i >= 0; --i)
            if (TCaCompParam* param = params->Items(i); param && param->GetState() == stDel)
                params->Delete(i);
    for (int i = Template.GetSubTemplateCount() - 1; i >= 0; --i) {
        TCaTemplateComponent* sub = Template.GetSubTemplate(i);
        if (!sub)
            continue;
        if (sub->GetEditState() == stDel)
            Template.DeleteChild(i);
        else if (sub->GetEditState() == stNone || sub->GetEditState() == stEdit)
            RemoveFlaggedParams(*sub);
    }
}

void TComponentSetPanel::AutoGenerateBasePillars()
{
    if (!FProject || !Confirm("确定自动生成底层柱？"))
        return;
    const TCaNonUndoableScope unrecorded;
    TCaAutoExtendPillar extender(FProject);
    extender.ExtendAll(FBoard ? &FBoard->GetMediator() : nullptr);
}

bool TComponentSetPanel::HasDeletableSet() const
{
    if (!FProject || !FSets)
        return false;
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    const std::string floorName = CurrentFloorName();
    for (int i = 0; i < FSets->GetCount(); ++i) {
        TCaComponentSet* set = FSets->GetComponentSet(i);
        if (!set)
            continue;
        const std::string name = set->GetCompFloorName();
        if ((name.empty() || name == floorName) && set->CanDelete(sheet))
            return true;
    }
    return false;
}

bool TComponentSetPanel::HasSetOnCurrentFloor() const
{
    if (!FProject || !FSets)
        return false;
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    for (int i = 0; i < FSets->GetCount(); ++i)
        if (TCaComponentSet* set = FSets->GetComponentSet(i); set && OfferedOnSheetFloor(*set, sheet))
            return true;
    return false;
}

bool TComponentSetPanel::HasComponents() const
{
    TCaComponentList* components = FProject ? FProject->GetComponentList() : nullptr;
    return components && components->GetCount() > 0;
}

TComponentSetPanel::TActionStates TComponentSetPanel::GetActionStates() const
{
    TActionStates states;
    const bool project = FProject != nullptr;
    const bool sheet = project && FProject->GetCurBluePrint();
    const bool rows = GetRowCount() > 0;
    const TRow* row = SelectedRow();
    states.Add = sheet && FDialogs && FDialogs->HasQuickAdd();
    states.NewNote = sheet && FBoard;
    states.Delete = row && row->Level >= 1;
    states.BulkDelete = project && rows && HasDeletableSet();
    states.ExpandCollapse = project && rows;
    states.Duplicate = row && row->Level == 1;
    states.CopyToOtherBluePrints = sheet && HasSetOnCurrentFloor();
    states.CopyBetweenFloors = HasComponents();
    return states;
}

} // namespace kvld
