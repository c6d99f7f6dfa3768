#include "Forms/Properties/kvldCompSetPropShow.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/kvldParamListUndo.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Properties/kvldEstPropertiesUndo.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(kvld::TCompSetPropPanel, TObject, nullptr, {})

namespace kvld {

namespace {

constexpr std::string_view kSelected = "已选中:";
constexpr std::string_view kJoint = "、";

std::string Joined(const std::vector<std::string>& Names)
{
    std::string text;
    for (const std::string& name : Names)
        text += (text.empty() ? "" : std::string(kJoint)) + name;
    return text;
}

} // namespace

TCompSetPropPanel::TCompSetPropPanel(TPropEditorFrame& Editor) : FEditor(Editor) { FEditor.SetReadOnly(false); }

TCompSetPropPanel::~TCompSetPropPanel() = default;

bool TCompSetPropPanel::HasSelection() const
{
    TCaProject* project = FEditor.GetProject();
    TCaComponentList* components = project ? project->GetComponentList() : nullptr;
    return components && !components->GetSelectedComponents().empty();
}

void TCompSetPropPanel::SetCaption(std::string Caption)
{
    FCaption = std::move(Caption);
    if (ShowCaption)
        ShowCaption(FCaption);
}

void TCompSetPropPanel::Update()
{
    TCaProject* project = FEditor.GetProject();
    if (!project)
        return;
    if (IsShown && !IsShown()) {
        FRefreshPending = true;
        return;
    }
    FRefreshPending = false;
    FNameList.clear();
    if (HasSelection()) {
        TCaComponentList* components = project->GetComponentList();
        const auto& onFloor = components->GetSelectedComponentsOnCurrentFloor();
        const std::vector<TCaComponent*> list(onFloor.begin(), onFloor.end());
        const std::string caption = list.size() == 1 ? std::string("构件参数") : GetSelectionCaption(list);
        if (caption.empty())
            FEditor.SetSkipNextBinding(true);
        // The caption after the binding: the toggle's state follows what is bound.
        FEditor.BindCurrentSelection();
        SetCaption(caption);
        if (TCaComponent* bound = FEditor.GetBoundComponent())
            if (TCaComponentSetList* sets = project->GetComponentSetList())
                for (int i = 0; i < sets->GetCount(); ++i)
                    if (TCaComponentSet* set = sets->GetComponentSet(i); set && set->CanTake(bound))
                        FNameList.push_back(set->GetName());
        if (OnDockCaption)
            OnDockCaption(FEditor.GetBoundComponent());
    } else {
        TCaComponentSetList* sets = project->GetComponentSetList();
        FEditor.BindCurrentSelection();
        SetCaption(sets && sets->GetCurrentComponentSet() ? "构件类参数" : "");
        if (OnDockCaption)
            OnDockCaption(FEditor.GetBoundDefinition());
    }
}

bool TCompSetPropPanel::SameKindForCaption(std::string_view A, std::string_view B)
{
    constexpr std::string_view kBeams[] = {"框架梁", "非框架梁", "屋面框架梁"};
    const auto isBeam = [&](std::string_view Text) {
        return std::find(std::begin(kBeams), std::end(kBeams), Text) != std::end(kBeams);
    };
    return A == B || (isBeam(A) && isBeam(B));
}

std::string TCompSetPropPanel::GetSelectionCaption(const std::vector<TCaComponent*>& List) const
{
    if (List.empty())
        return {};
    const auto width = [this](const std::string& Text) {
        return TextWidth ? TextWidth(Text) : static_cast<int>(Utf8Length(Text));
    };
    const int available = AvailableWidth ? AvailableWidth() : 1 << 30;
    const std::string head(kSelected);
    if (available < width(head))
        return head;
    std::vector<std::string> names;
    std::string firstKind;
    bool exceeded = false;
    for (TCaComponent* component : List) {
        if (!component)
            continue;
        const std::string kind = component->GetCompSubClass();
        if (names.empty())
            firstKind = kind;
        else if (!SameKindForCaption(firstKind, kind))
            return {};
        names.push_back(component->TCaBasePrjComp::GetName());
        exceeded = exceeded || width(head + Joined(names)) > available;
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
    std::string caption = head + Joined(names);
    if (!exceeded)
        return caption;
    // Whole characters come off the end until the text and "..." fit.
    while (Utf8Length(caption) > Utf8Length(head) && width(caption + "...") > available)
        caption = std::string(Utf8Copy(caption, 1, Utf8Length(caption) - 1));
    if (caption.size() >= kJoint.size() && caption.compare(caption.size() - kJoint.size(), kJoint.size(), kJoint) == 0)
        caption.erase(caption.size() - kJoint.size());
    return caption + "...";
}

void TCompSetPropPanel::Resized()
{
    TCaProject* project = FEditor.GetProject();
    TCaComponentList* components = project ? project->GetComponentList() : nullptr;
    if (!components)
        return;
    const auto& selected = components->GetSelectedComponents();
    if (selected.empty())
        SetCaption("");
    else if (selected.size() == 1)
        SetCaption("构件参数");
    else
        SetCaption(GetSelectionCaption(std::vector<TCaComponent*>(selected.begin(), selected.end())));
}

bool TCompSetPropPanel::IsNameRow(int Row)
{
    auto* param = dynamic_cast<TCaCompParam*>(FEditor.GetRowObject(Row));
    return param && param->GetCode() == "构件名称";
}

bool TCompSetPropPanel::HasNamePickList(int Row)
{
    return IsNameRow(Row) && !FNameList.empty();
}

void TCompSetPropPanel::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    // A store that raised before its after-step leaves no change open.
    FNonUndoable.reset();
    FEditor.BeforeStore(Row, FieldName, Value, HRValue);
    if (HRValue == 0)
        FNonUndoable.emplace();
}

void TCompSetPropPanel::AfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    // The change closes, with the history emptied, also when a step raises.
    struct TClose {
        std::optional<TCaNonUndoableScope>& FScope;
        ~TClose() { FScope.reset(); }
    } const close{FNonUndoable};
    FEditor.AfterStore(Row, FieldName, Value);
    AfterEdit();
}

