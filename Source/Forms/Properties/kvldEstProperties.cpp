/*
 * Edits a placed component through a working copy held by the property frame, so the source stays
 * as it is until Confirm writes the copy back. LoadComponent fills the copy, keeps the top
 * component's earlier state in FPreEdit, and sets up the list, the width and the selected row. The
 * list provider asks ListText for its texts, and RowClicked loads a row's object into the frame.
 * Confirm checks, applies, updates the segments and recalculates in that order; Closed then
 * detaches the project and the list and releases the frame.
 */
#include "Forms/Properties/kvldEstProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Statistics/unCaPrjCombineCompView.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <cctype>

namespace kvld {

namespace {

// A component is shown with its segments unless its pieces are only a
// matter of its own calculation.
bool HasSegmentsOf(TCaComponent& Component)
{
    return Component.GetChildCount() > 0 &&
           !IsOneOf(Component.GetCompSubClass(), {"过梁", "连梁", "暗梁", "圈梁", "压顶"});
}

int IndexOf(std::string_view Text)
{
    // Nine digits at most keep the value below the int limit, so stoi cannot overflow. Signs and
    // blanks are no digits either: "12" gives 12, while "-1" and " 3" give 0.
    if (Text.empty() || Text.size() > 9)
        return 0;
    for (char c : Text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
    return std::stoi(std::string(Text));
}

TCaBluePrintComponent* DrawnOf(TCaComponent* Component)
{
    return Component ? dynamic_cast<TCaBluePrintComponent*>(Component->GetBluePrintComponentObj()) : nullptr;
}

} // namespace

TEstProperties::TEstProperties() : FView(std::make_unique<TCaPrjCombineCompView>())
{
    for (const char* name : {"Index", "Name"}) {
        TThunderProvField* field = FListProvider.AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
    FView->SetDataProvider(&FListProvider);
    FListProvider.SetDataView(FView.get());
    FListProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                             std::string& Value, int& HRValue) {
        Value = ListText(ARow, FieldName);
        HRValue = 0;
    };
    FFrame.OnParamListChanged = [this] { FListProvider.DataBind(); };
    FFrame.OnNameChanged = [this](TCaComponent*) {
        // FSelectedRow counts the title row and the view's rows do not, hence the minus one. The
        // list is bound anew only if the selected component has an owner but no owner component.
        auto* component = dynamic_cast<TCaComponent*>(FView->GetRowObject(FSelectedRow - 1));
        if (component && component->GetOwner() && !component->GetOwnerComponent()) {
            FView->SetOwnerObject(component);
            FListProvider.DataBind();
        }
    };
    // Receives the top component's state in LoadComponent; Confirm takes the old name from it, and
    // UpdateSegments compares or cuts against it.
    FPreEdit = MakeObject<TCaComponent>();
}

TEstProperties::~TEstProperties()
{
    // The project's handler captures this object, so it must be taken off before the object goes.
    HookProject(false);
    FView->SetOwnerObject(nullptr);
    FListProvider.SetDataView(nullptr);
}

bool TEstProperties::LoadComponent(TCaComponent& Component, std::string_view IndexText)
{
    TCaComponentCopy* copy = FFrame.WorkingCopy();
    if (!copy)
        return false;
    copy->Assign(&Component);
    // A placed component's section lives with its drawn component; the copy
    // edits a copy of it, which 确定 writes back.
    if (!copy->GetOwnParameterizeShape() && Component.GetParameterizeShape())
        copy->AssignParameterizeShape(Component.GetParameterizeShape());
    FHasSegments = HasSegmentsOf(Component);
    // Combined parameters alone also bring up the list, but only segments lead to a preselected
    // row further down.
    FListMode = FHasSegments || Component.HasCombinParam();
    if (FListMode) {
        copy->Expand(true);
        FView->SetOwnerObject(copy);
        FListProvider.DataBind();
    }
    FFrame.SetEditingTop(Component.IsTopComponent());
    TCaBaseComponent* top = Component.IsTopComponent() ? &Component : Component.GetTopComponent();
    auto* topComponent = dynamic_cast<TCaComponent*>(top);
    FFrame.SetTopComponent(topComponent);
    // Taken before any edit reaches the source. Without a top component FPreEdit keeps what it
    // had.
    if (topComponent)
        FPreEdit->Assign(topComponent);
    TCaBluePrintComponent* drawn = DrawnOf(&Component);
    FShowAllFloors = drawn && drawn->GetFloorComponents().size() >= 2;
    const bool loaded = FFrame.LoadItem(copy, true, CompPropertiesMemory().FRememberPage);
    // Hooked behind LoadItem, so on a first load a change the project reports while the item loads
    // does not set FProjectChanged.
    HookProject(true);
    if (FFrame.ActivePage() == cpMap)
        FClientWidth = FHasSegments ? kSegmentMapWidth : kListWidth;
    else
        FClientWidth = FListMode ? kListWidth : kSingleWidth;
    FSelectedRow = 1;
    if (FListMode && FHasSegments) {
        // Grid row 0 is the title and row 1 the whole component, so position 0 stands at row 2.
        // With 4 data rows the grid has 5: "1" picks row 3, while "7" would give row 9 and falls
        // back to the last row, 4.
        const int gridRows = ListRowCount() + 1;
        const int row = IndexOf(IndexText) + 2;
        RowClicked(row < gridRows ? row : gridRows - 1);
    }
    return loaded;
}

void TEstProperties::HookProject(bool On)
{
    // Lets go of the earlier project first, so at most one project holds the handler. Setting it
    // replaces whatever handler the project had.
    if (FHookedProject)
        FHookedProject->OnDataChanged = nullptr;
    FHookedProject = On ? FFrame.GetProject() : nullptr;
    if (FHookedProject)
        FHookedProject->OnDataChanged = [this](TCaProject*) { FProjectChanged = true; };
}

int TEstProperties::ListRowCount() { return FListMode ? FView->GetRowCount() : 0; }

std::string TEstProperties::ListText(int DataRow, const std::string& FieldName)
{
    if (FieldName == "Index")
        return " " + std::to_string(DataRow + 1);
    TObject* object = FView->GetRowObject(DataRow);
    auto* copy = dynamic_cast<TCaComponentCopy*>(object);
    // Data row 0 is the whole component, so the data row serves as the segment's number without
    // adding one: row 2 reads "第2段". Beams are counted in spans instead, and there a label's
    // display name goes before "第2跨".
    if (copy && !copy->IsTopComponent() && FFrame.WorkingCopy()) {
        TCaComponentCopy& whole = *FFrame.WorkingCopy();
        const std::string n = std::to_string(DataRow);
        if (whole.GetCompSubClass() != "基础梁" && std::as_const(whole).GetCompCategory() != "梁")
            return "第" + n + "段";
        if (TCaGirderLableList* labels = whole.GetGirderLableList())
            if (DataRow < labels->GetCount())
                if (TCaGirderLable* label = labels->GetLable(DataRow); label && !label->GetDisplayName().empty())
                    return label->GetDisplayName();
        return "第" + n + "跨";
    }
    auto* named = dynamic_cast<TCaBaseItem*>(object);
    return named ? named->GetName() : std::string();
}

void TEstProperties::RowClicked(int GridRow)
{
    // Remembered even if the row holds nothing the frame can load, since the selection moves
    // either way.
    FSelectedRow = GridRow;
    TObject* object = FView->GetRowObject(GridRow - 1);
    if (dynamic_cast<TCaComponent*>(object) || dynamic_cast<TCaCombinParamCollectItem*>(object))
        FFrame.LoadItem(object, false, CompPropertiesMemory().FRememberPage);
}

// ---- 确定 -----------------------------------------------------------------------------

bool TEstProperties::SegmentDiffersFromWall(TCaComponent& Wall)
{
    if (std::as_const(Wall).GetCompCategory() != "墙")
        return false;
    for (int i = 0; i < Wall.GetChildCount(); ++i) {
        auto* segment = dynamic_cast<TCaComponent*>(Wall.GetChild(i));
        if (!segment)
            continue;
        // Parameter lists or shapes are compared only when both sides have one; a segment lacking
        // either does not count as different for that reason.
        if (Wall.GetParamList() && segment->GetParamList() &&
            !Wall.GetParamList()->IsSameEditable(segment->GetParamList()))
            return true;
        TCaBaseParameterizeShape* own = Wall.GetParameterizeShape();
        TCaBaseParameterizeShape* theirs = segment->GetParameterizeShape();
        if (own && theirs && !own->Equals(theirs))
            return true;
    }
    return false;
}

void TEstProperties::UpdateSegments()
{
    TCaComponent* top = FFrame.TopComponent();
    TCaBluePrintComponent* drawn = DrawnOf(top);
    if (!top || !drawn)
        return;
    const auto cut = [&] {
        // The drawn component is calculated before top is cut against its earlier state.
        // Afterwards the frame's top component is cleared, so code that needs it must fetch it
        // before the cut.
        drawn->Calculate();
        std::vector<TObject*> created;
        TCaBreakComponent::BreakComponent(top, FPreEdit.get(), created);
        FFrame.SetTopComponent(nullptr);
    };
    // Three cases: with section shapes the spans are only synchronised; other components that are
    // no walls are cut, apart from the sub-classes named below; a wall is cut when the edit was
    // not for the top, or when a segment no longer matches it.
    if (TCaSectionShapeList* sections = drawn->GetSectionShapeList(); sections && sections->GetCount() > 0)
        TCaBreakComponent::SyncSpanSections(top, FPreEdit.get());
    else if (std::as_const(*drawn).GetCompCategory() != "墙") {
        if (!IsOneOf(top->GetCompSubClass(), {"过梁", "压顶", "连梁"}))
            cut();
    } else if (!FFrame.GetChangedForTop() || SegmentDiffersFromWall(*top)) {
        cut();
    }
}

bool TEstProperties::Confirm(TObject* Sender)
{
    // Runs before the checks, so the panels are cleared even if the confirmation is then refused.
    if (OnClearQuantityPanels)
        OnClearQuantityPanels();
    TCaComponentCopy* copy = FFrame.WorkingCopy();
    if (!copy)
        return false;
    // Wrong shape formulas stop here, wrong component formulas only if the user declines. Up to
    // this point nothing has been written to the source.
    auto* shape = ListShapeOf(copy->GetParameterizeShape());
    if (shape && shape->GetShapeParamList() && !shape->GetShapeParamList()->AllParamsValid()) {
        Notifier().ShowMessage(TMessageKind::Warning,
                               FFrame.ActivePage() == cpMap ? "存在错误的参数公式,请修正！"
                                                            : "参数图页签中存在错误的参数公式,请修正！",
                               "警告");
        return false;
    }
    if (copy->GetParamList() && !copy->GetParamList()->AllParamsValid() &&
        !Notifier().ShowMessage(TMessageKind::Confirmation, "存在错误的参数公式，是否确定要保存错误的公式？", "确认"))
        return false;
    FFrame.ApplyChanges();
    // The name comes from the state before the edit, because ApplyToSource may change the live
    // component. A changed name also goes to the source's definition.
    const std::string oldName = FPreEdit->GetParamText("构件名称");
    copy->ApplyToSource(CompPropertiesMemory().FAllFloors);
    TCaComponent* source = copy->GetSource();
    if (source && !SameText(copy->GetParamText("构件名称"), oldName))
        FFrame.PushSummaryToDefinition(source, source->GetComponentSetObj());
    // Fetched before UpdateSegments, which may clear the frame's top component.
    TCaBluePrintComponent* drawn = DrawnOf(FFrame.TopComponent());
    if (drawn && FFrame.RulesChanged && FFrame.RulesChanged())
        SendManagerChangeNotify(drawn, 0, 12);
    // Coupling beams, concealed beams and strips are never cut into pieces;
    // the project is still recalculated and told, as after any other edit.
    const bool uncut = FFrame.GetChangedForTop() && drawn &&
                       IsOneOf(drawn->GetCompSubClass(), {"连梁", "暗梁", "止水素砼带", "后浇带"});
    // The exemption holds only for an edit of the top; after an edit of a single segment
    // UpdateSegments decides by its own list of sub-classes.
    if (!uncut)
        UpdateSegments();
    // FProjectChanged comes from the handler set by HookProject, so a change reported during the
    // steps above counts too.
    if (FProjectChanged && source)
        source->SetIsChanged(true);
    if (TCaProject* project = FFrame.GetProject()) {
        // Calculated before the observers are told, so they read the new results.
        project->DoCalculate();
        project->NotifyObservers(Sender);
    }
    return true;
}

void TEstProperties::Closed(bool Accepted)
{
    // Unhooked first, so that changes reported during the cancel no longer reach this object.
    HookProject(false);
    if (!Accepted) {
        try {
            FFrame.CancelChanges();
        } catch (...) {
            // A cancel that fails still closes the window; what it could not
            // drop is dropped with the frame.
        }
    }
    // The view may be bound to the frame's working copy and must drop it before ReleaseData.
    FView->SetOwnerObject(nullptr);
    FListProvider.DataBind();
    FFrame.ReleaseData();
}

} // namespace kvld
