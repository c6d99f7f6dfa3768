/*
 * Backs three grids for one component definition: the tree of input values, the section shape's
 * parameters and the shape's results. Each grid reads and writes through a provider joined to a
 * view, and the provider's hooks lead to the text, check and follow-up methods here.
 * SetComponentSet binds the shape lists, while RebuildView also builds the tree from the
 * definition's templates. Tree edits stay in the tree until applied, apart from the dialog choices
 * and the section size, which reach the templates directly. A shape edit recalculates the shape
 * and then flows back into the tree's "截面尺寸" entry.
 */
#include "Forms/Properties/kvldCompSetProperties.h"

#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Forms/Properties/kvldShapeOwnCheck.h"
#include "Forms/Properties/unCaCompSysInputView.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <numeric>

namespace kvld {

namespace {

using unCaCompSysInputView::TCaBasePageViewItem;

} // namespace

// Each view and its provider are given pointers to each other, so the destructor has to undo both
// sides. The three grids differ in what they hook: the result grid has no after-store step, and
// its text hook answers only "Index".
TCompSetPropertiesFrame::TCompSetPropertiesFrame()
    : FInputView(std::make_unique<TCaCompSysInputView>()), FParamView(std::make_unique<TPlainDataView>()),
      FResultView(std::make_unique<TPlainDataView>())
{
    AddProviderFields(FExprProvider, {"Index", "Code", "ParamExpr"});
    AddProviderFields(FParamProvider, {"Index", "Code", "ParamExpr"});
    AddProviderFields(FResultProvider, {"Index", "Code", "Formulary", "ParamMathExpr", "ParamResult"});
    // The filter is set before any owner object is bound, so the first tree is already filtered
    // when its rows are made.
    FInputView->OnFilterRow = [this](TObject* Item, bool& Accept) { Accept = FilterEntry(Item); };
    FInputView->SetDataProvider(&FExprProvider);
    FExprProvider.SetDataView(FInputView.get());
    FParamView->SetDataProvider(&FParamProvider);
    FParamProvider.SetDataView(FParamView.get());
    FResultView->SetDataProvider(&FResultProvider);
    FResultProvider.SetDataView(FResultView.get());
    FExprProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                             std::string& Value, int& HRValue) {
        // HRValue becomes 0 only when ExprText supplied the text; otherwise both Value and HRValue
        // stay as the provider passed them.
        if (ExprText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FExprProvider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                       TVariant& Value, int& HRValue) {
        ExprBeforeStore(ARow, FieldName, Value, HRValue);
    };
    FExprProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                      const TVariant& Value, int&) { ExprAfterStore(ARow, FieldName, Value); };
    FParamProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                              std::string& Value, int& HRValue) {
        if (ParamText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FParamProvider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string&,
                                                        TVariant& Value, int& HRValue) {
        ParamBeforeStore(ARow, Value, HRValue);
    };
    FParamProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string&,
                                                       const TVariant&, int&) { ParamAfterStore(ARow); };
    FResultProvider.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                           std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
    FResultProvider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                         TVariant& Value, int&) {
        ResultBeforeStore(ARow, FieldName, Value);
    };
    // Without a widget the write runs at once, so the frame also works on its own; a widget
    // replaces this with a version that waits until painting is over.
    OnQueueWrite = [](std::function<void()> Write) { Write(); };
    OnConfirm = [](const std::string& Text) {
        return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "确认");
    };
}

TCompSetPropertiesFrame::~TCompSetPropertiesFrame()
{
    // FTree is declared after the views and is therefore destroyed before them. The input view
    // must let go of the tree and its rows here, while the entries they point to still exist.
    FInputView->SetOwnerObject(nullptr);
    FInputView->ClearRows();
    FParamView->SetOwnerObject(nullptr);
    FResultView->SetOwnerObject(nullptr);
    // The providers outlive the views during member destruction, since they are declared first, so
    // they must not keep pointers to them.
    FExprProvider.SetDataView(nullptr);
    FParamProvider.SetDataView(nullptr);
    FResultProvider.SetDataView(nullptr);
}

