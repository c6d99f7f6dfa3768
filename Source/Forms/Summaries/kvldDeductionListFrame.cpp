/*
 * Drives two linked grids: the quantities of one component for the chosen kind, and the rule
 * result lines of the selected quantity. Changes run downward: BindComponent and ChooseKind call
 * ShowQuantities, which selects the first quantity, and SelectQuantity rebinds the lines through
 * ShowLines. Both views are filtered by the frame's own fields, so these must be set before
 * DataBind. Adding and deleting work on the component's own result list, then rebind the lines.
 */
#include "Forms/Summaries/kvldDeductionListFrame.h"

#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvld {

KVLD_DEFINE_CLASS(TRuleLineView, TBaseDataView, nullptr, {})

int TRuleLineView::DataBind()
{
    ClearRows();
    // The rows are already cleared here, so an owner that is null or no result list leaves the
    // view empty.
    auto* lines = dynamic_cast<TCaBaseRuleResultList*>(GetOwnerObject());
    if (!lines)
        return -1;
    for (int i = 0; i < lines->Count(); ++i)
        if (TCaRuleItem* line = lines->GetItem(i); Accepts(line))
            FRows.push_back(line);
    return 0;
}

namespace {

// Formwork and brick-mould rows mean nothing for a parapet, apron or trench
// that is not of concrete.
constexpr std::array kMouldRows{"清单模板", "定额模板", "定额砖胎膜体积", "清单砖胎膜体积"};
constexpr std::array kMouldedKinds{"栏板", "散水", "地沟"};
constexpr double kResultLimit = 10000000000.0;

bool IsOneOf(std::string_view Text, const auto& Names)
{
    return std::find(Names.begin(), Names.end(), Text) != Names.end();
}

} // namespace

TDeductionListFrame::TDeductionListFrame()
{
    // The filters read the frame's fields at each call, so a new kind or quantity takes effect at
    // the next DataBind without setting them again.
    FQuantityView.OnFilterRow = [this](TObject* Object, bool& Accept) { Accept = AcceptsQuantity(Object); };
    // The test for an empty name keeps out lines whose own result type is empty while no quantity
    // is selected.
    FLineView.OnFilterRow = [this](TObject* Object, bool& Accept) {
        const auto* line = dynamic_cast<TCaRuleItem*>(Object);
        Accept = line && !FQuantityName.empty() && line->GetResultType() == FQuantityName;
    };
}

bool TDeductionListFrame::AcceptsQuantity(TObject* Object) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Object);
    if (FKindChoice.empty() || !param)
        return false;
    if (!SameText(param->GetGroup(), FKindChoice) || !param->GetIsChecked())
        return false;
    const std::string code = param->GetCode();
    if ((code == "砖基础清单实体" || code == "砖基础定额实体") && !param->GetIsDisplay())
        return false;
    // For a "散水" component, the row "定额模板" shows only when the parameter "材质" has exactly the
    // expression "砼"; a missing parameter or parameter list hides it too.
    if (FComponent && IsOneOf(FComponent->GetCompSubClass(), kMouldedKinds) && IsOneOf(code, kMouldRows)) {
        TCaCompParam* material = FParams ? FParams->FindParamByCode("材质") : nullptr;
        if (!material || material->GetParamExpr() != "砼")
            return false;
    }
    return true;
}

// The component, its parameters and both result lists are kept as plain pointers, so ClearBinding
// has to run before the component goes away. A null component sets them all to null, which empties
// both grids.
bool TDeductionListFrame::BindComponent(TCaComponent* Component)
{
    FShownKind.clear();
    FComponent = Component;
    FParams = Component ? Component->GetParamList() : nullptr;
    FQuotaLines = Component ? Component->GetCaDERuleResult() : nullptr;
    FBillLines = Component ? Component->GetCaQDRuleResult() : nullptr;
    ShowQuantities();
    RefreshGrids();
    return true;
}

