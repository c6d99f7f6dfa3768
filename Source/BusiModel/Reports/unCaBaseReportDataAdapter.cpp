#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unVariable.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldUserFolders.h"

#include <exception>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaBaseReportDataAdapter, TObject, nullptr, {})

namespace kvld {

fs::path ReportTemplateFile(std::string_view FileName)
{
    const fs::path below = fs::path("报表") / "打印模板库" / std::string(FileName);
    if (const fs::path data = XdgDataHome(); !data.empty()) {
        const fs::path own = data / "KVLD2010" / below;
        std::error_code ec;
        if (fs::exists(own, ec))
            return own;
    }
    return ProgramDataFolder() / below;
}

} // namespace kvld

TCaBaseReportDataAdapter::TCaBaseReportDataAdapter()
{
    FDataSet.OnCheckEof = [this](const kvld::TReportUserDataSet& DataSet) {
        return !FView || DataSet.GetRecNo() >= FView->GetRowCount();
    };
}

TCaBaseReportDataAdapter::~TCaBaseReportDataAdapter() = default;

void TCaBaseReportDataAdapter::Initialize()
{
    try {
        FView = CreateView();
    } catch (const std::exception&) {
        FView = nullptr;
    }
    if (!FView)
        kvld::ShowError("CreateView无返回，FViewIntf = nil！");
    NameDataSet();
}

void TCaBaseReportDataAdapter::Bind(TObject* Owner)
{
    if (!FDictionary) {
        FDictionary = std::make_unique<TDictionary>();
        if (!FDictionary->LoadFromFile(kvld::ReportTemplateFile("Print.dict")))
            kvld::ShowError("无法读取变量字典！请检查该文件是否被破坏。");
    }
    auto* project = dynamic_cast<TCaProject*>(Owner);
    if (!project)
        throw kvld::Exception("Invalid class typecast");
    FProject = project;
    Prepare();
    if (FView && FView->GetRowCount() == 0)
        FView->DataBind();
    FDataSet.First();
}

void TCaBaseReportDataAdapter::GetFieldValue(std::string_view FieldName, kvld::TVariant& Value)
{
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
    FView->SetOwnerObject(nullptr);
    FView->DataBind();
}
