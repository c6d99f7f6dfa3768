#include "BusiModel/Reports/kvldFastExcelExport.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Reports/kvldPropOrder.h"
#include "BusiModel/Reports/kvldXlsxFile.h"
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr char kSteelSummary[] = "01.钢筋统计汇总表";
constexpr char kJointSummary[] = "02.钢筋接头汇总表";
constexpr char kAnchorSummary[] = "03.机械锚固汇总表";
constexpr char kEmbeddedParts[] = "04.预埋件楼层构件类型统计表";
constexpr char kPlantingBars[] = "05.植筋楼层构件类型级别直径汇总表";
constexpr char kShapeStatRow[] = "TCaSteelReportViewSteelShapeStatListItem";
constexpr char kBracket[] = "】";

// The export's scratch files, removed however the export ends (a file that
// took its final name is gone from here already).
struct TScratchFiles {
    std::vector<fs::path> Files;
    ~TScratchFiles()
    {
        std::error_code ignored;
        for (const fs::path& file : Files)
            fs::remove(file, ignored);
    }
};

TVariant Prop(TObject* Object, std::string_view Name)
{
    TVariant value;
    if (Object)
        ReadPublishedProp(*Object, Name, value);
    return value;
}

std::string PropText(TObject* Object, std::string_view Name) { return Prop(Object, Name).AsString(); }

double PropNumber(TObject* Object, std::string_view Name)
{
    const TVariant value = Prop(Object, Name);
    if (value.IsNumeric())
        return value.AsDouble();
    return StrToFloatDef(value.AsString(), 0);
}

// A diameter in its shortest decimal form.
std::string DiameterText(TObject* Item)
{
    const TVariant value = Prop(Item, "SteelDiameter");
    double number = 0;
    if (value.IsNumeric())
        return FloatToStr(value.AsDouble());
    return TryStrToFloat(value.AsString(), number) ? FloatToStr(number) : value.AsString();
}

std::string TrimBlanks(const std::string& Text)
{
    const std::size_t first = Text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

// Numbers read as the system writes them, blanks around allowed.
bool ReadNumber(const std::string& Text, double& Value) { return TryStrToFloat(TrimBlanks(Text), Value); }

bool IsGroup(const std::string& Group, std::initializer_list<const char*> Names)
{
    return std::any_of(Names.begin(), Names.end(), [&](const char* Name) { return Group == Name; });
}

std::vector<TObject*> Rows(IThunderDataView* View)
{
    std::vector<TObject*> rows;
    if (View)
        for (int i = 0; i < View->GetRowCount(); ++i)
            rows.push_back(View->GetRowObject(i));
    return rows;
}

// "B1:H40" with its end row one less; the whole column name is read.
std::string AreaWithoutLastRow(const std::string& Area)
{
    const std::size_t colon = Area.find(':');
    if (colon == std::string::npos)
        return Area;
    const std::string end = Area.substr(colon + 1);
    const std::size_t digits = end.find_first_of("0123456789");
    std::int32_t row = 0;
    if (digits == std::string::npos || !TryStrToInt(end.substr(digits), row))
        return Area;
    return Area.substr(0, colon + 1) + end.substr(0, digits) + std::to_string(row - 1);
}

} // namespace

std::vector<TObject*> TFastExportHost::ColumnItems(TObject& Row)
{
    std::vector<TObject*> items;
    if (auto* list = dynamic_cast<IList*>(&Row))
        for (int i = 0; i < list->GetCount(); ++i)
            items.push_back(list->GetItem(i));
    return items;
}

std::string EntryGroup(const std::string& Entry)
{
    const std::size_t at = Entry.find(kBracket);
    if (at == std::string::npos)
        return Entry;
    // The first character is the opening bracket, one UTF-8 character.
    std::size_t first = 1;
    while (first < at && (static_cast<unsigned char>(Entry[first]) & 0xC0) == 0x80)
        ++first;
    return Entry.substr(std::min(first, at), at - std::min(first, at));
}

