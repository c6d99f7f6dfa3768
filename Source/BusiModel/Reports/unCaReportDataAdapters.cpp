/*
 * Gives the quantity reports their rows by putting a model view behind each adapter: CreateView
 * makes and keeps the view, and Prepare hands it the project or the project's summary list. The
 * summary trees differ in a group number and a view class, and the number picks their entry in the
 * shared group lists. Those lists live in one holder, which registration fills if it is empty and
 * unregistration empties after the adapters are gone. The print adapters also number their rows
 * and leave the other fields to the base class.
 */
#include "BusiModel/Reports/unCaReportDataAdapters.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaPrintPartsView.h"
#include "BusiModel/Reports/unCaPrintTreeView.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"
#include "BusiModel/Reports/unCaSummaryPlainView.h"
#include "BusiModel/Reports/unCaSummaryTreeViewLQ.h"
#include "BusiModel/Reports/unCaSummaryTreeViewWinDoor.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <functional>

// These entries tie each class to its parent and to the function that makes it on the heap.
// TCaSummaryTreeAdapter has nullptr there because its NewView is pure virtual and no object of it
// can exist; the registry answers -1 for a class without a maker.
KVLD_DEFINE_CLASS(TCaEstimatingAdapter, TCaBaseReportDataAdapter, kvld::NewOnHeap<TCaEstimatingAdapter>, {})
KVLD_DEFINE_CLASS(TCaPartsAdapter, TCaBaseReportDataAdapter, kvld::NewOnHeap<TCaPartsAdapter>, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeAdapter, TCaBaseReportDataAdapter, nullptr, {})
KVLD_DEFINE_CLASS(TCaListingQuotaAdapter, TCaSummaryTreeAdapter, kvld::NewOnHeap<TCaListingQuotaAdapter>, {})
KVLD_DEFINE_CLASS(TCaListingAdapter, TCaSummaryTreeAdapter, kvld::NewOnHeap<TCaListingAdapter>, {})
KVLD_DEFINE_CLASS(TCaQuotaAdapter, TCaSummaryTreeAdapter, kvld::NewOnHeap<TCaQuotaAdapter>, {})
KVLD_DEFINE_CLASS(TCaFloorAdapter, TCaSummaryTreeAdapter, kvld::NewOnHeap<TCaFloorAdapter>, {})
KVLD_DEFINE_CLASS(TCaPositonAdapter, TCaSummaryTreeAdapter, kvld::NewOnHeap<TCaPositonAdapter>, {})
KVLD_DEFINE_CLASS(TCaWinDoorAdapter, TCaSummaryTreeAdapter, kvld::NewOnHeap<TCaWinDoorAdapter>, {})
KVLD_DEFINE_CLASS(TCaSummaryAdapter, TCaBaseReportDataAdapter, kvld::NewOnHeap<TCaSummaryAdapter>, {})

namespace {

// The holder is a local static, built on the first call, and starts out empty. Making, reading and
// freeing the lists all go through this one reference.
std::unique_ptr<kvld::TReportGroupLists>& GroupListsHolder()
{
    static std::unique_ptr<kvld::TReportGroupLists> lists;
    return lists;
}

// "ItemIndex" of a print row: its record number from 1; other fields as the
// base answers them, for rows of the view's own class only.
template <class TRow>
void GetPrintFieldValue(TCaBaseReportDataAdapter& Adapter, std::string_view FieldName, kvld::TVariant& Value,
                        const std::function<void(std::string_view, kvld::TVariant&)>& Base)
{
    // Clearing the value first means that a missing view, the end of the data or a row of another
    // class leaves it unassigned, not holding what the caller passed in.
    Value = kvld::TVariant();
    IThunderDataView* view = Adapter.GetView();
    kvld::TReportUserDataSet& dataSet = Adapter.GetDataSet();
    if (!view || dataSet.Eof() || !dynamic_cast<TRow*>(view->GetRowObject(dataSet.GetRecNo())))
        return;
    // Record numbers count from 0, so the first row, record 0, prints 1. The test ignores case, so
    // "itemindex" works too.
    if (kvld::SameText(FieldName, "ItemIndex"))
        Value = dataSet.GetRecNo() + 1;
    else
        Base(FieldName, Value);
}

} // namespace

// ---- the print trees --------------------------------------------------------

