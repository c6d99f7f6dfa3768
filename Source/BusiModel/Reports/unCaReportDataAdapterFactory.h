#pragma once
// The registry of the report data adapter classes: registering a class makes
// its one adapter, kept until the class is unregistered; a template picks its
// adapter by caption or by data set.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TCaBaseReportDataAdapter;
namespace kvld {
class TReportUserDataSet;
struct TClassInfo;
} // namespace kvld

class TCaReportDataAdapterFactory {
public:
    TCaReportDataAdapterFactory();
    ~TCaReportDataAdapterFactory();
    TCaReportDataAdapterFactory(const TCaReportDataAdapterFactory&) = delete;
    TCaReportDataAdapterFactory& operator=(const TCaReportDataAdapterFactory&) = delete;

    int Count() const { return static_cast<int>(FClasses.size()); }
    // The adapter at Index, in registration order.
    TCaBaseReportDataAdapter* Adapters(int Index) const { return FAdapters.at(static_cast<std::size_t>(Index)).get(); }
    // The class's index; a new class is appended with its adapter made and
    // initialised. -1 for a class that is no adapter class or cannot be made.
    int RegisterClass(const kvld::TClassInfo& AdapterClass);
    // Removes the class and frees its adapter; nothing for a class not held.
    void UnregisterClass(const kvld::TClassInfo& AdapterClass);
    // The adapter of the class; nullptr when it is not registered.
    TCaBaseReportDataAdapter* FindAdapter(const kvld::TClassInfo& AdapterClass) const;

    // The current adapter stays when its caption is Caption; else the first
    // adapter of that caption, in registration order, or none.
    TCaBaseReportDataAdapter* SelectByCaption(std::string_view Caption);
    // The same with the adapter's data set.
    TCaBaseReportDataAdapter* SelectByDataSet(const kvld::TReportUserDataSet* DataSet);
    TCaBaseReportDataAdapter* GetCurrent() const { return FCurrent; }

private:
    int IndexOf(const kvld::TClassInfo& AdapterClass) const;
    // The current adapter when it matches, else the first that does, or none.
    template <class TMatch> TCaBaseReportDataAdapter* Select(TMatch Match);

    TCaBaseReportDataAdapter* FCurrent = nullptr;
    std::vector<const kvld::TClassInfo*> FClasses;
    std::vector<std::unique_ptr<TCaBaseReportDataAdapter>> FAdapters;
};

// The one registry, made on the first call.
TCaReportDataAdapterFactory& GetReportDataAdapterFactory();