std::string EntryReportName(const std::string& Entry)
{
    const std::size_t at = Entry.find(kBracket);
    return at == std::string::npos ? Entry : Entry.substr(at + sizeof kBracket - 1);
}

bool HasDynamicReportColumns(const std::string& ReportName)
{
    return ReportName == kSteelSummary || ReportName == kJointSummary || ReportName == kAnchorSummary
        || SameText(ReportName, kPlantingBars);
}

TFastExcelExport::TFastExcelExport(TFastExportHost& Host, TCaExcelFilesExAndImport& Store)
    : FHost(Host), FStore(Store)
{
    FBuilder.OnGetValue = [this](const std::string& FieldName, TVariant& Value, int Column, TObject* Row) {
        SheetValue(FieldName, Value, Column, Row);
    };
    FBuilder.OnGetPicture = [this](const std::string& FieldName, TXlsxPicture& Picture, double Width, TObject* Row) {
        if (Picture.Png.empty())
            FHost.SheetPicture(FieldName, Picture, Width, Row);
    };
    FBuilder.SetOnPageSetup([this](TXlsxPageSetup& Page) { SheetSetup(Page); });
}

bool TFastExcelExport::AgreeToReplace(const fs::path& File, bool Overwrite)
{
    std::error_code error;
    if (!fs::exists(File, error) || Overwrite)
        return true;
    return Notifier().ShowMessage(TMessageKind::Confirmation, File.string() + "文件已存在，是否覆盖？", "询问");
}

void TFastExcelExport::FastExport(int Scope, const fs::path& Folder, bool /*AutoName*/, bool Overwrite,
                                  std::uint8_t SameWorkbookFlag, const std::string& Name)
{
    struct TEnable {
        TFastExportHost& Host;
        ~TEnable() { Host.SetExportEnabled(true); }
    } enabling{FHost};
    FHost.SetExportEnabled(false);
    FOptions = SameWorkbookFlag;
    FFolder = Folder;
    FOverwrite = Overwrite;
    const fs::path combined = Folder / (Name + ".xlsx");
    const fs::path target = Folder / (Name.find(".xls") == std::string::npos ? Name + ".xlsx" : Name);
    try {
        if (Scope == 0)
            ExportShown(combined, target, Overwrite);
        else
            ExportEntries(Scope, combined, Overwrite);
    } catch (const std::exception& Error) {
        Notifier().ShowMessage(TMessageKind::Warning, std::string("导出报表失败,原因可能为：") + Error.what() + "！",
                               "警告");
    }
}

void TFastExcelExport::ExportShown(const fs::path& Combined, const fs::path& Target, bool Overwrite)
{
    if (!AgreeToReplace(Combined, Overwrite))
        return;
    std::error_code error;
    // Agreed: the filled layout replaces the file, whole, once it is complete;
    // a failed export leaves the file as it was.
    const bool replace = Overwrite || fs::exists(Combined, error);
    const int selected = FHost.SelectedEntry();
    const std::string entry = selected >= 0 ? FHost.EntryText(selected) : std::string();
    CurrentGroup = EntryGroup(entry);
    CurrentReportName = EntryReportName(entry);
    if (!TCaExcelFilesExAndImport::MayOverwrite(Target, replace))
        return;
    const TScratchFiles scratch{{UniqueTemporaryBeside(Target)}};
    if (!FStore.ExtractTemplate(CurrentReportName + "\\xls", scratch.Files[0], true))
        return;
    FPlan = {scratch.Files[0], scratch.Files[0], nullptr, FHost.FirstPageLandscape(), Target};
    FBuilder.ClearOutputWorkbook();
    FOptions = static_cast<std::uint8_t>((FOptions & ~kOneWorkbook) | kOwnWorkbooks | kAlwaysSet);
    PrepareBuild(FHost.CurrentView());
    Build(FPlan);
    if (fs::exists(Target, error))
        ShowInformation("报表已成功导出！");
    else
        ShowInformation("报表导出失败！");
}