// Null without a definition, or when ListShapeOf finds no list shape in the definition's shape.
// Callers test for null before they touch the parameter or result list.
TCaListParameterizeShape* TCompSetPropertiesFrame::GetShape() const
{
    return FDefinition ? ListShapeOf(FDefinition->GetParameterizeShape()) : nullptr;
}

// Only the shape lists follow the new definition here. The tree still holds the entries of the
// previous one until RebuildView is called, so a caller that changes the definition needs both.
bool TCompSetPropertiesFrame::SetComponentSet(TCaComponentSet* Definition)
{
    FDefinition = Definition;
    BindShapeLists();
    return true;
}

// Both lists are looked up afresh from the current shape, and a missing shape binds null, which
// leaves the grids without an owner list. Run it after a change to either list's content; it ends
// with the repaint request, so callers need none of their own.
void TCompSetPropertiesFrame::BindShapeLists()
{
    TCaListParameterizeShape* shape = GetShape();
    FParamView->SetOwnerObject(shape ? shape->GetShapeParamList() : nullptr);
    FResultView->SetOwnerObject(shape ? shape->GetShapeResultList() : nullptr);
    FParamProvider.DataBind();
    FResultProvider.DataBind();
    if (OnRefresh)
        OnRefresh();
}

void TCompSetPropertiesFrame::RebuildView()
{
    // The rows point into the old tree, so the view is detached and emptied before the tree is
    // released. In the other order the view would hold dangling entries.
    FInputView->SetOwnerObject(nullptr);
    FInputView->ClearRows();
    FTree.reset();
    if (FDefinition) {
        FTree = MakeObject<TCaTemplateParamList>();
        // All templates are built into one tree, so a definition with several templates is still
        // edited through a single set of entries.
        for (int i = 0; i < FDefinition->GetTemplateCount(); ++i)
            FTree->Build(FDefinition->GetTemplate(i));
    }
    FInputView->SetOwnerObject(FTree.get());
    FExprProvider.DataBind();
    BindShapeLists();
}

std::string TCompSetPropertiesFrame::GetTemplateName() const { return FTree ? FTree->GetParamExpr() : std::string(); }

// The 25 pixels are kept free beside the columns, and a widened column is never narrower than 120.
// With other columns summing to 300, a width of 500 gives 175, a width of 400 gives 120 instead of
// 75, and a width of 320 leaves Current, because 300 is not below 295.
int TCompSetPropertiesFrame::LastColumnWidth(int Width, std::span<const int> Widths, int Current)
{
    const int sum = std::accumulate(Widths.begin(), Widths.end(), 0);
    return sum < Width - 25 ? std::max(Width - sum - 25, 120) : Current;
}

// ---- Upper grid ----------------------------------------------------------------------

bool TCompSetPropertiesFrame::FilterEntry(TObject* Item) const
{
    // The three material grade entries are hidden from the grid but remain in the tree. Objects
    // that are not input entries, such as the root, pass the filter.
    auto* entry = dynamic_cast<TCaCompSysInputParam*>(Item);
    return !entry || !IsOneOf(entry->GetParamCode(), {"砼强度等级", "砖强度等级", "砂浆强度等级"});
}

bool TCompSetPropertiesFrame::ExprText(int Row, const std::string& FieldName, std::string& Value)
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    if (!row)
        return false;
    if (FieldName == "Index") {
        Value = std::to_string(Row + 1);
        return true;
    }
    if (FieldName == "Code") {
        Value = row->GetCode();
        return true;
    }
    if (FieldName != "ParamExpr")
        return false;
    Value = row->GetParamExpr();
    auto* entry = dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject());
    // An empty size is filled on demand from inside a text request. Writing here would change rows
    // and ask for a repaint during painting, hence the queue. FWritePending stops repeated
    // requests for the same cell from queuing the write again before the first has run.
    if (entry && entry->GetParamCode() == "截面尺寸" && TrimText(Value).empty() && !FWritePending) {
        // The shape name of the nearest "截面形式" above; the size reaches the
        // templates only after this paint.
        for (int above = Row - 1; above >= 0; --above) {
            auto* candidate = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(above));
            auto* form = candidate ? dynamic_cast<TCaCompSysInputParam*>(candidate->GetDataObject()) : nullptr;
            if (form && form->GetParamCode() == "截面形式") {
                // The name is copied into the queued call, because the row it came from may be
                // gone after a rebuild by the time the call runs.
                const std::string shapeName = candidate->GetParamExpr();
                FWritePending = true;
                OnQueueWrite([this, shapeName] {
                    // The flag is cleared before the refresh, so text requests raised by the
                    // refresh itself see no write pending.
                    FWritePending = false;
                    RefreshSectionSize(shapeName);
                });
                break;
            }
        }
    }
    return true;
}

