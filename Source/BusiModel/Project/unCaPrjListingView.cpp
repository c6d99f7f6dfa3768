/*
 * Builds the rows of a bill item list by wrapping the accepted TCaListing children of the owner's
 * list. FWrappers owns the wrappers while FRows holds plain pointers to them, so rows must go
 * before wrappers do. The wrappers read their texts from the bill item at each call and keep just
 * the tick themselves.
 */
#include "BusiModel/Project/unCaPrjListingView.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kViewItemProps[] = {
    kvld::Prop<&TCaListingViewItem::GetDispCode>("DispCode"),
    kvld::Prop<&TCaListingViewItem::GetListingName>("Name"),
    kvld::Prop<&TCaListingViewItem::GetUnits>("Units"),
    kvld::Prop<&TCaListingViewItem::GetChecked, &TCaListingViewItem::SetChecked>("Checked"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaListingViewItem, TCaBaseItem, nullptr, kViewItemProps)
KVLD_DEFINE_CLASS(TCaPrjListingView, TPlainDataView, nullptr, {})

void TCaListingViewItem::SetListing(TCaListing* Listing)
{
    if (Listing && !FListing)
        FListing = Listing;
}

std::string TCaListingViewItem::GetDispCode() const { return FListing ? FListing->GetDispCode() : std::string(); }
std::string TCaListingViewItem::GetListingName() const { return FListing ? FListing->GetName() : std::string(); }
std::string TCaListingViewItem::GetUnits() const { return FListing ? FListing->GetUnits() : std::string(); }

// Drops the row pointers while the wrappers they point to still exist.
TCaPrjListingView::~TCaPrjListingView() { ClearRows(); }

int TCaPrjListingView::DataBind()
{
    // Rebinding makes new wrappers, so ticks set earlier are lost.
    ClearRows();
    FWrappers.clear();
    auto* list = Supports<IList>(GetOwnerObject());
    if (!list)
        return -1;
    try {
        for (int i = 0; i < list->GetCount(); ++i) {
            TObject* child = list->GetItem(i);
            auto* listing = dynamic_cast<TCaListing*>(child);
            if (!listing || !Accepts(child))
                continue;
            auto wrapper = kvld::MakeObject<TCaListingViewItem>();
            wrapper->SetListing(listing);
            // The pointer is taken before the move, which leaves wrapper empty.
            FRows.push_back(wrapper.get());
            FWrappers.push_back(std::move(wrapper));
        }
    } catch (const std::exception&) {
        // A half-built list is not shown; the result is still 0.
        ClearRows();
    }
    return 0;
}
