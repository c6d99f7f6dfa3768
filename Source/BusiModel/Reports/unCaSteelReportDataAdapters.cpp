#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaEmbeddedPartsReportView.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Reports/unCaPlantingBarReportView.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaSteelReportViewSteelList.h"
#include "BusiModel/Reports/unCaSteelSUMofJointReportView.h"
#include "BusiModel/Reports/unCaSteelSummaryReportView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelReportAdapter, TCaBaseReportDataAdapter, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelListAdapterBase, TCaSteelReportAdapter, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelListAdapter, TCaSteelListAdapterBase, kvld::NewOnHeap<TCaSteelListAdapter>, {})
KVLD_DEFINE_CLASS(TCaSteelShapeStatListAdapter, TCaSteelListAdapterBase, kvld::NewOnHeap<TCaSteelShapeStatListAdapter>,
                  {})
KVLD_DEFINE_CLASS(TCaSteelSummaryAdapter, TCaSteelReportAdapter, kvld::NewOnHeap<TCaSteelSummaryAdapter>, {})
KVLD_DEFINE_CLASS(TCaSteelSUMofJointAdapter, TCaSteelReportAdapter, kvld::NewOnHeap<TCaSteelSUMofJointAdapter>, {})
KVLD_DEFINE_CLASS(TCaEmbeddedPartsAdapter, TCaSteelReportAdapter, kvld::NewOnHeap<TCaEmbeddedPartsAdapter>, {})
KVLD_DEFINE_CLASS(TCaPlantingBarAdapter, TCaSteelReportAdapter, kvld::NewOnHeap<TCaPlantingBarAdapter>, {})

namespace {

TCaSteelSummaryList* SteelSummariesOf(TCaProject* Project)
{
    return Project ? Project->GetSteelSummaryList() : nullptr;
}

} // namespace

void TCaSteelReportAdapter::GetFieldValue(std::string_view FieldName, kvld::TVariant& Value)
{
    if (FieldName == "ProjectName") {
        std::string name;
        GetView()->GetViewName(name);
        Value = name;
    } else if (FieldName == "PrjDate")
        Value = GetViewBzDate();
    else
        TCaBaseReportDataAdapter::GetFieldValue(FieldName, Value);
}

void TCaSteelReportAdapter::Prepare() { GetView()->SetOwnerObject(GetProject()); }

void TCaSteelReportAdapter::BeforePrint(kvld::TReportComponent* Sender)
{
    kvld::TReportCrossView* cross = GetCrossTab();
    if (!UsesCrossTab() || !cross || Sender != cross)
        return;
    if (GetView()->GetRowCount() <= 0) {
        cross->SetVisible(false);
        return;
    }
    AddCells(*cross);
}

void TCaSteelListAdapterBase::Prepare()
{
    const kvld::TReportGroupLists* lists = kvld::ReportGroupLists();
    SetLevels(lists ? &lists->FLevels.at(static_cast<std::size_t>(FGroupNumber - 1)) : nullptr);
    if (auto* view = dynamic_cast<TBaseDataView*>(GetView()))
        view->OnFilterRow = [this](TObject* Object, bool& Accept) {
            const std::optional<double> length = SingleLengthOf(Object);
            Accept = length && *length > 0.001;
        };
    GetView()->SetOwnerObject(GetProject());
}

void TCaSteelListAdapterBase::BeforePrint(kvld::TReportComponent* Sender)
{
    kvld::TReport* report = GetReport();
    const auto* band = dynamic_cast<kvld::TReportMasterData*>(Sender);
    if (!report || !band)
        return;
    if (auto* picture = dynamic_cast<kvld::TReportPictureView*>(report->FindObject("Pic_SteelLevel"))) {
        if (FCentrePicture)
            picture->Bounds().FTop = (band->Bounds().FHeight - picture->Bounds().FHeight) / 2;
        kvld::TVariant level;
        GetFieldValue("Level", level);
        if (std::shared_ptr<const kvld::TBitmap32> icon = SteelLevelIcons().FindBitmap(level.AsString()))
            picture->SetPicture(std::move(icon));
    }
    if (auto* picture = dynamic_cast<kvld::TReportPictureView*>(report->FindObject("Pic_SteelPic"))) {
        if (FCentrePicture)
            picture->Bounds().FHeight = band->Bounds().FHeight;
        kvld::TVariant code;
        GetFieldValue("SteelPic", code);
        // A bar without a stored figure prints an empty picture: keeping the
        // previous row's figure would show another bar's shape on its row.
        picture->SetPicture(kvld::SteelFigurePicture(
            code.AsString(), static_cast<int>(std::lround(picture->Bounds().FWidth * kvld::kReportPixelsPerMm)),
            static_cast<int>(std::lround(picture->Bounds().FHeight * kvld::kReportPixelsPerMm)), 1));
    }
}

