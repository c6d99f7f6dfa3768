/*
 * Writes a report by walking a data view row by row and having the engine copy and fill layout
 * bands. Build opens the layout, writes the title, a grouped or plain body and the summary, then
 * sets up the page and saves. ProcessBand copies a band before filling its fields, taking values
 * from the published properties of the row at FCurrentRow or from the caller's events. In grouped
 * reports DetectGroupChange compares each row's keys with the previous ones and leaves in
 * FCurrentLevel how deep the group feet must go.
 */
#include "BusiModel/Reports/unExcelReportBuilder.h"

#include "BusiModel/Reports/kvldPropOrder.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldDateTime.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

using namespace kvld;

namespace {

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// The search restarts at the front after each erase, so a mark formed by joining the remains goes
// too: "[[!!" becomes "[!" and then empty.
std::string WithoutMarks(std::string Text)
{
    for (std::size_t at; (at = Text.find("[!")) != std::string::npos;)
        Text.erase(at, 2);
    return Text;
}

// The group level written after a key's "_CGM" or "_CGroup"; -1 when it is
// not a number.
int KeyLevel(const std::string& Field)
{
    // The caller must have found one of the two suffixes, because the result of the second search
    // is used unchecked. For "[!Dept_CGM2" the suffix starts at 6, so the text from 10 on, "2",
    // gives level 2.
    std::size_t at = Field.find("_CGroup");
    std::size_t length = 7;
    if (at == std::string::npos) {
        at = Field.find("_CGM");
        length = 4;
    }
    std::int32_t level = -1;
    return TryStrToInt(Field.substr(at + length), level) ? level : -1;
}

} // namespace

TExcelReportBuilder::TExcelReportBuilder() = default;

std::string TExcelReportBuilder::CleanFieldName(const std::string& FieldText)
{
    // Each cut drops the suffix and all that follows it, so a level number disappears too:
    // "[!Dept_CGM2" becomes "Dept".
    std::string name = WithoutMarks(FieldText);
    for (const char* suffix : {"_Dyn", "_Pic", "_CAM", "_CGM", "_CGroup"})
        if (const std::size_t at = name.find(suffix); at != std::string::npos)
            name.erase(at);
    return name;
}

void TExcelReportBuilder::Build(IThunderDataView& Source, const std::filesystem::path& TemplatePath, bool Landscape,
                                std::uint8_t Flags, const std::filesystem::path& TargetPath)
{
    // Closes the progress in a destructor so that it also happens when Open, an event or Save
    // throws.
    struct TCloseProgress {
        TExcelReport& Report;
        ~TCloseProgress() { Report.CloseProgress(); }
    } closing{FReport};
    FReport.SetFlags(Flags);
    FReport.Landscape = Landscape;
    FReport.Open(TemplatePath, false);
    FMaxLevel = FReport.MaxGroupFootLevel();
    FSource = &Source;
    // Title fields are therefore read from the first row; the summary later uses the last row the
    // body visited.
    FCurrentRow = 0;
    ProcessBand("Title");
    const auto& fields = FReport.BandFields();
    if (std::any_of(fields.begin(), fields.end(), [](const auto& Line) { return Line.first == "GroupHead"; }))
        GroupedBody();
    else
        PlainBody();
    ProcessBand("Summary");
    FReport.SetupPage();
    FReport.Save(TargetPath);
}

void TExcelReportBuilder::PlainBody()
{
    const int count = FSource->GetRowCount();
    for (int i = 0; i < count; ++i) {
        FCurrentRow = i;
        ProcessBand("Data");
    }
}

void TExcelReportBuilder::GroupedBody()
{
    FGroupKeys.clear();
    for (const auto& [band, field] : FReport.BandFields())
        if (band == "GroupHead")
            FGroupKeys.push_back({field, {}});
    FCurrentLevel = -1;
    const int count = FSource->GetRowCount();
    for (int i = 0; i < count; ++i) {
        FCurrentRow = i;
        if (const int change = DetectGroupChange(); change > 0) {
            if (i > 0)
                ProcessBand("GroupFoot", change == 2);
            ProcessBand("GroupHead");
        }
        // The filter is asked only after the group check, so a group whose rows are all suppressed
        // still gets its head and foot.
        if (!OnFilterRow || OnFilterRow(*FSource, i))
            ProcessBand("Data");
        // DetectGroupChange only raises the level, so without this reset a deep change would hide
        // shallower ones in later rows.
        FCurrentLevel = -1;
    }
    // No later row closes the last group, so its feet are written here: first the plain one, then
    // those of every level. This also runs for an empty view.
    ProcessBand("GroupFoot");
    if (FMaxLevel > 0) {
        FCurrentLevel = FMaxLevel;
        ProcessBand("GroupFoot", true);
    }
}