// The kind choice survives, so the next BindComponent shows the same kind again.
void TDeductionListFrame::ClearBinding()
{
    CloseLineEditor();
    FComponent = nullptr;
    FParams = nullptr;
    FQuotaLines = nullptr;
    FBillLines = nullptr;
    FQuantityName.clear();
    FQuantityUnits.clear();
    FCurrentLine = -1;
    FQuantityView.SetOwnerObject(nullptr);
    FQuantityView.DataBind();
    FLineView.SetOwnerObject(nullptr);
    FLineView.DataBind();
    RefreshGrids();
}

void TDeductionListFrame::ChooseKind(std::string_view Kind)
{
    FKindChoice = Kind;
    ShowQuantities();
}

void TDeductionListFrame::ShowQuantities()
{
    // The lines follow this copy of the choice, which ShownResultList reads to pick the bill or
    // quota list.
    FShownKind = FKindChoice;
    FQuantityView.SetOwnerObject(FParams);
    FQuantityView.DataBind();
    CloseLineEditor();
    // The first quantity is chosen as a click would; without one no line shows.
    SelectQuantity(0);
}

// When the row gives no parameter, name and units become empty and the line filter then accepts
// nothing. The units are kept for the lines that AddRuleItem creates.
void TDeductionListFrame::SelectQuantity(int DataRow)
{
    auto* param = dynamic_cast<TCaCompParam*>(FQuantityView.GetRowObject(DataRow));
    FQuantityName = param ? param->GetCode() : std::string();
    FQuantityUnits = param ? param->GetUnits() : std::string();
    ShowLines();
}

// With any other kind there is no list: the line grid stays empty, and adding or deleting does
// nothing.
TCaBaseRuleResultList* TDeductionListFrame::ShownResultList() const
{
    if (FShownKind == kBillKind)
        return FBillLines;
    if (FShownKind == kQuotaKind)
        return FQuotaLines;
    return nullptr;
}

void TDeductionListFrame::ShowLines()
{
    FLineView.SetOwnerObject(ShownResultList());
    FLineView.DataBind();
    // A current row beyond the new end is dropped: index 3 with three rows left becomes -1, so a
    // deletion asks for a row first.
    if (FCurrentLine >= FLineView.GetRowCount())
        FCurrentLine = -1;
    RefreshGrids();
}

TCaRuleItem* TDeductionListFrame::LineAt(int DataRow)
{
    return dynamic_cast<TCaRuleItem*>(FLineView.GetRowObject(DataRow));
}

void TDeductionListFrame::AddRuleItem()
{
    TCaBaseRuleResultList* lines = ShownResultList();
    if (FQuantityName.empty() || !lines)
        return;
    {
        // The frame's edits are not recorded; the history is cleared after each.
        TCaNonUndoableScope edit;
        std::unique_ptr<TCaRuleItem> line = lines->CreateItem();
        line->SetIsCustom(true);
        // This must equal the selected quantity's name, or the line filter would hide the new
        // line.
        line->SetResultType(FQuantityName);
        line->SetUnits(FQuantityUnits);
        // The list takes over the line; the unique_ptr covers it only until here.
        lines->AddItem(line.release());
    }
    ShowLines();
}

void TDeductionListFrame::DeleteRuleItem()
{
    TCaBaseRuleResultList* lines = ShownResultList();
    if (FQuantityName.empty() || !lines)
        return;
    if (FCurrentLine < 0) {
        ShowInformation("请选择一条记录");
        return;
    }
    // Remembered because ShowLines can change FCurrentLine. Deleting row 2 of three leaves two
    // rows, so the check at the end finds 2 >= 2 and clears the choice.
    const int chosen = FCurrentLine;
    if (TCaRuleItem* line = LineAt(FCurrentLine)) {
        if (!Notifier().ShowMessage(TMessageKind::Confirmation, "确定要删除该参数？", "提示"))
            return;
        CloseLineEditor();
        if (!line->GetIsCustom()) {
            ShowInformation("不能删除系统级参数");
            return;
        }
        {
            TCaNonUndoableScope edit;
            lines->Remove(line);
        }
        // Lets PrepareEdit append a line again, which it does only while this flag is set.
        FAppend = true;
    }
    ShowLines();
    // The grid puts its cursor back on a remaining row while it refreshes;
    // that row was not chosen, so a second "删除" asks for a row instead of
    // deleting whatever moved under the cursor.
    if (chosen >= FLineView.GetRowCount())
        FCurrentLine = -1;
}

