/*
 * Creates the filter conditions on first use and hands that same object to each batch selection,
 * so what one run leaves in it is there for the next; the view refreshes only when the callback
 * returns true.
 */
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Library/BaseItem/unListIntf.h"

namespace kvld {

TFilterCond& TImageBoard::GetRememberedComponents()
{
    if (!FRememberedComponents)
        FRememberedComponents = MakeObject<TFilterCond>();
    return *FRememberedComponents;
}

void TImageBoard::SelectComponentsInBatch()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet || !OnSelectComponents)
        return;
    if (OnSelectComponents(sheet, &GetRememberedComponents()))
        RefreshView();
}

bool TImageBoard::AskNumber(const TNumberBoxAsk& Ask, std::string& Text)
{
    return OnAskNumber && OnAskNumber(Ask, Text);
}

} // namespace kvld