void TExcelReportBuilder::ProcessBand(const std::string& Band, bool Leveled)
{
    const auto& fields = FReport.BandFields();
    // Without fields, a group foot only acts as a sheet or page break, with the new sheet taking
    // precedence. Title and summary are still copied for their fixed text, while a data or group
    // head band without fields writes nothing.
    if (std::none_of(fields.begin(), fields.end(), [&](const auto& Line) { return Line.first == Band; })) {
        if (Band == "GroupFoot") {
            if (FReport.GetFlags() & TExcelReport::kSheetPerGroup) {
                FReport.SetupPage();
                FReport.NewSheet();
            } else if (FReport.GetFlags() & TExcelReport::kFootBreak) {
                FReport.AddPageBreak();
            }
        } else if (Band == "Title" || Band == "Summary") {
            FReport.CopyBand(Band, 0);
        }
        return;
    }
    FReport.CopyBand(Band, Leveled ? FCurrentLevel : 0);
    // The fields are copied: filling may not disturb the engine's own list.
    const TExcelReport::TBandFields lines = fields;
    for (const auto& [band, field] : lines) {
        if (band != Band)
            continue;
        if (!Contains(field, "_Pic")) {
            FReport.FillField(field, GetValue(field));
        } else if (OnGetPicture) {
            const TXlsxPicture picture = GetPicture(field);
            FReport.PlacePicture(field, &picture);
        } else {
            // With no picture handler the field is filled with empty text, so its token does not
            // stay in the output.
            FReport.FillField(field, TVariant(std::string()));
        }
    }
}

TObject* TExcelReportBuilder::RowObject()
{
    return FCurrentRow < FSource->GetRowCount() ? FSource->GetRowObject(FCurrentRow) : nullptr;
}

int TExcelReportBuilder::ValueColumn(const std::string& FieldText) const
{
    return FReport.HasDynamicColumns() ? FReport.FieldColumn(FieldText) : -1;
}

TVariant TExcelReportBuilder::GetValue(const std::string& FieldText)
{
    const std::string name = WithoutMarks(FieldText);
    TVariant value{std::string()};
    TObject* row = nullptr;
    if (name == "SysDate") {
        // This branch skips RowObject, so the event gets a null row for SysDate even when the view
        // has rows.
        value = TVariant(DateTimeToStr(Date()));
    } else if ((row = RowObject()) != nullptr) {
        if (!ReadPublishedProp(*row, name, value))
            value = TVariant(std::string());
    }
    // The event runs last and can replace whatever was read. It gets the cleaned name, whereas the
    // property lookup above keeps any suffix.
    if (OnGetValue)
        OnGetValue(CleanFieldName(FieldText), value, ValueColumn(FieldText), row);
    return value;
}

TXlsxPicture TExcelReportBuilder::GetPicture(const std::string& FieldText)
{
    TXlsxPicture picture;
    std::string name = WithoutMarks(FieldText);
    if (TObject* row = RowObject()) {
        // Only the four characters of the suffix go, unlike in CleanFieldName: "[!Photo_Pic2" is
        // passed on as "Photo2".
        if (const std::size_t at = name.find("_Pic"); at != std::string::npos)
            name.erase(at, 4);
        if (OnGetPicture)
            OnGetPicture(name, picture, FReport.FieldColumnWidth(FieldText), row);
    }
    return picture;
}

int TExcelReportBuilder::DetectGroupChange()
{
    TObject* row = RowObject();
    if (!row)
        return 0;
    int answer = 0;
    // The loop never stops at the first change: every key must take over the new row's value, or a
    // later key would report the same change again on the next row.
    for (TGroupKey& key : FGroupKeys) {
        const std::string name = WithoutMarks(key.Field);
        TVariant value;
        if (ReadPublishedProp(*row, name, value)) {
            if (value.IsEmpty() && OnGetValue)
                OnGetValue(CleanFieldName(key.Field), value, ValueColumn(key.Field), row);
        } else if (OnGetValue) {
            // No such property exists, so the handler may supply the key. If it leaves the value
            // empty, the key is skipped and keeps its previous text.
            OnGetValue(CleanFieldName(key.Field), value, -2, row);
            if (value.IsEmpty())
                continue;
        } else {
            continue;
        }
        const std::string text = value.AsString();
        const bool changed = text != key.Value;
        key.Value = text;
        if (!changed)
            continue;
        if (!Contains(key.Field, "_CGM") && !Contains(key.Field, "_CGroup")) {
            // The highest level among the changed keys wins: starting from -1, changes at levels 1
            // and 2 leave 2 in either order. A key whose level is not a number yields -1 and never
            // passes the test.
            answer = 1;
        } else if (const int level = KeyLevel(key.Field); level > FCurrentLevel) {
            answer = 2;
            FCurrentLevel = level;
        }
    }
    return answer;
}
