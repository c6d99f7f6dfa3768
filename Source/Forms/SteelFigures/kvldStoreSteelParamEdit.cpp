#include "Forms/SteelFigures/kvldStoreSteelParamEdit.h"

#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaSteelParam.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Forms/Properties/kvldPropertyGrids.h"

namespace kvld {

bool IsFigureVariable(const TCaSteelStore& Store, std::string_view FigureCode, TObject* Row)
{
    const auto* param = dynamic_cast<TCaSteelParam*>(Row);
    const TCaSysStoreSteel* figure = param ? Store.FindByCode(FigureCode) : nullptr;
    const TCaSteelCanvas* canvas = figure ? figure->GetSteelCanvas() : nullptr;
    const TCaSteelStoreShapeNoteList* notes = canvas ? canvas->GetSteelNoteShapeList() : nullptr;
    return notes && notes->ContainsText(param->GetCode());
}

TStoreSteelParamEdit::TStoreSteelParamEdit(TCaSteelStore* Store) : FStore(Store ? *Store : GetSteelStore())
{
    AddProviderFields(tdpParam, {"Name", "ParamExpr"});
    FView.OnFilterRow = [this](TObject* Row, bool& Accept) { Accept = IsFigureVariable(FStore, FFigureCode, Row); };
    FView.SetDataProvider(&tdpParam);
    tdpParam.SetDataView(&FView);
}

TStoreSteelParamEdit::~TStoreSteelParamEdit() = default;

void TStoreSteelParamEdit::ShowFor(TCaBaseSteel* Steel)
{
    FFigureCode = Steel ? Steel->GetSteelPicNum() : std::string();
    FView.SetOwnerObject(Steel ? Steel->GetSteelParamList().GetSelfObject() : nullptr);
    tdpParam.DataBind();
}

void TStoreSteelParamEdit::Forget() { ShowFor(nullptr); }

} // namespace kvld
