/*
 * The rows of a bound list are edited in place, while a private copy taken in Keep lets Restore
 * bring all of them back.
 */
#include "Forms/Settings/kvldCalExprListPage.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Library/DataView/unBaseDataView.h"

namespace kvld {

TCalExprListPage::TCalExprListPage(std::unique_ptr<TBaseDataView> View, std::initializer_list<const char*> Fields)
    : TSteelSettingPage(std::move(View), Fields), FBackup(MakeUnrecorded<TCaEditCalExprList>())
{
}

// The copy is freed by hand because members are destroyed only after the suspend scope has ended.
TCalExprListPage::~TCalExprListPage()
{
    View().ClearRows();
    const TUndoSuspendScope suspended;
    FBackup.reset();
}

TCaEditCalExprParam* TCalExprListPage::GetRowItem(int Row) const
{
    return dynamic_cast<TCaEditCalExprParam*>(RowObject(Row));
}

void TCalExprListPage::Keep(TCaEditCalExprList* List)
{
    FList = List;
    View().SetOwnerObject(List);
    if (List) {
        const TUndoSuspendScope suspended;
        FBackup->Assign(List);
    }
    RefreshGrid();
}

// The copy itself is left unchanged, so later edits can be cancelled again.
void TCalExprListPage::Restore()
{
    if (!FList)
        return;
    // The view lets go of the rows before the list frees them.
    View().ClearRows();
    FList->Assign(FBackup.get());
    RefreshGrid();
}

} // namespace kvld