bool TCompSetPropertiesFrame::ExprCanEdit(int, const std::string& FieldName) const
{
    return FieldName == "ParamExpr" && !FReadOnly;
}

// Tells whether text may be typed, separately from ExprCanEdit. The root row follows the frame's
// read-only mode. The listed entries refuse typing in either mode: four take their value from a
// drop-down, and "截面尺寸" and "截面形式" are not typed in this grid. For other entries the read-only
// mode is enforced by ExprCanEdit alone.
bool TCompSetPropertiesFrame::ExprReadOnly(int Row, const std::string& FieldName) const
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    if (!row || FieldName != "ParamExpr")
        return true;
    if (dynamic_cast<TCaTemplateParamList*>(row->GetDataObject()))
        return FReadOnly;
    auto* entry = dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject());
    return !entry ||
           IsOneOf(entry->GetParamCode(), {"土壤类别", "施工方式", "截面尺寸", "截面形式", "放坡方式", "支设挡土板"});
}

// The four drop-down codes must match those ExprPickList can fill, and the two "..." codes those
// ExprEllipsis handles. A new code has to be added in both places, or its button does nothing. The
// root row gets no button.
TThunderButtonStyle TCompSetPropertiesFrame::ExprButtonStyle(int Row, const std::string& FieldName,
                                                             TThunderButtonStyle Style) const
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    if (!row || FieldName != "ParamExpr")
        return Style;
    auto* entry = dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject());
    if (!entry)
        return tgbsNone;
    const std::string code = entry->GetParamCode();
    if (IsOneOf(code, {"土壤类别", "施工方式", "放坡方式", "支设挡土板"}))
        return tgbsDropDown;
    if (IsOneOf(code, {"其它箍筋", "肢数"}))
        return tgbsEllipsis;
    return Style;
}

bool TCompSetPropertiesFrame::ExprPickList(int Row, const std::string& FieldName, std::vector<std::string>& Items) const
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    auto* entry = row ? dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject()) : nullptr;
    if (!entry || FieldName != "ParamExpr")
        return false;
    const std::string code = entry->GetParamCode();
    const std::string special = FDefinition ? FDefinition->GetSpecialCode() : "";
    Items.clear();
    if (code == "土壤类别" || code == "施工方式") {
        // The option list is named after the entry: "土壤类别" reads "土壤类别列表".
        AppendOptionCodes(code + "列表", Items);
    } else if (code == "放坡方式") {
        AppendSlopeMethods(special, Items);
    } else if (code == "支设挡土板") {
        AppendOptionCodes("支设挡土板列表", Items);
        // Shoring options depend on the other parameters as well as on the definition's kind. The
        // first template stands for all of them, and a definition without templates passes a null
        // list.
        TCaTemplateComponent* first = FDefinition && FDefinition->GetTemplateCount() > 0 ? FDefinition->GetTemplate(0) : nullptr;
        FilterShoring(Items, special, first ? first->GetParamList() : nullptr);
    } else {
        return false;
    }
    return true;
}

TCaCompSysInputParam* TCompSetPropertiesFrame::EntryAt(int Row) const
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    return row ? dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject()) : nullptr;
}

