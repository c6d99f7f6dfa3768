/*
 * Looks up a named parameter on the first floor component of a sheet component and returns its
 * text. Both public getters differ only in the parameter name they pass.
 */
#include "BusiModel/Rules/unCaBluePrintCompParamListMediator.h"

#include "BusiModel/Rules/kvldMediatorModelIntf.h"

KVLD_DEFINE_CLASS(TCaBluePrintCompParamListMediator, TObject, nullptr, {})

namespace {

std::string FirstFloorParamText(TObject* Component, std::string_view Name)
{
    auto* sheetComponent = dynamic_cast<kvld::IMediatorSheetComponent*>(Component);
    // Later floors are not consulted, so a position that differs between floors is judged by index
    // 0.
    if (!sheetComponent || sheetComponent->GetFloorComponentCount() == 0)
        return {};
    auto* first = dynamic_cast<kvld::IMediatorComponent*>(sheetComponent->GetFloorComponent(0));
    return first ? first->GetParamText(Name) : std::string();
}

} // namespace

void TCaBluePrintCompParamListMediator::GetWallPosition(TObject* Component, std::string& Text)
{
    Text = FirstFloorParamText(Component, "墙位置");
}

void TCaBluePrintCompParamListMediator::GetStripFootingPosition(TObject* Component, std::string& Text)
{
    Text = FirstFloorParamText(Component, "条基位置");
}
