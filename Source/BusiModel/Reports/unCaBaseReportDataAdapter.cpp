/*
 * Finds the report folders and the print dictionary on disk, and joins a printing report to a data
 * view through a user data set. The data set's record number doubles as the view's row index, so
 * the end check and the field lookup both go by it. Initialize has to come first because it
 * creates the view; Bind then loads the dictionary once, checks the project, fills the view and
 * rewinds the data set.
 */
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unVariable.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldUserFolders.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaBaseReportDataAdapter, TObject, nullptr, {})

namespace kvld {

fs::path ReportRootFolder()
{
    // The library root wins only when it really holds the folder; the error_code overload makes an
    // unreadable path count as absent instead of raising.
    if (const fs::path library = LibraryRootFolder(); !library.empty()) {
        std::error_code ec;
        if (fs::is_directory(library / "报表", ec))
            return library / "报表";
    }
    return ProgramDataFolder() / "报表";
}

fs::path ReportTemplateFolder() { return ReportRootFolder() / "打印模板库"; }

fs::path ReportTemplateFile(std::string_view FileName)
{
    // The user's copy is looked up file by file, so one customised template does not hide the
    // shared ones. The fallback path is returned without a check that it exists.
    if (const fs::path data = XdgDataHome(); !data.empty()) {
        const fs::path own = data / "KVLD2010" / "报表" / "打印模板库" / std::string(FileName);
        std::error_code ec;
        if (fs::exists(own, ec))
            return own;
    }
    return ReportTemplateFolder() / std::string(FileName);
}

void LoadReportDictionary(TDictionary& Dictionary)
{
    bool whole = false;
    // A missing file or a broken first or last byte raises out of the reader;
    // the report still works without the variables.
    try {
        whole = Dictionary.LoadFromFile(ReportTemplateFile("Print.dict"));
    } catch (const Exception&) {
        whole = false;
    }
    // A false result and a caught Exception both end in this one message.
    if (!whole)
        ShowError(kBadDictionaryText);
}

} // namespace kvld

TCaBaseReportDataAdapter::TCaBaseReportDataAdapter()
{
    // With 3 rows, records 0 to 2 can be read and 3 is the end. Without a view the data set is at
    // its end at once.
    FDataSet.OnCheckEof = [this](const kvld::TReportUserDataSet& DataSet) {
        return !FView || DataSet.GetRecNo() >= FView->GetRowCount();
    };
    // The virtual call is made when the event fires, so a derived override is reached although the
    // handler is installed in the base constructor.
    FDataSet.OnGetValue = [this](std::string_view VarName, kvld::TVariant& Value) { DataSetGetValue(VarName, Value); };
}

TCaBaseReportDataAdapter::~TCaBaseReportDataAdapter() = default;

void TCaBaseReportDataAdapter::Initialize()
{
    try {
        FView = CreateView();
    } catch (const std::exception&) {
        FView = nullptr;
    }
    // Covers a CreateView that raised as well as one that returned null. The adapter lives on
    // without a view, which is why the other methods test FView.
    if (!FView)
        kvld::ShowError("CreateView无返回，FViewIntf = nil！");
    NameDataSet();
}

void TCaBaseReportDataAdapter::Bind(TObject* Owner)
{
    if (!FDictionary) {
        FDictionary = std::make_unique<TDictionary>();
        kvld::LoadReportDictionary(*FDictionary);
    }
    auto* project = dynamic_cast<TCaProject*>(Owner);
    // A null owner fails the cast too. FProject is assigned only after this check, so a refused
    // owner leaves the earlier project in place.
    if (!project)
        throw kvld::Exception("Invalid class typecast");
    FProject = project;
    Prepare();
    // Prepare has to run before this, since it gives the view the owner object from which rows are
    // built. Rows already present are kept.
    if (FView && FView->GetRowCount() == 0)
        FView->DataBind();
    FDataSet.First();
}

void TCaBaseReportDataAdapter::GetFieldValue(std::string_view FieldName, kvld::TVariant& Value)
{
    // Cleared first, so every way out without a row leaves the value unassigned.
    Value = kvld::TVariant();
    if (!FView || FDataSet.Eof())
        return;
    if (TCaBaseItem* row = kvld::BaseItemOf(FView->GetRowObject(FDataSet.GetRecNo())))
        row->GetProp(FieldName, Value);
}

void TCaBaseReportDataAdapter::Reset()
{
    if (!FView)
        return;
    // The owner goes before the rebuild, so that DataBind has no source to make rows from.
    FView->SetOwnerObject(nullptr);
    FView->DataBind();
}

void TCaBaseReportDataAdapter::SetReport(kvld::TReport* Report)
{
    FReport = Report;
    if (Report)
        Report->OnBeforePrint = [this](kvld::TReportComponent* Sender) { BeforePrint(Sender); };
}

std::string TCaBaseReportDataAdapter::DictFieldOf(std::string_view VarName) const
{
    std::string name;
    // Brackets are dropped wherever they stand, so "[<A>]", "<A>" and "A" all look up "A".
    std::copy_if(VarName.begin(), VarName.end(), std::back_inserter(name),
                 [](char C) { return C != '<' && C != '>' && C != '[' && C != ']'; });
    const TVariable* variable = FDictionary ? FDictionary->FindVariable(name) : nullptr;
    return variable ? variable->GetFieldName() : std::string();
}
