#include "Forms/Properties/kvldNoteCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentMemenTo.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

const char* const kPitCodes[] = {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"};

bool IsPit(std::string_view Special) { return Special == kPitCodes[0] || Special == kPitCodes[1]; }

// The component that stands on the sheet: itself, or the top of its owners.
TCaComponent* SheetComponentOf(TCaComponent* Component)
{
    TCaComponent* top = Component;
    while (top && !top->IsTopComponent()) {
        auto* owner = dynamic_cast<TCaComponent*>(top->GetOwnerComponent());
        if (!owner)
            break;
        top = owner;
    }
    return top;
}

} // namespace

TNoteCompPropertiesFrame::TNoteCompPropertiesFrame() : FView(std::make_unique<TCaCompParamTreeView>())
{
    AddProviderFields(FProvider, {"Code", "ParamResult", "Units", "AdjTag", "ISLock", "ParamExpr", "Notes"});
    FView->OnFilterRow = [this](TObject* Item, bool& Accept) { Accept = FilterParam(Item); };
    FView->SetDataProvider(&FProvider);
    FProvider.SetDataView(FView.get());
    HookProviderEvents(FProvider, *this);
}

TNoteCompPropertiesFrame::~TNoteCompPropertiesFrame()
{
    FView->SetOwnerObject(nullptr);
    FProvider.SetDataView(nullptr);
}

// ---- Host's side ---------------------------------------------------------------------

bool TNoteCompPropertiesFrame::BindComponent(TCaComponent* Component, bool SaveMemento, std::uint8_t HighlightMode,
                                             bool ShowKinds)
{
    if (!Component)
        return false;
    FHighlightMode = HighlightMode;
    FComponent = Component;
    FProject = dynamic_cast<TCaProject*>(Component->GetRoot());
    FDefinitionIDs.clear();
    if (TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr)
        sets->CollectIDs(FDefinitionIDs);
    if (SaveMemento) {
        FSavedName = Component->GetName();
        FMemento = std::make_unique<TCaComponentMemenTo>();
        FMemento->SaveState(Component);
    }
    FShowKinds = ShowKinds;
    FCurrentParam = nullptr;
    FCurrentRow = -1;
    FView->SetOwnerObject(Component);
    FColour = Component->GetDigitizerColor();
    RebuildOfferedNames();
    Rebuild();
    return true;
}

void TNoteCompPropertiesFrame::Clear()
{
    FComponent = nullptr;
    FProject = nullptr;
    FCurrentParam = nullptr;
    FCurrentRow = -1;
    FOfferedNames.clear();
    FView->SetOwnerObject(nullptr);
    Rebuild();
}

void TNoteCompPropertiesFrame::RestoreComponent()
{
    if (!FMemento || !FComponent)
        return;
    if (!SameText(FComponent->GetName(), FSavedName))
        FComponent->ChangeName(FSavedName);
    FMemento->RestoreState(FComponent);
    FMemento.reset();
    FCurrentParam = nullptr;
    Rebuild();
}

void TNoteCompPropertiesFrame::ReleaseAll()
{
    FView->SetOwnerObject(nullptr);
    FProvider.DataBind();
    FMemento.reset();
    FOfferedNames.clear();
    FDefinitionIDs.clear();
    FComponent = nullptr;
    FProject = nullptr;
    FCurrentParam = nullptr;
}

void TNoteCompPropertiesFrame::RebuildOfferedNames()
{
    FOfferedNames.clear();
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    if (!sets || !FComponent)
        return;
    // Definitions of the same kind and floor path may take the note.
    const std::string floor = FComponent->GetCompFloorIDPath();
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (set && set->GetCompSpec() == FComponent->GetCompSpec() &&
            set->GetCompCategory() == FComponent->GetCompCategory() &&
            set->GetCompSubClass() == FComponent->GetCompSubClass() &&
            (set->GetFloorIDPath().empty() || floor.empty() || set->GetFloorIDPath() == floor))
            FOfferedNames.push_back(set->GetName());
    }
}

void TNoteCompPropertiesFrame::Rebuild()
{
    FProvider.DataBind();
    FProvider.RefreshView();
    if (OnRefreshGrid)
        OnRefreshGrid();
}

// ---- Rows ----------------------------------------------------------------------------

TObject* TNoteCompPropertiesFrame::RowObject(int Row) { return Row >= 0 ? FView->GetRowObject(Row) : nullptr; }
TCaCompParam* TNoteCompPropertiesFrame::RowParam(int Row) { return dynamic_cast<TCaCompParam*>(RowObject(Row)); }

bool TNoteCompPropertiesFrame::FilterParam(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    if (!p)
        return true;
    if (!p->GetIsChecked() || dynamic_cast<TCaDigitizerParam*>(p))
        return false;
    return !SingleInputMode || SameText(p->GetGroup(), "清单工程量") || SameText(p->GetGroup(), "定额工程量");
}