TCaSteelListAdapter::TCaSteelListAdapter() : TCaSteelListAdapterBase(7, false) {}
TCaSteelListAdapter::~TCaSteelListAdapter() = default;

IThunderDataView* TCaSteelListAdapter::CreateView()
{
    TCaSteelListAdapterBase::CreateView();
    FView = std::make_unique<TCaSteelReportViewSteelList>();
    return FView.get();
}

double TCaSteelListAdapter::GetViewBzDate() const { return FView->GetBzDate(); }
void TCaSteelListAdapter::SetLevels(const std::vector<std::string>* Levels) { FView->SetGroupLevels(Levels); }

std::optional<double> TCaSteelListAdapter::SingleLengthOf(TObject* Row) const
{
    const auto* row = dynamic_cast<TCaSteelReportViewSteelListItem*>(Row);
    return row ? std::optional<double>(row->GetExactSingleLength()) : std::nullopt;
}

void TCaSteelListAdapter::DataSetGetValue(std::string_view VarName, kvld::TVariant& Value)
{
    kvld::TVariant value;
    GetFieldValue(DictFieldOf(VarName), value);
    Value = value;
}

TCaSteelShapeStatListAdapter::TCaSteelShapeStatListAdapter() : TCaSteelListAdapterBase(8, true) {}
TCaSteelShapeStatListAdapter::~TCaSteelShapeStatListAdapter() = default;

IThunderDataView* TCaSteelShapeStatListAdapter::CreateView()
{
    TCaSteelListAdapterBase::CreateView();
    FView = std::make_unique<TCaSteelReportViewSteelShapeStatList>();
    return FView.get();
}

void TCaSteelShapeStatListAdapter::GetFieldValue(std::string_view FieldName, kvld::TVariant& Value)
{
    if (FieldName == "PrjName")
        Value = FView->GetProjectName();
    else if (FieldName == "ProjectName")
        TCaBaseReportDataAdapter::GetFieldValue(FieldName, Value);
    else
        TCaSteelListAdapterBase::GetFieldValue(FieldName, Value);
}

double TCaSteelShapeStatListAdapter::GetViewBzDate() const { return FView->GetBzDate(); }
void TCaSteelShapeStatListAdapter::SetLevels(const std::vector<std::string>* Levels) { FView->SetGroupLevels(Levels); }

std::optional<double> TCaSteelShapeStatListAdapter::SingleLengthOf(TObject* Row) const
{
    const auto* row = dynamic_cast<TCaSteelReportViewSteelShapeStatListItem*>(Row);
    return row ? std::optional<double>(row->GetExactSingleLength()) : std::nullopt;
}

TCaSteelSummaryAdapter::TCaSteelSummaryAdapter() = default;
TCaSteelSummaryAdapter::~TCaSteelSummaryAdapter() = default;

IThunderDataView* TCaSteelSummaryAdapter::CreateView()
{
    TCaSteelReportAdapter::CreateView();
    FView = std::make_unique<TCaSteelSummaryReportView>();
    return FView.get();
}

void TCaSteelSummaryAdapter::Prepare() { FView->SetOwnerObject(SteelSummariesOf(GetProject())); }

double TCaSteelSummaryAdapter::GetViewBzDate() const { return FView->GetBzDate(); }

