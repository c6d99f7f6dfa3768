#include "Forms/Properties/kvldNoteCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentMemenTo.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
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

TNoteCompPropertiesFrame::TNoteCompPropertiesFrame(const TNoteFrameVariant& Variant)
    : FVariant(Variant), FView(std::make_unique<TCaCompParamTreeView>())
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
    if (!Component || FVariant.Template)
        return false;
    FComponent = Component;
    FTemplate = nullptr;
    if (SaveMemento)
        FMemento = std::make_unique<TCaComponentMemenTo>();
    return Bind(Component, SaveMemento, HighlightMode, ShowKinds);
}

bool TNoteCompPropertiesFrame::BindTemplate(TCaTemplateComponent* Template, bool SaveMemento,
                                            std::uint8_t HighlightMode, bool ShowKinds)
{
    if (!Template || !FVariant.Template)
        return false;
    FComponent = nullptr;
    FTemplate = Template;
    if (SaveMemento)
        FMemento = std::make_unique<TCaTemplateComponentMemenTo>();
    return Bind(Template, SaveMemento, HighlightMode, ShowKinds);
}

bool TNoteCompPropertiesFrame::Bind(TCaBaseComponent* Item, bool SaveMemento, std::uint8_t HighlightMode,
                                    bool ShowKinds)
{
    FHighlightMode = HighlightMode;
    FItem = Item;
    FProject = dynamic_cast<TCaProject*>(Item->GetRoot());
    FDefinitionIDs.clear();
    if (TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr)
        sets->CollectIDs(FDefinitionIDs);
    if (SaveMemento) {
        FSavedName = Item->GetName();
        FMemento->SaveState(Item);
    }
    FShowKinds = ShowKinds;
    FCurrentParam = nullptr;
    FCurrentRow = -1;
    FView->SetOwnerObject(Item);
    FColour = FComponent ? FComponent->GetDigitizerColor() : 0;
    RebuildOfferedNames();
    Rebuild();
    return true;
}

bool TNoteCompPropertiesFrame::IsTop() const
{
    return FTemplate ? FTemplate->IsTopTemplate() : FItem && FItem->IsTopComponent();
}

TCaFartherCompSummary* TNoteCompPropertiesFrame::QDDESummary() const
{
    if (FVariant.Template || !FComponent || !FProject)
        return nullptr;
    auto* summary = dynamic_cast<TCaCompSummary*>(FComponent->GetCompSummaryObj());
    return summary ? summary->GetFarCompSummary() : nullptr;
}

void TNoteCompPropertiesFrame::Clear()
{
    FItem = nullptr;
    FComponent = nullptr;
    FTemplate = nullptr;
    FProject = nullptr;
    FCurrentParam = nullptr;
    FCurrentRow = -1;
    FOfferedNames.clear();
    FView->SetOwnerObject(nullptr);
    Rebuild();
}

void TNoteCompPropertiesFrame::RestoreComponent()
{
    if (!FMemento || !FItem)
        return;
    if (!SameText(FItem->GetName(), FSavedName)) {
        if (FComponent)
            FComponent->ChangeName(FSavedName);
        else
            FTemplate->ChangeName(FSavedName);
    }
    FMemento->RestoreState(FItem);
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
    FItem = nullptr;
    FComponent = nullptr;
    FTemplate = nullptr;
    FProject = nullptr;
    FCurrentParam = nullptr;
}