TCaEstimatingAdapter::TCaEstimatingAdapter() = default;
// Defined here, where the view's header is included: the adapter's header only declares the view
// class, and unique_ptr needs the complete type to delete it. The other adapters that hold a view
// do the same.
TCaEstimatingAdapter::~TCaEstimatingAdapter() = default;

IThunderDataView* TCaEstimatingAdapter::CreateView()
{
    TCaBaseReportDataAdapter::CreateView();
    FView = std::make_unique<TCaPrintTreeView>();
    return FView.get();
}

void TCaEstimatingAdapter::Prepare() { FView->SetOwnerObject(GetProject()); }

void TCaEstimatingAdapter::GetFieldValue(std::string_view FieldName, kvld::TVariant& Value)
{
    // The base method comes in as a lambda with a qualified call. A plain virtual call on the
    // adapter would land in this override again and recurse without end.
    GetPrintFieldValue<TCaPrintViewItem>(*this, FieldName, Value, [this](std::string_view Name, kvld::TVariant& Out) {
        TCaBaseReportDataAdapter::GetFieldValue(Name, Out);
    });
}

TCaPartsAdapter::TCaPartsAdapter() = default;
TCaPartsAdapter::~TCaPartsAdapter() = default;

IThunderDataView* TCaPartsAdapter::CreateView()
{
    TCaBaseReportDataAdapter::CreateView();
    FView = std::make_unique<TCaPrintPartsView>();
    return FView.get();
}

void TCaPartsAdapter::Prepare() { FView->SetOwnerObject(GetProject()); }

void TCaPartsAdapter::GetFieldValue(std::string_view FieldName, kvld::TVariant& Value)
{
    GetPrintFieldValue<TCaPrintPartsViewItem>(*this, FieldName, Value,
                                              [this](std::string_view Name, kvld::TVariant& Out) {
                                                  TCaBaseReportDataAdapter::GetFieldValue(Name, Out);
                                              });
}

// ---- the summary trees ------------------------------------------------------

TCaSummaryTreeAdapter::TCaSummaryTreeAdapter(int GroupNumber) : FGroupNumber(GroupNumber) {}
TCaSummaryTreeAdapter::~TCaSummaryTreeAdapter() = default;

// The base step runs first, then the derived class chooses the view through NewView. The adapter
// owns the result and the caller gets a bare pointer, which ends when FView is replaced or the
// adapter is destroyed.
IThunderDataView* TCaSummaryTreeAdapter::CreateView()
{
    TCaBaseReportDataAdapter::CreateView();
    FView = NewView();
    return FView.get();
}

// Group numbers count from 1 and the vectors from 0, so the floor summary, number 4, reads entry
// 3, whose levels begin with "楼层". The view gets its lists before the project, so they are in
// place when the owner arrives. If the group lists have not been made, the view keeps the settings
// it has and still gets the project.
void TCaSummaryTreeAdapter::Prepare()
{
    if (kvld::TReportGroupLists* lists = kvld::ReportGroupLists()) {
        FView->SetExpandList(lists->FExpands[static_cast<std::size_t>(FGroupNumber - 1)].get());
        FView->SetLevels(&lists->FLevels[static_cast<std::size_t>(FGroupNumber - 1)]);
    }
    FView->SetOwnerObject(GetProject());
}

// The number given here must be from 1 to 6, since Prepare uses it unchecked to index FExpands,
// which has six entries.
#define KVLD_SUMMARY_TREE_ADAPTER_BODY(Cls, Number, View)                                                   \
    Cls::Cls() : TCaSummaryTreeAdapter(Number) {}                                                          \
    std::unique_ptr<TCaSummaryTreeBaseView> Cls::NewView() const { return std::make_unique<View>(); }

KVLD_SUMMARY_TREE_ADAPTER_BODY(TCaListingQuotaAdapter, 1, TCaSummaryTreeViewLQ)
KVLD_SUMMARY_TREE_ADAPTER_BODY(TCaListingAdapter, 2, TCaSummaryTreeViewListing)
KVLD_SUMMARY_TREE_ADAPTER_BODY(TCaQuotaAdapter, 3, TCaSummaryTreeViewQuota)
KVLD_SUMMARY_TREE_ADAPTER_BODY(TCaFloorAdapter, 4, TCaSummaryTreeViewFloor)
KVLD_SUMMARY_TREE_ADAPTER_BODY(TCaPositonAdapter, 5, TCaSummaryTreeViewLocate)
KVLD_SUMMARY_TREE_ADAPTER_BODY(TCaWinDoorAdapter, 6, TCaSummaryTreeViewWinDoor)