void TCaSteelSummaryAdapter::AddCells(kvld::TReportCrossView& Cross)
{
    for (int i = 0; i < FView->GetRowCount(); ++i) {
        const auto* row = dynamic_cast<TCaSteelSummaryReportViewItem*>(FView->GetRowObject(i));
        if (!row)
            continue;
        const TCaColItemList& columns = row->GetColumns();
        for (int c = 0; c < columns.GetCount(); ++c)
            Cross.AddValue({row->GetDisplayName(), row->GetSumWeight(), row->GetSteelLevel()},
                           columns.GetColumn(c)->GetSteelDiameter(), columns.GetColumn(c)->GetSteelWeight());
    }
}

TCaSteelSUMofJointAdapter::TCaSteelSUMofJointAdapter() = default;
TCaSteelSUMofJointAdapter::~TCaSteelSUMofJointAdapter() = default;

IThunderDataView* TCaSteelSUMofJointAdapter::CreateView()
{
    TCaSteelReportAdapter::CreateView();
    FView = std::make_unique<TCaSteelSUMofJointReportView>();
    return FView.get();
}

void TCaSteelSUMofJointAdapter::Prepare()
{
    FView->OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<TCaSteelSUMofJointReportViewItem*>(Object);
        Accept = false;
        for (int i = 0; row && i < row->GetColumnCount() && !Accept; ++i)
            Accept = row->GetColumn(i)->GetSteelJointCount() > 0;
    };
    FView->SetOwnerObject(SteelSummariesOf(GetProject()));
}

double TCaSteelSUMofJointAdapter::GetViewBzDate() const { return FView->GetBzDate(); }

void TCaSteelSUMofJointAdapter::AddCells(kvld::TReportCrossView& Cross)
{
    for (int i = 0; i < FView->GetRowCount(); ++i) {
        const auto* row = dynamic_cast<TCaSteelSUMofJointReportViewItem*>(FView->GetRowObject(i));
        if (!row)
            continue;
        for (int c = 0; c < row->GetColumnCount(); ++c)
            Cross.AddValue({row->GetJointType(), row->GetFloorName(), row->GetCompSubClass()},
                           row->GetColumn(c)->GetSteelDiameter(), row->GetColumn(c)->GetSteelJointCount());
    }
}

TCaEmbeddedPartsAdapter::TCaEmbeddedPartsAdapter() = default;
TCaEmbeddedPartsAdapter::~TCaEmbeddedPartsAdapter() = default;

IThunderDataView* TCaEmbeddedPartsAdapter::CreateView()
{
    TCaSteelReportAdapter::CreateView();
    FView = std::make_unique<TCaEmbeddedPartsReportView>();
    return FView.get();
}

double TCaEmbeddedPartsAdapter::GetViewBzDate() const { return FView->GetBzDate(); }

void TCaEmbeddedPartsAdapter::AddCells(kvld::TReportCrossView& Cross)
{
    for (int i = 0; i < FView->GetRowCount(); ++i)
        if (const auto* row = dynamic_cast<TCaEmbeddedPartsReportViewItem*>(FView->GetRowObject(i)))
            Cross.AddValue({row->GetFloorName(), row->GetCompName()}, "个数", row->GetPartsCount());
}

TCaPlantingBarAdapter::TCaPlantingBarAdapter() = default;
TCaPlantingBarAdapter::~TCaPlantingBarAdapter() = default;

IThunderDataView* TCaPlantingBarAdapter::CreateView()
{
    TCaSteelReportAdapter::CreateView();
    FView = std::make_unique<TCaPlantingBarReportView>();
    return FView.get();
}

double TCaPlantingBarAdapter::GetViewBzDate() const { return FView->GetBzDate(); }

void TCaPlantingBarAdapter::AddCells(kvld::TReportCrossView& Cross)
{
    for (int i = 0; i < FView->GetRowCount(); ++i) {
        const auto* row = dynamic_cast<TCaPlantingBarViewItem*>(FView->GetRowObject(i));
        for (int g = 0; row && g < row->GetColumnCount(); ++g) {
            const TCaPlantingBarColItem& grade = *row->GetColumn(g);
            for (int d = 0; d < grade.GetCount(); ++d)
                Cross.AddValue({row->GetFloorName(), row->GetSubClass()},
                               grade.GetSteelLevel() + " " + kvld::FloatToStr(grade.GetChild(d)->GetSteelDiameter()),
                               grade.GetChild(d)->GetSteelCount());
        }
    }
}