void TCompSetPropPanel::AfterEdit()
{
    if (!HasSelection())
        if (TCaComponentSet* definition = FEditor.GetBoundDefinition()) {
            if (!AutoCalcEnabled()) {
                SendChangeNotify(definition, 1, 0);
                definition->CalcIfNeeded();
            }
            definition->ApplyShapeToTemplates();
            definition->PushSteelShapesToInstances();
        }
    StopCommandAndRecalc();
}

void TCompSetPropPanel::StopCommandAndRecalc()
{
    TCaProject* project = FEditor.GetProject();
    if (!project)
        return;
    if (OnStopCommand)
        OnStopCommand();
    project->DoCalculate();
    project->NotifyObservers(this);
}

namespace {

void KeepSectionForUndo(TCaBaseParameterizeShape* Shape)
{
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(Shape))
        if (TCaParameterizeShapeParamList* params = section->GetShapeParamList())
            KeepParamListForUndo(*params);
}

void KeepPlacedForUndo(TCaBluePrintComponent& Placed)
{
    KeepSectionForUndo(Placed.GetParameterizeShape());
    for (int i = 0; i < Placed.GetFloorComponentCount(); ++i)
        if (TCaComponent* floor = Placed.GetFloorComponent(i))
            KeepPropertiesEditForUndo(*floor);
}

} // namespace

void TCompSetPropPanel::KeepPictureEditForUndo()
{
    if (HasSelection()) {
        TCaProject* project = FEditor.GetProject();
        TCaComponentList* components = project ? project->GetComponentList() : nullptr;
        if (!components)
            return;
        for (TCaComponent* component : components->GetSelectedComponents()) {
            KeepPropertiesEditForUndo(*component);
            if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(component->GetBluePrintComponentObj()))
                KeepSectionForUndo(placed->GetParameterizeShape());
        }
        return;
    }
    TCaComponentSet* definition = FEditor.GetBoundDefinition();
    if (!definition)
        return;
    KeepSectionForUndo(definition->GetParameterizeShape());
    for (int i = 0; i < definition->GetTemplateCount(); ++i)
        if (TCaTemplateComponent* made = definition->GetTemplate(i))
            if (TCaCompParamList* params = made->GetParamList())
                KeepParamListForUndo(*params);
    for (int i = 0; i < definition->GetInstanceCount(); ++i)
        if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(definition->GetInstance(i)))
            KeepPlacedForUndo(*placed);
}

} // namespace kvld
