/*
 * Keeps two parallel vectors, class descriptors and the adapters made from them, so that one index
 * serves both. Registration makes and appends an adapter; lookup by class goes through the
 * descriptor's address. The two selections by caption and by data set share one template and one
 * remembered adapter, FCurrent, which a selection can change and an unregistration can clear.
 */
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"

#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include <algorithm>
#include <iterator>

TCaReportDataAdapterFactory::TCaReportDataAdapterFactory() = default;
TCaReportDataAdapterFactory::~TCaReportDataAdapterFactory() = default;

TCaReportDataAdapterFactory& GetReportDataAdapterFactory()
{
    static TCaReportDataAdapterFactory factory;
    return factory;
}

int TCaReportDataAdapterFactory::IndexOf(const kvld::TClassInfo& AdapterClass) const
{
    const auto found = std::find(FClasses.begin(), FClasses.end(), &AdapterClass);
    return found == FClasses.end() ? -1 : static_cast<int>(std::distance(FClasses.begin(), found));
}

int TCaReportDataAdapterFactory::RegisterClass(const kvld::TClassInfo& AdapterClass)
{
    if (const int index = IndexOf(AdapterClass); index >= 0)
        return index;
    if (!AdapterClass.InheritsFrom(TCaBaseReportDataAdapter::StaticClassInfo()) || !AdapterClass.FFactory)
        return -1;
    // The new object stays owned as a plain TObject until the cast succeeds, so a failed cast
    // destroys it on return and leaves both vectors unchanged.
    std::unique_ptr<TObject> made(AdapterClass.FFactory());
    auto* adapter = dynamic_cast<TCaBaseReportDataAdapter*>(made.get());
    if (!adapter)
        return -1;
    made.release();
    FAdapters.emplace_back(adapter);
    FClasses.push_back(&AdapterClass);
    adapter->Initialize();
    return Count() - 1;
}

void TCaReportDataAdapterFactory::UnregisterClass(const kvld::TClassInfo& AdapterClass)
{
    const int index = IndexOf(AdapterClass);
    if (index < 0)
        return;
    // FCurrent is a bare pointer into FAdapters and must be cleared before the erase below
    // destroys its target. Later classes then move down: with three held, removing index 0 turns
    // index 2 into 1, so an index kept from RegisterClass may go stale.
    if (FCurrent == FAdapters[index].get())
        FCurrent = nullptr;
    FClasses.erase(FClasses.begin() + index);
    FAdapters.erase(FAdapters.begin() + index);
}

TCaBaseReportDataAdapter* TCaReportDataAdapterFactory::FindAdapter(const kvld::TClassInfo& AdapterClass) const
{
    const int index = IndexOf(AdapterClass);
    return index < 0 ? nullptr : FAdapters[index].get();
}

template <class TMatch> TCaBaseReportDataAdapter* TCaReportDataAdapterFactory::Select(TMatch Match)
{
    if (FCurrent && Match(*FCurrent))
        return FCurrent;
    const auto found = std::find_if(FAdapters.begin(), FAdapters.end(), [&](const auto& Adapter) { return Match(*Adapter); });
    // A miss also forgets the previous choice, so GetCurrent gives nullptr afterwards.
    FCurrent = found == FAdapters.end() ? nullptr : found->get();
    return FCurrent;
}

TCaBaseReportDataAdapter* TCaReportDataAdapterFactory::SelectByCaption(std::string_view Caption)
{
    return Select([&](const TCaBaseReportDataAdapter& Adapter) { return Adapter.GetCaption() == Caption; });
}

TCaBaseReportDataAdapter* TCaReportDataAdapterFactory::SelectByDataSet(const kvld::TReportUserDataSet* DataSet)
{
    return Select([&](TCaBaseReportDataAdapter& Adapter) { return &Adapter.GetDataSet() == DataSet; });
}