// The entry must have a template parameter behind it and a dialog provider must be set; otherwise
// nothing opens. Both cancelled dialogs return before the parameter is written, so a cancel leaves
// it and Value unchanged.
bool TCompSetPropertiesFrame::ExprEllipsis(int Row, const std::string& FieldName, std::string& Value)
{
    TCaCompSysInputParam* entry = FieldName == "ParamExpr" ? EntryAt(Row) : nullptr;
    TCaCompParam* param = entry ? entry->GetDataObject() : nullptr;
    if (!param || !FDialogs)
        return false;
    const std::string code = entry->GetParamCode();
    std::string chosen;
    if (code == "肢数") {
        const auto choice = FDialogs->ChooseHoopSteel(param->GetParamExpr(), 1, 1);
        if (!choice)
            return false;
        chosen = choice->FLimbs;
    } else if (code == "其它箍筋") {
        TCaTemplateComponent* first = FDefinition && FDefinition->GetTemplateCount() > 0 ? FDefinition->GetTemplate(0) : nullptr;
        const auto choice = FDialogs->HoopSteelSetting(first ? first->GetCompCategory() : std::string(),
                                                       first ? first->GetCompSubClass() : std::string());
        if (!choice)
            return false;
        chosen = choice->FHoopType;
    } else {
        return false;
    }
    param->SetParamExpr(chosen);
    // Read back from the parameter rather than taken from the choice, so the editor shows what the
    // parameter actually holds.
    Value = param->GetParamExpr();
    return true;
}

// Checks only "板厚度" and "墙体厚度"; other values pass through untouched. For these, " 120 " is stored
// as "120", "0" and "-5" show a message and set HRValue to -1, and an empty text is replaced by
// the template parameter's current value without setting an error.
void TCompSetPropertiesFrame::ExprBeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    auto* entry = row ? dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject()) : nullptr;
    TCaCompParam* param = entry ? entry->GetDataObject() : nullptr;
    if (FieldName != "ParamExpr" || !param || !IsOneOf(param->GetCode(), {"板厚度", "墙体厚度"}))
        return;
    std::string text(TrimText(Value.AsString()));
    if (text.empty()) {
        ShowInformation("属性值不能为空！");
        Value = TVariant(param->GetParamExpr());
        return;
    }
    double number = 0;
    if (!TryStrToFloat(text, number) || number <= 0) {
        ShowInformation("属性值需为大于0的数字!");
        HRValue = -1;
        return;
    }
    Value = TVariant(text);
}

// Changes one entry on behalf of another, without going through the provider's store, so
// ExprBeforeStore and ExprAfterStore do not run for it. A missing tree or code is ignored, which
// lets callers name entries that a given definition does not have.
void TCompSetPropertiesFrame::SetRootEntry(const std::string& Code, const std::string& Value)
{
    TCaCompSysInputParam* entry = FTree ? FTree->FindParam(Code) : nullptr;
    if (!entry)
        return;
    entry->SetParamExpr(Value);
    // Its row caches the value: it shows the new one too.
    for (int i = 0; i < FInputView->GetRowCount(); ++i)
        if (auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(i)); row && row->GetDataObject() == entry)
            row->SetParamExpr(Value);
}