void TFastExcelExport::ExportEntries(int Scope, const fs::path& Combined, bool Overwrite)
{
    if ((FOptions & kOneWorkbook) && !AgreeToReplace(Combined, Overwrite))
        return;
    FBuilder.ClearOutputWorkbook();
    FWithoutLayout.clear();
    FWithoutData.clear();
    const std::uint8_t initial = FOptions;
    int built = 0;
    // The one workbook grows report by report beside its file and replaces
    // it once every report is in; each layout copy goes however the run ends.
    TScratchFiles scratch;
    const fs::path combined = (initial & kOneWorkbook) ? UniqueTemporaryBeside(Combined) : fs::path();
    scratch.Files.push_back(combined);
    const auto run = [&] {
        for (int i = 0; i < FHost.EntryCount(); ++i) {
            if (Scope == 1 && !FHost.EntryChecked(i))
                continue;
            FOptions = initial;
            if (!ExportEntry(i))
                continue;
            scratch.Files.push_back(FPlan.LayoutCopy);
            if (FOptions & kOneWorkbook)
                FPlan.Target = combined;
            Build(FPlan);
            ++built;
        }
        if (built > 0 && !combined.empty())
            fs::rename(combined, Combined);
    };
    if (Scope == 1) {
        try {
            run();
        } catch (const std::exception&) {
            ShowInformation("报表导出失败！");
            return;
        }
    } else {
        run();
    }
    // One word for the run: what was exported and which reports have no
    // layout to export into or no data.
    std::string told = built > 0 ? "报表已成功导出！" : "";
    const auto name = [&told](const char* Heading, const std::vector<std::string>& Reports) {
        if (Reports.empty())
            return;
        told += std::string(told.empty() ? "" : "\r\n") + Heading;
        for (const std::string& report : Reports)
            told += "\r\n" + report;
    };
    name("以下报表还没有导出样式，未导出：", FWithoutLayout);
    name("以下报表没有数据，未导出：", FWithoutData);
    if (!told.empty())
        ShowInformation(told);
}

bool TFastExcelExport::ExportEntry(int Index)
{
    if (!FHost.LoadEntry(Index))
        return false;
    const std::string entry = FHost.EntryText(Index);
    CurrentGroup = EntryGroup(entry);
    CurrentReportName = EntryReportName(entry);
    const bool oneWorkbook = FOptions & kOneWorkbook;
    // The one-workbook copy is the export's own scratch file; a report of
    // its own is filled beside its file and replaces it once complete.
    const fs::path file = FFolder / (CurrentReportName + (oneWorkbook ? "_Template_BACK" : "") + ".xlsx");
    if (!oneWorkbook && !TCaExcelFilesExAndImport::MayOverwrite(file, FOverwrite))
        return false;
    const fs::path copy = oneWorkbook ? file : UniqueTemporaryBeside(file);
    if (std::vector<std::string> missing; !FStore.ExtractTemplate(CurrentReportName + "\\xls", copy, true, &missing)) {
        if (!missing.empty())
            FWithoutLayout.push_back(CurrentReportName);
        return false;
    }
    if (oneWorkbook)
        FOptions = static_cast<std::uint8_t>(FOptions & ~kOwnWorkbooks);
    FOptions |= kAlwaysSet;
    FPlan = {copy, copy, nullptr, FHost.FirstPageLandscape(), oneWorkbook ? fs::path() : file};
    PrepareBuild(FHost.CurrentView());
    // A report without data is left out and named; the others go on.
    if (!FPlan.View) {
        FWithoutData.push_back(CurrentReportName);
        std::error_code ignored;
        fs::remove(copy, ignored);
        return false;
    }
    return true;
}

void TFastExcelExport::PrepareBuild(IThunderDataView* View)
{
    FPlan.View = View;
    FBuilder.SetSheetNumber(1);
    FBuilder.SetSheetName(CurrentReportName);
    FBuilder.SetDynamicColumns(nullptr);
    if (View && HasDynamicReportColumns(CurrentReportName)) {
        FDynamicColumns.clear();
        BuildDynamicColumns(*View);
        FBuilder.SetDynamicColumns(&FDynamicColumns);
    }
}

