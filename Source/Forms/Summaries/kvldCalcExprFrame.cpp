/*
 * Keeps two subtotal trees behind one provider and makes one of them current. SetMode unlinks the
 * old tree, creates the dynamic one on first need and links the chosen one; it carries over
 * neither levels nor summaries, so BindWithLevels has to follow a switch. Both trees share the
 * node filter in AcceptNode.
 */
#include "Forms/Summaries/kvldCalcExprFrame.h"

#include "BusiModel/Reports/unCaCalcExprTreeView.h"
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Summaries/kvldCompSubtotal.h"

namespace kvld {

TCalcExprFrame::TCalcExprFrame() : FStandard(std::make_unique<TCaCalcExprTreeView>())
{
    FStandard->OnFilterRow = [this](TObject* Node, bool& Accept) { AcceptNode(Node, Accept); };
    FProvider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& Layer) {
        // FCurrent is read at call time, so the layer follows whichever tree is current.
        Layer = TCompSubtotal::RowLayer(FCurrent->GetRowObject(ARow));
    };
    SetMode(false);
}

TCalcExprFrame::~TCalcExprFrame() { ReleaseViews(); }

void TCalcExprFrame::ReleaseViews()
{
    if (!FCurrent)
        return;
    // Runs in the destructor too, because the trees are declared after FProvider and are destroyed
    // before it.
    FCurrent->SetDataProvider(nullptr);
    FProvider.SetDataView(nullptr);
    FCurrent = nullptr;
}

bool TCalcExprFrame::IsDynamic() const { return FCurrent && FCurrent == FDynamic.get(); }

void TCalcExprFrame::SetMode(bool Dynamic)
{
    if (Dynamic && !FDynamic) {
        FDynamic = std::make_unique<TCaSubTotalTreeCustomView>();
        FDynamic->OnFilterRow = [this](TObject* Node, bool& Accept) { AcceptNode(Node, Accept); };
    }
    ReleaseViews();
    FCurrent = Dynamic ? static_cast<TCaSubTotalBaseView*>(FDynamic.get()) : FStandard.get();
    FCurrent->SetDataProvider(&FProvider);
    FProvider.SetDataView(FCurrent);
}

void TCalcExprFrame::SetLevels(const std::vector<std::string>& Levels) { FCurrent->SetLevels(Levels); }

void TCalcExprFrame::Bind(TCaCompSummaryList* Summaries)
{
    // The owner changes before DataBind so that the provider reads the new rows; BindWithLevels
    // sets the levels earlier still for the same reason.
    FCurrent->SetOwnerObject(Summaries);
    FProvider.DataBind();
}

void TCalcExprFrame::BindWithLevels(TCaCompSummaryList* Summaries, const std::vector<std::string>& Levels)
{
    SetLevels(Levels);
    Bind(Summaries);
}

void TCalcExprFrame::ExpandAll()
{
    FCurrent->ExpandAll(true);
    FProvider.DataBind();
}

void TCalcExprFrame::CollapseAll()
{
    FCurrent->CollapseAll(true);
    FProvider.DataBind();
}

void TCalcExprFrame::AcceptNode(TObject* Node, bool& Accept) const
{
    if (FFilter)
        Accept = TCompSubtotal::NodePassesFilter(Node, *FFilter, Accept);
}

} // namespace kvld