#undef KVLD_SUMMARY_TREE_ADAPTER_BODY

// ---- the plain summary ------------------------------------------------------

TCaSummaryAdapter::TCaSummaryAdapter() = default;
TCaSummaryAdapter::~TCaSummaryAdapter() = default;

IThunderDataView* TCaSummaryAdapter::CreateView()
{
    TCaBaseReportDataAdapter::CreateView();
    FView = std::make_unique<TCaSummaryPlainView>();
    return FView.get();
}

// This view works on the project's summary list, not on the project itself; without a project it
// is given a null owner.
void TCaSummaryAdapter::Prepare() { FView->SetOwnerObject(GetProject() ? GetProject()->GetCompSummaryList() : nullptr); }

// ---- group lists and registration -------------------------------------------

namespace kvld {

// The position of a list is its group number less one, so reordering the lists would give the
// summary trees the wrong levels. Lists 7 and 8 have levels but no expansion list.
TReportGroupLists::TReportGroupLists()
    : FLevels{{"清单", "定额", "构件名称", "楼层", "位置"}, {"清单", "构件名称", "楼层", "位置"},
              {"定额", "构件名称", "楼层", "位置"},         {"楼层", "清单", "定额", "构件名称", "位置"},
              {"位置", "清单", "定额", "构件名称", "楼层"}, {"构件小类", "构件名称", "楼层", "位置"},
              {"楼层", "构件名称", "钢筋工程量"},           {"级别", "直径", "图号", "单长"}}
{
    for (int i = 0; i < 6; ++i) {
        auto list = MakeObject<TCaComponentExpandItemList>();
        // These six names are exactly the levels that occur in lists 1 to 6. A new level in one of
        // those lists belongs here as well if its entries are to start expanded.
        for (const char* level : {"楼层", "清单", "定额", "构件名称", "位置", "构件小类"})
            list->GetDefaultGroupNames().Add(level);
        FExpands.push_back(std::move(list));
    }
}

TReportGroupLists::~TReportGroupLists() = default;

TReportGroupLists* ReportGroupLists() { return GroupListsHolder().get(); }

} // namespace kvld

// Calling this again destroys the earlier lists, and pointers taken from them, such as those given
// to the tree views, are then no longer valid.
void CreateReportGroupLists() { GroupListsHolder() = std::make_unique<kvld::TReportGroupLists>(); }

void FreeReportGroupLists() { GroupListsHolder().reset(); }

namespace {

// Array order is registration order: in an empty registry the print tree gets index 0 and the
// plain summary index 8, followed by the six steel adapters. When two adapters match a selection
// and neither is current, the earlier one wins.
const kvld::TClassInfo* const kAdapterClasses[] = {
    &TCaEstimatingAdapter::StaticClassInfo(), &TCaPartsAdapter::StaticClassInfo(),
    &TCaListingQuotaAdapter::StaticClassInfo(), &TCaListingAdapter::StaticClassInfo(),
    &TCaQuotaAdapter::StaticClassInfo(), &TCaFloorAdapter::StaticClassInfo(),
    &TCaPositonAdapter::StaticClassInfo(), &TCaWinDoorAdapter::StaticClassInfo(),
    &TCaSummaryAdapter::StaticClassInfo(),
    &TCaSteelListAdapter::StaticClassInfo(), &TCaSteelShapeStatListAdapter::StaticClassInfo(),
    &TCaSteelSummaryAdapter::StaticClassInfo(), &TCaSteelSUMofJointAdapter::StaticClassInfo(),
    &TCaEmbeddedPartsAdapter::StaticClassInfo(), &TCaPlantingBarAdapter::StaticClassInfo(),
};

} // namespace

void RegisterReportDataAdapterClasses()
{
    // Lists that already exist are kept, so a repeated call neither replaces them nor registers a
    // class twice.
    if (!kvld::ReportGroupLists())
        CreateReportGroupLists();
    for (const kvld::TClassInfo* adapterClass : kAdapterClasses)
        GetReportDataAdapterFactory().RegisterClass(*adapterClass);
}

void UnregisterReportDataAdapterClasses()
{
    for (const kvld::TClassInfo* adapterClass : kAdapterClasses)
        GetReportDataAdapterFactory().UnregisterClass(*adapterClass);
    // The lists go last because the tree views hold bare pointers to the expansion lists; by now
    // unregistering has destroyed those views with their adapters.
    FreeReportGroupLists();
}