void TFastExcelExport::Build(const TPlan& Plan)
{
    if (!Plan.View)
        throw std::runtime_error("报表没有数据");
    FBuilder.Build(*Plan.View, Plan.LayoutCopy, Plan.Landscape, FOptions, Plan.Target);
    if (!Plan.Final.empty())
        fs::rename(Plan.Target, Plan.Final);
    FCounterReport.clear();
}

void TFastExcelExport::BuildDynamicColumns(IThunderDataView& View)
{
    const bool planting = SameText(CurrentReportName, kPlantingBars);
    const auto known = [&](const std::string& Text) {
        return std::any_of(FDynamicColumns.begin(), FDynamicColumns.end(),
                           [&](const TDynamicColumn& Column) { return Column.Text == Text; });
    };
    for (TObject* row : Rows(&View)) {
        if (!row)
            continue;
        for (TObject* item : FHost.ColumnItems(*row)) {
            if (planting) {
                const std::string level = PropText(item, "SteelLevel");
                for (TObject* diameter : FHost.DiameterItems(*item))
                    InsertLevelDiameter(level, DiameterText(diameter));
            } else if (CurrentReportName == kAnchorSummary) {
                if (const std::string name = PropText(item, "ColumnName"); !known(name))
                    FDynamicColumns.push_back({name, {}});
            } else if (const std::string text = DiameterText(item); !known(text)) {
                InsertDiameter(text);
            }
        }
    }
    if (CurrentReportName == kAnchorSummary)
        std::sort(FDynamicColumns.begin(), FDynamicColumns.end(), [](const auto& A, const auto& B) {
            return CompareText(A.Text, B.Text) < 0;
        });
}

bool TFastExcelExport::InsertDiameter(const std::string& Text)
{
    double value = 0, other = 0;
    if (!ReadNumber(Text, value))
        return false;
    const auto before = std::find_if(FDynamicColumns.begin(), FDynamicColumns.end(), [&](const TDynamicColumn& C) {
        return ReadNumber(C.Text, other) && other > value;
    });
    FDynamicColumns.insert(before, {Text, {}});
    return true;
}

bool TFastExcelExport::InsertLevelDiameter(const std::string& Level, const std::string& Diameter)
{
    TDynamicColumn pair{kMultiLevelColumns, {Level, Diameter}};
    if (FDynamicColumns.empty()) {
        FDynamicColumns.push_back(std::move(pair));
        return true;
    }
    for (std::size_t i = 0; i < FDynamicColumns.size(); ++i) {
        const std::vector<std::string>& entry = FDynamicColumns[i].Headers;
        const bool last = i + 1 == FDynamicColumns.size();
        if (entry.size() < 2)
            continue;
        if (entry[0] == Level && entry[1] == Diameter)
            return false;
        const int order = CompareText(Level, entry[0]);
        if (order < 0) {
            FDynamicColumns.insert(FDynamicColumns.begin() + static_cast<std::ptrdiff_t>(i), std::move(pair));
            return true;
        }
        if (order > 0) {
            if (!last)
                continue;
            FDynamicColumns.push_back(std::move(pair));
            return true;
        }
        double mine = 0, theirs = 0;
        if (!ReadNumber(Diameter, mine) || !ReadNumber(entry[1], theirs))
            return false;
        if (mine < theirs) {
            FDynamicColumns.insert(FDynamicColumns.begin() + static_cast<std::ptrdiff_t>(i), std::move(pair));
            return true;
        }
        if (mine > theirs && last) {
            FDynamicColumns.push_back(std::move(pair));
            return true;
        }
    }
    return false;
}

