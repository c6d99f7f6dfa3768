#include "Library/DataView/unBaseDataView.h"

KVLD_DEFINE_CLASS(TBaseDataView, TObject, nullptr, {})

TBaseDataView::~TBaseDataView()
{
    if (FProvider)
        FProvider->DropView(this);
}

bool TBaseDataView::Accepts(TObject* Object) const
{
    bool accept = true;
    if (FFilter)
        FFilter(FFilterContext, Object, accept);
    return accept;
}
