/*
 * Runs the editing of a component definition's current template: Setup builds the rows and loads
 * the frame, RowClicked switches what the frame shows, and Confirm or Closed ends the edit. The
 * rows hang under one root item that the view reads, while the edits themselves go through the
 * frame. Confirm applies the changes but does not release the frame's data; Closed does that and
 * must follow with the outcome.
 */
#include "Forms/Properties/kvldEdtCompSetProp.h"

#include "Forms/Properties/kvldTemplateCompProperties.h"
#include "Forms/Properties/unCaCompSetEditView.h"

#include "BusiModel/ComponentSets/unCaCompViewItem.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

bool& ClassDialogRememberPage()
{
    static bool remember = true;
    static const void* owner = nullptr;
    // The remembered choice belongs to one application context: when the context pointer differs
    // from the last one seen, the flag starts again at true. Callers get a reference, so writing
    // through it changes the value for later dialogs.
    if (const void* context = AppContext(); context != owner) {
        owner = context;
        remember = true;
    }
    return remember;
}

TEdtCompSetProp::TEdtCompSetProp(TTemplateCompPropertiesFrame& Frame)
    : FFrame(Frame), FView(std::make_unique<TCaCompSetEditView>()), FRoot(MakeObject<TCaCompViewItem>())
{
    OnWarning = [](const std::string& Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "警告"); };
    OnConfirm = [](const std::string& Text) {
        return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "确认");
    };
}

TEdtCompSetProp::~TEdtCompSetProp()
{
    // Destruction without a prior Closed counts as a cancel, provided Setup has bound a
    // definition. The frame is only referenced, so it must still be alive here.
    if (!FClosed && FDefinition)
        Closed(false);
    // FRoot is declared after FView and so is destroyed first; the view has to let go of it before
    // that.
    FView->SetOwnerObject(nullptr);
}

bool TEdtCompSetProp::HasSubTemplates() const { return FTemplate && FTemplate->GetSubTemplateCount() > 0; }
bool TEdtCompSetProp::HasGroups() const { return FTemplate && FTemplate->HasCombinParam(); }

void TEdtCompSetProp::AddSubTemplates(TCaTemplateComponent& Template)
{
    // Depth first, with each item put directly under the root: sub-templates A (holding A1) and B
    // give the rows A, A1, B.
    for (int i = 0; i < Template.GetSubTemplateCount(); ++i) {
        TCaTemplateComponent* sub = Template.GetSubTemplate(i);
        // A fresh dialog starts from nothing done to the sub-template.
        sub->SetEditState(stNone);
        auto item = MakeObject<TCaCompViewItem>();
        item->Load(sub);
        item->SetOwner(FRoot.get());
        FRoot->Add(item.release());
        AddSubTemplates(*sub);
    }
}

bool TEdtCompSetProp::Setup(TCaComponentSet& Definition)
{
    FDefinition = &Definition;
    // The set-up notice carries the message number as its kind.
    SendChangeNotify(&Definition, 1, 2026);
    Definition.CalcIfNeeded();
    FTemplate = Definition.GetCurrentTemplate();
    if (FTemplate) {
        FRoot->Load(FTemplate);
        AddSubTemplates(*FTemplate);
        // The rows hold copies of the parameter groups, placed behind the sub-templates' items.
        for (TObject* object : FTemplate->GetCombinParamCollect())
            if (auto* group = dynamic_cast<TCaCombinParamCollectItem*>(object)) {
                auto copy = MakeObject<TCaCombinParamCollectItem>();
                copy->AssignFrom(group);
                copy->SetOwner(FRoot.get());
                FRoot->Add(copy.release());
            }
    }
    FView->SetOwnerObject(ShowsList() ? FRoot.get() : nullptr);
    FView->DataBind();
    TCaTemplateComponent* top = FTemplate;
    // Climbs the owners to the top template. An owner that is no template ends the climb with
    // null, and the frame is then given null.
    while (top && !top->IsTopTemplate())
        top = dynamic_cast<TCaTemplateComponent*>(top->GetOwner());
    FFrame.SetTopTemplate(top);
    FFrame.LoadTemplate(FTemplate, FRoot.get(), ClassDialogRememberPage(), true);
    return true;
}

int TEdtCompSetProp::ClientWidth(bool MapPage) const
{
    if (MapPage)
        return HasSubTemplates() ? 955 : 735;
    return ShowsList() ? 750 : 520;
}

void TEdtCompSetProp::RowClicked(int Row)
{
    TObject* row = FView->GetRowObject(Row);
    if (auto* item = dynamic_cast<TCaCompViewItem*>(row)) {
        // Items that carry something other than a template are ignored, leaving the frame as it
        // is.
        if (dynamic_cast<TCaTemplateComponent*>(item->GetDataObject()))
            FFrame.LoadTemplate(item->GetDataObject(), item, false, false);
    } else if (auto* group = dynamic_cast<TCaCombinParamCollectItem*>(row)) {
        FFrame.LoadTemplate(group, dynamic_cast<TCaCompViewItem*>(FView->GetRowObject(0)), false, false);
    }
}

bool TEdtCompSetProp::Confirm(bool MapPage, bool& ForceOverwrite)
{
    TCaTemplateComponent* t = FFrame.GetTemplate();
    TCaListParameterizeShape* shape = FFrame.MapShape();
    // Wrong formulas in the section shape refuse the confirmation outright, while those in the
    // component's own parameters can be accepted by the user. Both checks come before
    // ApplyChanges, so a false return has applied nothing.
    if (shape && shape->GetShapeParamList() && !shape->GetShapeParamList()->AllParamsValid()) {
        OnWarning(MapPage ? "存在错误的参数公式,请修正！" : "参数图页签中存在错误的参数公式,请修正！");
        return false;
    }
    TCaCompParamList* params = t ? t->GetParamList() : nullptr;
    if (params && !params->AllParamsValid() && !OnConfirm("存在错误的参数公式，是否确定要保存错误的公式？"))
        return false;
    FFrame.ApplyChanges();
    // Asked once the changes are applied: No only clears the caller's flag, and the confirmation
    // goes on.
    if (ForceOverwrite && FFrame.GetModified() && !OnConfirm("是否确定要强制覆盖？"))
        ForceOverwrite = false;
    if (FDefinition) {
        // The definition is calculated before its shape goes to the templates and the steel shapes
        // to the instances; the project's calculation comes last so that it works on the updated
        // instances.
        FDefinition->CalcIfNeeded();
        FDefinition->ApplyShapeToTemplates();
        FDefinition->PushSteelShapesToInstances();
        if (auto* project = dynamic_cast<TCaProject*>(FDefinition->GetRoot()))
            project->DoCalculate();
    }
    return true;
}

void TEdtCompSetProp::Closed(bool Accepted)
{
    if (FClosed)
        return;
    // Set before the work, so that neither a second call nor the destructor cancels again or
    // undoes an accepted edit.
    FClosed = true;
    if (!Accepted) {
        FFrame.CancelChanges();
        if (FDefinition) {
            SendChangeNotify(FDefinition, 1, 0);
            FDefinition->CalcIfNeeded();
        }
    }
    FFrame.ReleaseData();
}

} // namespace kvld