void TFastExcelExport::SheetValue(const std::string& FieldName, TVariant& Value, int Column, TObject* Row)
{
    if (!Value.AsString().empty())
        return;
    const std::string upper = UpperCase(FieldName);
    if (upper == "LINE" || upper == "ITEMINDEX" || upper == "SNO") {
        if (FCounterReport != CurrentReportName) {
            FRowCounter = 1;
            FCounterReport = CurrentReportName;
        } else {
            ++FRowCounter;
        }
        Value = TVariant(FRowCounter);
        return;
    }
    if (upper == "PROJECTNAME" || upper == "PRJDATE" || upper == "PRJNAME") {
        Value = FHost.AdapterValue(upper == "PROJECTNAME" ? "ProjectName" : upper == "PRJDATE" ? "PrjDate" : "PrjName");
        return;
    }
    if (upper == "PRJTOTALWEIGHT") {
        // Only the shape statistics rows carry a total weight; any other
        // report answers 0.
        double sum = 0;
        const std::vector<TObject*> rows = Rows(FHost.CurrentView());
        if (std::all_of(rows.begin(), rows.end(), [](TObject* R) { return R && R->ClassName() == std::string_view(kShapeStatRow); }))
            for (TObject* row : rows)
                sum += PropNumber(row, "TotalWeight");
        Value = TVariant(RoundToDigit(sum / 1000, -3));
        return;
    }
    const bool steelReport = CurrentReportName == kSteelSummary || CurrentReportName == kJointSummary
        || CurrentReportName == kAnchorSummary || SameText(CurrentReportName, kEmbeddedParts)
        || SameText(CurrentReportName, kPlantingBars);
    if (!steelReport)
        return;
    Value = TVariant(std::string());
    if (Row)
        ReportValue(FieldName, Value, Column, *Row);
}

double TFastExcelExport::DiameterSum(const std::string& Property, const std::string& Diameter, bool SameFloor)
{
    double wanted = 0;
    if (!ReadNumber(Diameter, wanted))
        return 0;
    double sum = 0;
    for (TObject* row : Rows(FHost.CurrentView())) {
        if (!row || PropText(row, "JointType") != FLastJointType
            || (SameFloor && PropText(row, "FloorName") != FLastFloorName))
            continue;
        for (TObject* item : FHost.ColumnItems(*row))
            if (PropNumber(item, "SteelDiameter") == wanted)
                sum += PropNumber(item, Property);
    }
    return sum;
}