bool TNoteCompPropertiesFrame::IsFixedParam(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    if (!p)
        return false;
    const std::string code = p->GetCode();
    if (IsOneOf(code, {"截面形式", "截面尺寸", "位置"}) || p->GetIsTransitValue() ||
        p->GetParamReceiveType() == rcAutomatic)
        return true;
    if (code != "构件名称")
        return false;
    TCaBaseComponent* owner = p->GetOwnerComponent();
    if (auto* placed = dynamic_cast<TCaComponent*>(owner))
        return !placed->IsTopComponent();
    auto* project = dynamic_cast<TCaBasePrjComp*>(owner);
    return project && !project->IsMainComponent();
}

// ---- Cells ---------------------------------------------------------------------------

bool TNoteCompPropertiesFrame::ProviderText(int Row, const std::string& FieldName, std::string& Value)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return false;
    if (FieldName == "ParamExpr") {
        Value = p->GetTotalExpr();
        return true;
    }
    if (FieldName == "ParamResult" && p->IsTotalledParam()) {
        const TVariant total = p->GetTotalValue();
        double number = 0;
        if (!TryStrToFloat(total.AsString(), number))
            return false;
        Value = FloatToStr(number);
        return true;
    }
    return false;
}

bool TNoteCompPropertiesFrame::CanEditCell(int Row, const std::string& FieldName)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || IsFixedParam(p))
        return false;
    if (FieldName == "ParamExpr" && p->GetCode() == "构件名称" && FComponent && !FComponent->IsMainComponent())
        return false;
    if (IsOneOf(FieldName, {"ISLock", "ParamResult", "Code"}))
        return false;
    return !p->GetISLock();
}

bool TNoteCompPropertiesFrame::IsCellReadOnly(int Row, const std::string& FieldName)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return false;
    const std::string code = p->GetCode();
    const bool expr = FieldName == "ParamExpr";
    bool readOnly = false;
    if (expr && code == "构件名称")
        readOnly = !(FComponent && FComponent->IsTopComponent());
    else if (code == "砼强度等级" || (expr && p->GetParamEditType() == etReadOnlyItem))
        readOnly = true;
    if (IsOneOf(code, {"其它箍筋", "肢数"}))
        readOnly = !(FComponent && SameText(FComponent->GetName(), "圈梁"));
    return readOnly;
}

TThunderButtonStyle TNoteCompPropertiesFrame::ButtonStyle(int, const std::string& FieldName, TThunderButtonStyle Style)
{
    if (FieldName == "Units")
        return tgbsDropDown;
    if (FieldName != "ParamExpr")
        return Style;
    TCaCompParam* p = FCurrentParam;
    if (!p)
        return tgbsNone;
    if (p->GetParamType() == ptNumber)
        return tgbsEllipsis;
    const std::string code = p->GetCode();
    if (code == "构件名称")
        return FOfferedNames.empty() ? tgbsNone : tgbsDropDown;
    if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级", "土壤类别", "施工方式", "放坡方式", "支设挡土板"}))
        return tgbsDropDown;
    if (IsOneOf(code, {"其它箍筋", "肢数"}))
        return tgbsEllipsis;
    switch (p->GetParamEditType()) {
    case etEditBox:
        return tgbsNone;
    case etCanEditItem:
    case etReadOnlyItem:
        return tgbsDropDown;
    default:
        return tgbsEllipsis;
    }
}

bool TNoteCompPropertiesFrame::PickList(int Row, const std::string& FieldName, std::vector<std::string>& Items)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return false;
    if (FieldName == "Units") {
        Items.clear();
        AppendOptionCodes("单位列表", Items);
        return true;
    }
    if (FieldName != "ParamExpr")
        return false;
    const std::string code = p->GetCode();
    const std::string special = FComponent ? FComponent->GetSpecialCode() : "";
    static const std::pair<const char*, const char*> kOptions[] = {
        {"砼强度等级", "砼等级列表"}, {"砖强度等级", "砖等级列表"},   {"砂浆强度等级", "砂浆等级列表"},
        {"土壤类别", "土壤类别列表"}, {"施工方式", "施工方式列表"}, {"放坡方式", "放坡方式列表"},
        {"支设挡土板", "支设挡土板列表"}};
    if (code == "构件名称") {
        Items = FOfferedNames;
        return true;
    }
    for (const auto& [optionCode, option] : kOptions) {
        if (code != optionCode)
            continue;
        Items.clear();
        AppendOptionCodes(option, Items);
        if (code == "放坡方式" && special == "挖沟槽土方")
            DropTexts(Items, {"由垫层下表面放坡", "由垫层上表面放坡"});
        else if (code == "放坡方式" && IsPit(special))
            DropTexts(Items, {"由垫层上表面双面放坡", "由垫层下表面双面放坡", "由垫层下表面单面放坡"});
        else if (code == "支设挡土板")
            FilterShoring(Items, special, FComponent ? FComponent->GetParamList() : nullptr);
        return true;
    }
    if (p->GetParamEditType() != etCanEditItem && p->GetParamEditType() != etReadOnlyItem)
        return false;
    Items.clear();
    AppendOptionCodes(p->GetDropDownItem(), Items);
    return true;
}