// Keeps "放坡方式" and "支设挡土板" consistent after either is stored. Values not named here leave the
// partner as it is.
void TCompSetPropertiesFrame::ExprAfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    auto* row = dynamic_cast<TCaBasePageViewItem*>(FInputView->GetRowObject(Row));
    auto* entry = row ? dynamic_cast<TCaCompSysInputParam*>(row->GetDataObject()) : nullptr;
    if (FieldName != "ParamExpr" || !entry || !FDefinition)
        return;
    const std::string special = FDefinition->GetSpecialCode();
    const std::string value = Value.AsString();
    TCaCompParam* param = entry->GetDataObject();
    // Entries without a template parameter get an empty name, so they cannot match the "放坡方式"
    // tests below; "支设挡土板" is recognised by the entry's own code instead.
    const std::string name = param ? param->GetName() : "";
    if (special == "挖沟槽土方") {
        if (name == "放坡方式") {
            if (IsOneOf(value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
                SetRootEntry("支设挡土板", "不支设");
            else if (value == "由垫层下表面单面放坡")
                SetRootEntry("支设挡土板", "单面");
        } else if (entry->GetParamCode() == "支设挡土板") {
            // The coupling is not a plain inverse. Both double-sided slopes lead to "不支设", but
            // choosing "不支设" selects the one from the upper surface, even if the lower one was set
            // before.
            if (value == "单面")
                SetRootEntry("放坡方式", "由垫层下表面单面放坡");
            else if (value == "不支设")
                SetRootEntry("放坡方式", "由垫层上表面双面放坡");
        }
    } else if (IsOneOf(special, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"}) && name == "放坡方式" &&
               IsOneOf(value, {"由垫层上表面放坡", "由垫层下表面放坡"})) {
        // For these two kinds the coupling runs one way: a slope method resets the shoring, while
        // a change of shoring leaves the slope alone.
        SetRootEntry("支设挡土板", "不支设");
    }
    FExprProvider.DataBind();
}

// ---- Shape lists ---------------------------------------------------------------------

bool TCompSetPropertiesFrame::ParamText(int Row, const std::string& FieldName, std::string& Value)
{
    if (FieldName == "Index") {
        Value = std::to_string(Row + 1);
        return true;
    }
    auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Row));
    if (FieldName != "ParamExpr" || !param)
        return false;
    Value = ShapeValueText(*param);
    return true;
}

// Asking can change the shape: on a row without a parameter it appends a custom one, once, and
// still answers false for this request. FAddParam then blocks further additions until DeleteParam
// has removed a parameter. "板厚" is never editable here.
bool TCompSetPropertiesFrame::ParamCanEdit(int Row, const std::string& FieldName)
{
    if (FieldName != "ParamExpr" || FReadOnly)
        return false;
    auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Row));
    if (!param) {
        // A blank row of an empty list starts a parameter of the user's own.
        if (GetShape() && FAddParam) {
            AddParam(false);
            FAddParam = false;
        }
        return false;
    }
    return param->GetCode() != "板厚";
}

// Marks the locked "板厚" row in its name and value cells, except where the cell is the current one.
bool TCompSetPropertiesFrame::ParamTinted(int Row, const std::string& FieldName, bool Current)
{
    auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Row));
    return param && param->GetCode() == "板厚" && !Current && IsOneOf(FieldName, {"Code", "ParamExpr"});
}

// The validator gets the first template as context, or null when there is none. A refused value
// sets HRValue to -1, with a message only if the validator gave one. The trimmed text replaces
// Value only when ShapeTakesValue agrees; otherwise Value stays as that call left it.
void TCompSetPropertiesFrame::ParamBeforeStore(int Row, TVariant& Value, int& HRValue)
{
    auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Row));
    if (!param)
        return;
    std::string text(TrimText(Value.AsString()));
    std::string message;
    TCaTemplateComponent* first = FDefinition && FDefinition->GetTemplateCount() > 0 ? FDefinition->GetTemplate(0) : nullptr;
    if (!ShapeParamValidCheck().ValidateShapeParam(param, first, message, text)) {
        if (!message.empty())
            ShowInformation(message);
        HRValue = -1;
        return;
    }
    if (ShapeTakesValue(dynamic_cast<TCaBaseParameterizeShape*>(param->GetOwnerShape()), param->GetCode(), text, param->GetParamExpr(), Value))
        Value = TVariant(text);
}

void TCompSetPropertiesFrame::ParamAfterStore(int Row)
{
    auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Row));
    auto* shape = param ? dynamic_cast<TCaListParameterizeShape*>(param->GetOwnerShape()) : nullptr;
    if (!shape)
        return;
    // The order matters: the shape is recalculated before RefreshSectionSize reads its size text,
    // and the lists are bound last so the result grid shows the new results.
    SendChangeNotify(shape, 1, 0);
    shape->Calculate();
    FParamProvider.RefreshView();
    RefreshSectionSize(shape->GetName());
    BindShapeLists();
}