void TNoteCompPropertiesFrame::RebuildOfferedNames()
{
    FOfferedNames.clear();
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    if (!sets || !FItem)
        return;
    // Definitions of the same kind and floor path may take the note.
    const std::string floor = FComponent ? FComponent->GetCompFloorIDPath() : std::string();
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (set && set->GetCompSpec() == FItem->GetCompSpec() && set->GetCompCategory() == FItem->GetCompCategory() &&
            set->GetCompSubClass() == FItem->GetCompSubClass() &&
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
    if (auto* pattern = dynamic_cast<TCaTemplateComponent*>(owner); pattern && FVariant.Template)
        return !pattern->IsTopTemplate();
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
        readOnly = !IsTop();
    else if (code == "砼强度等级" || (expr && p->GetParamEditType() == etReadOnlyItem))
        readOnly = true;
    if (IsOneOf(code, {"其它箍筋", "肢数"}))
        readOnly = !(FItem && SameText(FItem->GetName(), "圈梁"));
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
        return FOfferedNames.empty() || !FVariant.NameList ? tgbsNone : tgbsDropDown;
    if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级", "土壤类别", "施工方式", "放坡方式", "支设挡土板"}))
        return tgbsDropDown;
    if (IsOneOf(code, {"其它箍筋", "肢数"}))
        return tgbsEllipsis;
    return EditTypeButton(p->GetParamEditType());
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
    const std::string special = FItem ? FItem->GetSpecialCode() : "";
    static const std::pair<const char*, const char*> kOptions[] = {
        {"砼强度等级", "砼等级列表"}, {"砖强度等级", "砖等级列表"},   {"砂浆强度等级", "砂浆等级列表"},
        {"土壤类别", "土壤类别列表"}, {"施工方式", "施工方式列表"}, {"放坡方式", "放坡方式列表"},
        {"支设挡土板", "支设挡土板列表"}};
    if (code == "构件名称") {
        if (!FVariant.NameList)
            return false;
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
            FilterShoring(Items, special, FItem ? FItem->GetParamList() : nullptr);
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
    if (!p || !FProject || !FItem || FieldName != "ParamExpr" || p->GetCode() != "构件名称")
        return;
    if (FTemplate ? !CheckTemplateName(text) : !CheckName(text))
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
    if (p && FItem && FieldName == "ParamExpr") {
        const std::string special = FItem->GetSpecialCode();
        // A template's name is its definition's, but for the earthworks.
        if (FTemplate && p->GetCode() == "构件名称" && special != "挖沟槽土方" && !IsPit(special))
            if (TCaComponentSet* definition = FTemplate->GetOwnerComponentSet())
                definition->SetName(Value.AsString());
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
    if (FTemplate) {
        if (TCaComponentSet* definition = FTemplate->GetOwnerComponentSet())
            definition->CalcIfNeeded();
    } else if (SingleInputMode) {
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
    if (FTemplate)
        return false; // a template's kind is its definition's
    return FComponent && FProject && !dynamic_cast<TCaBasePrjComp*>(FComponent->GetOwnerComponent()) &&
           !FComponent->GetFromSysComp();
}

void TNoteCompPropertiesFrame::SpecChanged(const std::string& Text)
{
    if (!FItem || TrimText(Text) == TrimText(FItem->GetCompSpec()))
        return;
    FItem->SetCompSpec(TrimText(Text));
    RebuildOfferedNames();
}

void TNoteCompPropertiesFrame::CategoryChanged(const std::string& Text)
{
    if (!FItem || TrimText(Text) == TrimText(FItem->GetCompCategory()))
        return;
    FItem->SetCompCategory(TrimText(Text));
    RebuildOfferedNames();
}

void TNoteCompPropertiesFrame::SubClassChanged(const std::string& Text)
{
    if (!FItem || TrimText(Text) == TrimText(FItem->GetCompSubClass()))
        return;
    FItem->SetCompSubClass(TrimText(Text));
    RebuildOfferedNames();
}

bool TNoteCompPropertiesFrame::CheckTemplateName(const std::string& Name)
{
    if (!FProject || !FTemplate)
        return false;
    const auto refuse = [this](const std::string& Text) {
        if (OnInfo)
            OnInfo(Text);
        return false;
    };
    if (TrimText(Name).empty())
        return refuse("构件名称不能为空！");
    TCaComponentSet* own = FTemplate->GetOwnerComponentSet();
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    if (!own || !sets)
        return false;
    const auto usedByOther = [&](bool SameFloor) {
        for (int i = 0; i < sets->GetCount(); ++i)
            if (TCaComponentSet* set = sets->GetComponentSet(i); set && set != own && SameText(set->GetName(), Name) &&
                                                                 (!SameFloor || set->GetFloorIDPath() == own->GetFloorIDPath()))
                return true;
        return false;
    };
    if (IsOneOf(own->GetCompSubClass(), {"门", "窗"})) {
        if (usedByOther(false))
            return refuse("该工程内已经存在“" + Name + "”，请修改！");
    } else if (usedByOther(true)) {
        return refuse("该楼层已存在“" + Name + "”，请重输！");
    }
    return true;
}

} // namespace kvld