bool TNoteCompPropertiesFrame::IsExprRed(TCaCompParam* Param)
{
    if (!Param || !Param->GetIsCompParamChanged())
        return false;
    const std::string code = Param->GetCode();
    if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级"}))
        return true;
    return FHighlightMode == 0 && code != "截面尺寸";
}

void TNoteCompPropertiesFrame::ToggleLock(int Row)
{
    TCaCompParam* p = RowParam(Row);
    if (p && !IsFixedParam(p))
        p->SetISLock(!p->GetISLock());
}

bool TNoteCompPropertiesFrame::CheckName(std::string& Value)
{
    if (Value.empty()) {
        if (OnInfo)
            OnInfo("构件名称不能为空！");
        return false;
    }
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    const std::string floor = SheetComponentOf(FComponent) ? SheetComponentOf(FComponent)->GetFloorName() : "";
    const bool offered = std::find(FOfferedNames.begin(), FOfferedNames.end(), Value) != FOfferedNames.end();
    if (offered || !sets || !sets->FindByNameAndFloorName(Value, floor))
        return true;
    if (OnInfo)
        OnInfo("构件名称不合法！");
    return false;
}

void TNoteCompPropertiesFrame::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    std::string text(TrimText(Value.AsString()));
    Value = TVariant(text);
    TCaCompParam* p = RowParam(Row);
    if (p && FProject && FComponent && FieldName == "ParamExpr" && p->GetCode() == "构件名称" && !CheckName(text))
        HRValue = -1;
}

void TNoteCompPropertiesFrame::SetLinkedExpr(const std::string& Code, const std::string& Value)
{
    for (int row = 0; row < FProvider.GetRowCount(); ++row)
        if (TCaCompParam* p = RowParam(row); p && p->GetCode() == Code) {
            p->SetParamExpr(Value);
            return;
        }
}

void TNoteCompPropertiesFrame::AfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    TCaCompParam* p = RowParam(Row);
    if (p && FComponent && FieldName == "ParamExpr") {
        const std::string special = FComponent->GetSpecialCode();
        const std::string value = Value.AsString();
        const bool slopeKind = p->GetName() == "放坡方式";
        const bool shoring = p->GetCode() == "支设挡土板";
        if (special == "挖沟槽土方" && slopeKind) {
            if (IsOneOf(value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
                SetLinkedExpr("支设挡土板", "不支设");
            else if (value == "由垫层下表面单面放坡")
                SetLinkedExpr("支设挡土板", "单面");
        } else if (special == "挖沟槽土方" && shoring) {
            if (value == "单面")
                SetLinkedExpr("放坡方式", "由垫层下表面单面放坡");
            else if (value == "不支设")
                SetLinkedExpr("放坡方式", "由垫层上表面双面放坡");
        } else if (IsPit(special) && slopeKind && IsOneOf(value, {"由垫层上表面放坡", "由垫层下表面放坡"})) {
            SetLinkedExpr("支设挡土板", "不支设");
        }
    }
    AfterValueStored();
}

void TNoteCompPropertiesFrame::AfterValueStored()
{
    if (FComponent)
        FColour = FComponent->GetDigitizerColor();
    ChangedStep();
    if (FProject)
        FProject->NotifyObservers(nullptr);
    Rebuild();
}

void TNoteCompPropertiesFrame::ChangedStep()
{
    if (SingleInputMode) {
        if (FComponent)
            FComponent->Calculate();
    } else if (FProject) {
        FProject->DoCalculate();
    }
}

void TNoteCompPropertiesFrame::ColourChosen(std::int32_t Colour)
{
    FColour = Colour;
    if (FComponent)
        FComponent->SetDigitizerColor(Colour);
}

// ---- Kind boxes ----------------------------------------------------------------------

bool TNoteCompPropertiesFrame::KindsEditable() const
{
    return FComponent && FProject && !dynamic_cast<TCaBasePrjComp*>(FComponent->GetOwnerComponent()) &&
           !FComponent->GetFromSysComp();
}

void TNoteCompPropertiesFrame::SpecChanged(const std::string& Text)
{
    if (!FComponent || TrimText(Text) == TrimText(FComponent->GetCompSpec()))
        return;
    FComponent->SetCompSpec(TrimText(Text));
    RebuildOfferedNames();
}

void TNoteCompPropertiesFrame::CategoryChanged(const std::string& Text)
{
    if (!FComponent || TrimText(Text) == TrimText(FComponent->GetCompCategory()))
        return;
    FComponent->SetCompCategory(TrimText(Text));
    RebuildOfferedNames();
}

void TNoteCompPropertiesFrame::SubClassChanged(const std::string& Text)
{
    if (!FComponent || TrimText(Text) == TrimText(FComponent->GetCompSubClass()))
        return;
    FComponent->SetCompSubClass(TrimText(Text));
    RebuildOfferedNames();
}

} // namespace kvld
