// The toolbar commands of the note parameter frame and their enabling.
#include "Forms/Properties/kvldNoteCompProperties.h"

#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

namespace kvld {

TCaClipBoard& TNoteCompPropertiesFrame::ClipBoard()
{
    if (FClipBoard)
        return *FClipBoard;
    if (!FOwnClipBoard)
        FOwnClipBoard = std::make_unique<TCaClipBoard>(true);
    return *FOwnClipBoard;
}

void TNoteCompPropertiesFrame::SetCurrentRow(int Row)
{
    FCurrentRow = Row;
    FCurrentParam = RowParam(Row);
}

bool TNoteCompPropertiesFrame::MayCopy(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    return p && p->GetName() != "构件名称" && p->GetName() != "位置" && !IsFixedParam(p);
}

std::vector<TObject*> TNoteCompPropertiesFrame::CollectedObjects()
{
    std::vector<TObject*> objects;
    for (int row = 0; row < FProvider.GetRowCount(); ++row)
        if (FProvider.GetRowSelected(row))
            if (TObject* item = RowObject(row))
                objects.push_back(item);
    if (objects.empty())
        if (TObject* item = RowObject(FCurrentRow))
            objects.push_back(item);
    return objects;
}

TNoteActions TNoteCompPropertiesFrame::Actions()
{
    TNoteActions actions;
    const std::vector<TObject*> collected = CollectedObjects();
    actions.Copy = !collected.empty() && MayCopy(collected.front());
    TCaCompParam* p = RowParam(FCurrentRow);
    actions.Paste = p && !ClipBoard().GetCopies().empty();
    if (!p || !FItem)
        return actions;
    const bool fixed = IsFixedParam(p);
    actions.New = actions.Insert = true;
    actions.Edit = !p->GetISLock() && !fixed;
    actions.Up = FCurrentRow > 0;
    actions.Down = FCurrentRow + 1 < FProvider.GetRowCount();
    if (!p->GetISLock()) {
        actions.Expr = !fixed;
        actions.Delete = p->GetName() != "构件名称" && p->GetParamInputType() == pitCommon && !fixed &&
                         (!FVariant.DeleteNeedsCustom || p->GetSource() == sCustom);
    }
    return actions;
}

void TNoteCompPropertiesFrame::NewParam(bool Insert)
{
    TCaCompParamList* list = FItem ? FItem->GetParamList() : nullptr;
    if (!list || !OnPropertyDialog)
        return;
    TCaCompParam* current = FCurrentParam;
    auto param = MakeObject<TCaCompParam>();
    param->SetOwner(list);
    if (!OnPropertyDialog(*param, 0, SingleInputMode))
        return;
    if (Insert && !current)
        return;
    if (FVariant.MarksCustom)
        param->SetSource(sCustom);
    TCaCompParam* added = param.release();
    if (!Insert)
        list->Add(added);
    else if (!SameText(current->GetGroup(), added->GetGroup()))
        list->InsertInGroup(added);
    else
        list->Insert(list->IndexOf(current), added);
    Rebuild();
}

void TNoteCompPropertiesFrame::EditParam()
{
    TCaCompParam* p = FCurrentParam;
    if (!p || !FItem || !OnPropertyDialog)
        return;
    const std::string oldCode = p->GetCode();
    const TCaParamType oldType = p->GetParamType();
    if (!OnPropertyDialog(*p, 1, SingleInputMode))
        return;
    if (!SameText(p->GetCode(), oldCode)) {
        p->ReplaceCodeReference(p, oldCode, 0, p->GetCode());
        SendChangeNotify(p, 0, 34);
        ChangedStep();
    } else if (p->GetParamType() != oldType) {
        SendChangeNotify(p, 0, 30);
        ChangedStep();
    }
    if (FVariant.EditInvalidatesQty)
        FItem->InvalidateQty(p, nullptr);
    Rebuild();
}

void TNoteCompPropertiesFrame::DeleteParam()
{
    if (!OnConfirm || !OnConfirm("确定要删除该参数？"))
        return;
    TCaCompParam* p = FCurrentParam;
    TCaCompParamList* list = FItem ? FItem->GetParamList() : nullptr;
    if (p && list && p->GetOwner() == list) {
        FCurrentParam = nullptr;
        list->Remove(p);
        ChangedStep();
    }
    Rebuild();
}

bool TNoteCompPropertiesFrame::EditExpression()
{
    TCaCompParam* p = FCurrentParam;
    if (FCurrentRow < 0 || !p || !FItem || !OnEditExpression)
        return false;
    std::string expr = p->GetParamExpr();
    if (!OnEditExpression(*FItem, expr))
        return false;
    p->SetParamExpr(expr);
    SendChangeNotify(FItem, 0, FVariant.ExprChangeKind);
    ChangedStep();
    Rebuild();
    return true;
}

int TNoteCompPropertiesFrame::MoveParam(int Delta)
{
    TCaCompParamList* list = FItem ? FItem->GetParamList() : nullptr;
    TCaCompParam* p = RowParam(FCurrentRow);
    TCaCompParam* neighbour = RowParam(FCurrentRow + Delta);
    if (!list || !p || !neighbour || p->GetOwner() != list || neighbour->GetOwner() != list)
        return -1;
    list->Move(list->IndexOf(p), list->IndexOf(neighbour));
    Rebuild();
    SetCurrentRow(FView->IndexOfRowObject(p));
    return FCurrentRow;
}

void TNoteCompPropertiesFrame::CopyParams()
{
    std::vector<TObject*> params;
    for (TObject* item : CollectedObjects()) {
        auto* p = dynamic_cast<TCaCompParam*>(item);
        if (!p)
            continue;
        if (!MayCopy(p)) {
            if (OnInfo)
                OnInfo(p->GetName() + " 属性不允许复制！");
            return;
        }
        params.push_back(p);
    }
    if (params.empty()) {
        if (OnInfo)
            OnInfo("请选择要复制的构件参数！");
        return;
    }
    ClipBoard().Copy(&params);
}

int TNoteCompPropertiesFrame::PasteParams()
{
    TCaCompParamList* list = FItem ? FItem->GetParamList() : nullptr;
    TCaCompParam* current = RowParam(FCurrentRow);
    if (!list || !current)
        return 0;
    FPasteCount = 0;
    TCaClipBoard& clip = ClipBoard();
    clip.OnAfterPasteItemAssign = [&](TCaClipBoard*, TObject* Source, TObject*, TObject* Pasted) {
        auto* source = dynamic_cast<TCaCompParam*>(Source);
        std::unique_ptr<TCaCompParam> copy(dynamic_cast<TCaCompParam*>(Pasted));
        if (!source || !copy)
            return;
        copy->SetOwner(list);
        copy->SetISLock(false);
        copy->SetSelected(false);
        source->SetSelected(false);
        if (FVariant.MarksCustom)
            copy->SetSource(sCustom);
        if (list->FindParamByCode(source->GetCode())) {
            const std::string code = list->MakeUniqueCode(copy->GetCode());
            copy->SetCode(code);
            copy->SetName(code);
        }
        copy->SetGroup(current->GetGroup());
        ++FPasteCount;
        list->Insert(list->IndexOf(current) + FPasteCount, copy.release());
    };
    clip.PasteTo(nullptr, list);
    clip.OnAfterPasteItemAssign = nullptr;
    for (int i = 0; i < list->Count(); ++i)
        list->Items(i)->SetSelected(false);
    Rebuild();
    SetCurrentRow(FCurrentRow + FPasteCount);
    return FPasteCount;
}

} // namespace kvld