bool TCompSetPropertiesFrame::ResultCanEdit(int Row, const std::string& FieldName)
{
    if (FieldName != "Code" || FReadOnly)
        return false;
    if (!dynamic_cast<TCaParameterizeShapeParam*>(FResultView->GetRowObject(FResultRow)) && GetShape() && FAddResult) {
        AddParam(true);
        FAddResult = false;
    }
    // Looked up after the possible addition, so a row that has just received its result can be
    // edited in the same request, unlike in ParamCanEdit.
    return dynamic_cast<TCaParameterizeShapeParam*>(FResultView->GetRowObject(Row)) != nullptr;
}

// An empty name is replaced by the result's current code, so the store writes back what was there.
// Any other text also becomes the result's name here, in addition to the provider's store of the
// "Code" field.
void TCompSetPropertiesFrame::ResultBeforeStore(int Row, const std::string& FieldName, TVariant& Value)
{
    auto* result = dynamic_cast<TCaParameterizeShapeParam*>(FResultView->GetRowObject(Row));
    if (!result || FieldName != "Code")
        return;
    const std::string text(TrimText(Value.AsString()));
    if (text.empty()) {
        ShowInformation("属性值不能为空！");
        Value = TVariant(result->GetCode());
        return;
    }
    result->SetName(text);
}

void TCompSetPropertiesFrame::AddParam(bool Result)
{
    TCaListParameterizeShape* shape = GetShape();
    if (!shape) {
        ShowInformation("没有参数图，不能添加！");
        return;
    }
    AppendCustomShapeParam(Result ? *shape->GetShapeResultList() : *shape->GetShapeParamList());
    BindShapeLists();
}

void TCompSetPropertiesFrame::DeleteParam(bool Result)
{
    TCaListParameterizeShape* shape = GetShape();
    // A reference, so the reset below clears the remembered row of the grid concerned and leaves
    // the other grid's selection alone.
    int& remembered = Result ? FResultRow : FParamRow;
    TPlainDataView& view = Result ? *FResultView : *FParamView;
    auto* param = dynamic_cast<TCaParameterizeShapeParam*>(view.GetRowObject(remembered));
    if (!shape || !param) {
        ShowInformation("请选择要删除的参数。");
        return;
    }
    // Only parameters the user added can be removed; the shape's own ones are refused before any
    // question is asked.
    if (!param->GetIsCustom()) {
        ShowInformation("不能删除系统级参数");
        return;
    }
    const bool yes = OnConfirm("确定要删除该参数？");
    // After a removal the old index would name a different row, so a further deletion needs a new
    // selection.
    remembered = -1;
    if (!yes)
        return;
    TCaParameterizeShapeParamList* list = Result ? shape->GetShapeResultList() : shape->GetShapeParamList();
    list->Remove(param);
    (Result ? FAddResult : FAddParam) = true;
    BindShapeLists();
}

// Only "矩形" has a size that can be written as text here: it goes to all templates and to the tree
// entry. Any other shape blanks the tree entry and leaves the templates' size untouched. Without a
// definition the size is empty and only the tree, if there is one, is written.
void TCompSetPropertiesFrame::RefreshSectionSize(const std::string& ShapeName)
{
    if (ShapeName == "矩形") {
        TCaBaseParameterizeShape* shape = FDefinition ? FDefinition->GetParameterizeShape() : nullptr;
        const std::string size = shape ? shape->GetSizeText() : std::string();
        if (FDefinition)
            FDefinition->SetTemplatesSectionSize(size);
        SetRootEntry("截面尺寸", size);
        FExprProvider.DataBind();
    } else {
        SetRootEntry("截面尺寸", "");
    }
    if (OnRefresh)
        OnRefresh();
}

// The sketch changes the shape without the provider's hooks, so this repeats the display part of
// ParamAfterStore: lists, values, then the section size. It sends no change notice and does not
// recalculate.
void TCompSetPropertiesFrame::SketchEdited()
{
    BindShapeLists();
    FParamProvider.RefreshView();
    if (TCaListParameterizeShape* shape = GetShape())
        RefreshSectionSize(shape->GetName());
}

} // namespace kvld