// Answers whether the cell may be edited, and may first append a custom line when the row holds
// none. With three lines, an edit in row 3 sets the current line to 3, adds the fourth line and
// goes on with row 3.
bool TDeductionListFrame::PrepareEdit(int DataRow, std::string_view FieldName)
{
    if (!LineAt(DataRow) && !FQuantityName.empty() && FAppend) {
        // The new line's row is the current one before the grids show it, so
        // that showing it starts no new edit.
        FAppend = false;
        FCurrentLine = FLineView.GetRowCount();
        AddRuleItem();
        DataRow = FLineView.GetRowCount() - 1;
        FCurrentLine = DataRow;
    }
    const TCaRuleItem* line = LineAt(DataRow);
    if (!line)
        return false;
    if (FieldName == "CompName" || FieldName == "IsSelected" || FieldName == "Notes")
        return true;
    // These two fields can be edited only on custom lines; fields not named here are read-only on
    // every line.
    if (FieldName == "Location" || FieldName == "ParamExpr")
        return line->GetIsCustom();
    return false;
}

bool TDeductionListFrame::AcceptDeductionResult(std::string_view Text)
{
    static const TRegexMatch number(R"(^(-?\d+)(\.\d+)?$)");
    // "-12.50" passes, while "+3", ".5", "1e5" and an empty text are refused.
    if (!number.Matches(Text)) {
        ShowInformation("扣减值必须为数字！");
        return false;
    }
    // Converted only after the pattern has matched. The limit itself is accepted with either sign:
    // 10000000000 passes, 10000000001 does not.
    if (std::fabs(StrToFloat(Text)) > kResultLimit) {
        ShowInformation("扣减值绝对值不能超过10,000,000,000！");
        return false;
    }
    return true;
}

bool TDeductionListFrame::ShowsLocate(const TCaRuleItem* Line) { return Line && !Line->GetIsCustom(); }

void TDeductionListFrame::LocateLine(int DataRow)
{
    const TCaRuleItem* line = LineAt(DataRow);
    // The locked pointer keeps the locator alive during the search; if it is already gone, nothing
    // happens.
    const std::shared_ptr<IImageForm> locator = FLocator.lock();
    if (!line || !locator || line->GetIDPathText().empty())
        return;
    TCaDocument* document = AppContext()->GetDocument();
    TCaProject* project = document ? document->GetProject() : nullptr;
    if (!project)
        return;
    // The path is looked up in the current document's project. A path that leads to neither a
    // component nor a shape ends without a message, which is kept for a locator that was asked and
    // found nothing.
    TObject* found = project->FindByIDPath(line->GetIDPathText());
    bool shown = false;
    if (auto* component = dynamic_cast<TCaComponent*>(found))
        shown = locator->LocateComponent(component) != 0;
    else if (auto* shape = dynamic_cast<TCaDigitizerShape*>(found))
        shown = locator->LocateObject(shape);
    else
        return;
    if (!shown)
        ShowInformation("该构件找不到对应的图形！");
}

void TDeductionListFrame::RefreshGrids() const
{
    if (OnRefreshGrids)
        OnRefreshGrids();
}

void TDeductionListFrame::CloseLineEditor() const
{
    if (OnCloseLineEditor)
        OnCloseLineEditor();
}

} // namespace kvld
