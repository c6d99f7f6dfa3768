/*
 * Connects one report to the shared adapter registry through two callbacks, one that finds a data
 * set by name and one that answers a variable. Loading a template drops old cross-tabs, refills
 * the variable list, binds the master band's adapter to the project and then prepares the pages.
 * The registry's current adapter is shared state: both binding and answering variables select
 * through it. The project should be set before a template is loaded, because binding passes on the
 * project held at that moment.
 */
#include "BusiModel/Reports/unCaReportManager.h"

#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/kvldReportStyleExport.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unVariable.h"
#include "Platform/Core/kvldErrors.h"

TCaReportManager::TCaReportManager()
{
    // The callbacks made in InitReport capture this and read FFactory when they are called, so
    // FFactory may be set after them, but before a template is loaded.
    InitReport();
    FFactory = &GetReportDataAdapterFactory();
}

TCaReportManager::~TCaReportManager()
{
    // The adapters outlive the manager: none may keep its report or an object of it.
    for (int i = 0; i < FFactory->Count(); ++i)
        if (TCaBaseReportDataAdapter* adapter = FFactory->Adapters(i); adapter->GetReport() == FReport.get()) {
            // Adapters tied to a different report are left alone. This body runs before FReport is
            // destroyed, so the comparison and the clearing still deal with a live report.
            adapter->SetReport(nullptr);
            adapter->SetCrossTab(nullptr);
        }
}

void TCaReportManager::InitReport()
{
    FReport = std::make_unique<kvld::TReport>();
    FReport->OnGetValue = [this](std::string_view VarName, kvld::TVariant& Value) { ReportGetValue(VarName, Value); };
    FReport->OnFindDataSet = [this](std::string_view Name) -> kvld::TReportUserDataSet* {
        for (int i = 0; i < FFactory->Count(); ++i)
            if (kvld::TReportUserDataSet& dataSet = FFactory->Adapters(i)->GetDataSet(); dataSet.GetName() == Name)
                return &dataSet;
        return nullptr;
    };
    FDictionary = std::make_unique<TDictionary>();
    kvld::LoadReportDictionary(*FDictionary);
    // The engine's spreadsheet filter; its XML-spreadsheet and RTF filters
    // serve no export format of the program, so none is made.
    FXlsExport = std::make_unique<kvld::TXlsExportFilter>();
}

bool TCaReportManager::SetProject(TCaProject* Project)
{
    // Just stores the pointer: an adapter that is already bound keeps its project until
    // BindAdapter runs for it again.
    FProject = Project;
    return true;
}

void TCaReportManager::ResetAdapters()
{
    for (int i = 0; i < FFactory->Count(); ++i)
        FFactory->Adapters(i)->Reset();
}

bool TCaReportManager::LoadTemplate(const std::filesystem::path& FileName)
{
    // The objects of the previous template are gone: no adapter may keep
    // its cross-tab.
    for (int i = 0; i < FFactory->Count(); ++i)
        FFactory->Adapters(i)->SetCrossTab(nullptr);
    // On failure the variables, the bindings and the preview are not touched, but the adapters
    // have already lost their cross-tabs.
    if (!FReport->LoadFromFile(FileName))
        return false;
    FillVariables();
    // The cast gives null both for a missing "MasterData1" and for an object of another type; the
    // template is then prepared without a new binding.
    if (auto* master = dynamic_cast<kvld::TReportMasterData*>(FReport->FindObject("MasterData1")))
        BindAdapter(master->GetDataSet());
    ShowReport();
    return true;
}

void TCaReportManager::ShowReport()
{
    FReport->PrepareReport();
    // Without a preview the pages are still prepared and stay in the report.
    if (FPreview)
        FPreview->ShowReport(FReport->PreparedPages());
}

void TCaReportManager::FillVariables()
{
    auto& variables = FReport->Variables();
    variables.clear();
    for (int c = 0; c < FDictionary->Count(); ++c) {
        const TCategory* category = FDictionary->Categories(c);
        // The leading space sets category entries apart from variables. A category with two
        // variables adds three entries, and the clear above keeps a second load from doubling
        // them.
        variables.push_back({" " + category->GetName(), {}});
        for (int v = 0; v < category->Count(); ++v)
            variables.push_back({category->Variables(v)->GetName(), {}});
    }
}

void TCaReportManager::BindAdapter(kvld::TReportUserDataSet* DataSet)
{
    TCaBaseReportDataAdapter* adapter = FFactory->SelectByDataSet(DataSet);
    // A template whose data set no adapter has prints its bands unbound.
    if (!adapter)
        return;
    adapter->Bind(FProject);
    if (adapter->UsesCrossTab()) {
        kvld::TReportComponent* object = FReport->FindObject("Cross1");
        auto* cross = dynamic_cast<kvld::TReportCrossView*>(object);
        // A template without "Cross1" is accepted and gives the adapter a null cross-tab. An
        // object of that name but of another type raises the exception, after Bind has already
        // run.
        if (object && !cross)
            throw kvld::Exception("Invalid class typecast");
        adapter->SetCrossTab(cross);
        adapter->SetReport(FReport.get());
    }
    if (adapter->UsesPictures())
        adapter->SetReport(FReport.get());
}

void TCaReportManager::ReportGetValue(std::string_view VarName, kvld::TVariant& Value)
{
    if (!FProject)
        return;
    const TVariable* variable = FDictionary->FindVariable(VarName);
    if (!variable)
        return;
    // A category that names no adapter leaves the value as it is.
    TCaBaseReportDataAdapter* adapter = FFactory->SelectByCaption(CategoryOfVariable(VarName));
    if (!adapter)
        return;
    // Value is not cleared beforehand, so the early returns above leave the caller's value in
    // place. The defaults below apply when it is still unassigned after the adapter's answer; data
    // types other than 0 and 1 get none.
    adapter->GetFieldValue(variable->GetFieldName(), Value);
    if (!Value.IsEmpty())
        return;
    if (variable->GetDataType() == 0)
        Value = std::string();
    else if (variable->GetDataType() == 1)
        Value = 0;
}