void TFastExcelExport::ReportValue(const std::string& Field, TVariant& Value, int Column, TObject& Row)
{
    const auto entry = [&](int Offset) -> const TDynamicColumn* {
        const int index = Column - Offset;
        return index >= 0 && static_cast<std::size_t>(index) < FDynamicColumns.size()
            ? &FDynamicColumns[static_cast<std::size_t>(index)]
            : nullptr;
    };
    const auto columnItem = [&](const std::string& Key, const char* KeyProp) -> TObject* {
        for (TObject* item : FHost.ColumnItems(Row))
            if ((KeyProp ? PropText(item, KeyProp) : DiameterText(item)) == Key)
                return item;
        return nullptr;
    };
    const auto nonZero = [](double Number) { return Number == 0 ? TVariant(std::string()) : TVariant(Number); };
    if (CurrentReportName == kSteelSummary) {
        if (Field == "CompDispName")
            Value = Prop(&Row, "DisplayName");
        else if (Field == "SumWeight")
            Value = Prop(&Row, "SumWeight");
        else if (Field == "SteelWeight")
            if (const TDynamicColumn* column = entry(5))
                if (TObject* item = columnItem(column->Text, nullptr))
                    Value = Prop(item, "SteelWeight");
    } else if (CurrentReportName == kJointSummary) {
        if (Field == "JointType")
            Value = TVariant(FLastJointType = PropText(&Row, "JointType"));
        else if (Field == "FloorName")
            Value = TVariant(FLastFloorName = PropText(&Row, "FloorName"));
        else if (Field == "CompSubClass")
            Value = Prop(&Row, "CompSubClass");
        else if (Field == "CusJT")
            Value = TVariant(FLastJointType);
        else if (Field == "CusFN")
            Value = TVariant(FLastFloorName);
        else if (const TDynamicColumn* column = entry(5); column && Field == "SteelJointCount") {
            if (TObject* item = columnItem(column->Text, nullptr))
                Value = Prop(item, "SteelJointCount");
        } else if (column && (Field == "Total" || Field == "InAll")) {
            Value = nonZero(DiameterSum("SteelJointCount", column->Text, Field == "Total"));
        }
    } else if (CurrentReportName == kAnchorSummary) {
        if (Field == "JointType" || Field == "CompCategory" || Field == "SteelLevel" || Field == "SteelDiameter")
            Value = Prop(&Row, Field);
        else if (Field == "FloorName")
            Value = TVariant(AnchorFloorText(PropText(&Row, "FloorName")));
        else if (Field == "Value")
            if (const TDynamicColumn* column = entry(7))
                if (TObject* item = columnItem(column->Text, "ColumnName"))
                    Value = nonZero(PropNumber(item, "JointValue"));
    } else if (SameText(CurrentReportName, kEmbeddedParts)) {
        if (SameText(Field, "FloorName")) {
            Value = TVariant(FLastFloorName = PropText(&Row, "FloorName"));
        } else if (SameText(Field, "CusFN")) {
            Value = TVariant(FLastFloorName);
        } else if (SameText(Field, "CompName")) {
            Value = Prop(&Row, "CompName");
        } else if (SameText(Field, "Count")) {
            Value = Prop(&Row, "PartsCount");
        } else if (SameText(Field, "TotalCnt")) {
            double sum = 0;
            for (TObject* row : Rows(FHost.CurrentView()))
                if (row && SameText(PropText(row, "FloorName"), FLastFloorName))
                    sum += PropNumber(row, "PartsCount");
            Value = TVariant(sum);
        }
    } else {
        const TDynamicColumn* column = entry(4);
        const auto count = [&](TObject& Of) {
            double sum = 0;
            if (!column || column->Headers.size() < 2)
                return sum;
            for (TObject* level : FHost.ColumnItems(Of))
                if (SameText(PropText(level, "SteelLevel"), column->Headers[0]))
                    for (TObject* diameter : FHost.DiameterItems(*level))
                        if (SameText(DiameterText(diameter), column->Headers[1]))
                            sum += PropNumber(diameter, "SteelCount");
            return sum;
        };
        if (SameText(Field, "FloorName")) {
            Value = TVariant(FLastFloorName = PropText(&Row, "FloorName"));
        } else if (SameText(Field, "CusFN")) {
            Value = TVariant(FLastFloorName);
        } else if (SameText(Field, "CompSubClass")) {
            Value = Prop(&Row, "SubClass");
        } else if (SameText(Field, "PlantSteelCnt")) {
            Value = TVariant(count(Row));
        } else if (SameText(Field, "TotalCnt")) {
            double sum = 0;
            for (TObject* row : Rows(FHost.CurrentView()))
                if (row && SameText(PropText(row, "FloorName"), FLastFloorName))
                    sum += count(*row);
            Value = TVariant(sum);
        }
    }
}

void TFastExcelExport::SheetSetup(TXlsxPageSetup& Page)
{
    const bool quantities = IsGroup(CurrentGroup, {"工程量计算", "汇总报表"});
    if (quantities) {
        Page.Header = "&R第&P页 共&N页";
    } else if (IsGroup(CurrentGroup, {"钢筋明细表", "钢筋汇总表"})) {
        Page.Footer = "&C第&P页 共&N页";
        Page.FooterMargin = 0.18;
    }
    if (int first = 0, last = 0; FBuilder.FindBandRows("Title", first, last))
        Page.PrintTitleRows = "$" + std::to_string(first) + ":$" + std::to_string(last);
    if (quantities) {
        Page.Footer = "&L主管：&C复核人：&R计算：" + std::string(18, ' ');
        Page.FooterMargin = 0.18;
        Page.PrintArea = AreaWithoutLastRow(Page.PrintArea);
    }
}

} // namespace kvld
