#pragma once
// A report of our own band engine: a template read from its XML file (pages,
// bands, objects), the report's variable list, and the preparation that walks
// the bands and gives pages of drawing primitives. It asks its owner for the
// values of variables and data sets through events and tells it before each
// component prints.
#include "BusiModel/Reports/kvldReportKit.h"
#include "Platform/Graphics/kvldReportPage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// One page of a template: its paper and margins (mm) and its bands.
struct TReportTemplatePage {
    double FWidth = 210;
    double FHeight = 297;
    double FLeftMargin = 10;
    double FTopMargin = 10;
    double FRightMargin = 10;
    double FBottomMargin = 10;
    std::vector<std::unique_ptr<TReportBand>> FBands;
};

class TReport {
public:
    struct TVariableEntry {
        std::string FName;
        std::string FValue;
    };
    using TGetValueEvent = std::function<void(std::string_view VarName, TVariant& Value)>;
    using TBeforePrintEvent = std::function<void(TReportComponent* Sender)>;
    using TFindDataSetEvent = std::function<TReportUserDataSet*(std::string_view Name)>;
    // The height (mm) a text needs when wrapped within its bounds' width.
    using TMeasureTextEvent = std::function<double(const TReportPrimitive& Text)>;

    TReport();
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    // Replaces the template by the file's. Raises EReadError for a file that
    // does not exist or cannot be read; false (template emptied) for one that
    // is no report template.
    bool LoadFromFile(const std::filesystem::path& FileName);
    // The same from the text of a template.
    bool LoadFromText(std::string_view Text);
    // Empties the template and the prepared pages.
    void Clear();

    // The object of that name on any band, the bands included; nullptr when none.
    TReportComponent* FindObject(std::string_view Name) const;
    const std::vector<TReportTemplatePage>& Pages() const { return FPages; }

    // The variable list: category entries and variables in order.
    std::vector<TVariableEntry>& Variables() { return FVariables; }
    const std::vector<TVariableEntry>& Variables() const { return FVariables; }

    // Walks the bands and fills the prepared pages; false without a template.
    bool PrepareReport();
    const TPreparedReport& PreparedPages() const { return FPrepared; }
    void ClearPreparedPages() { FPrepared = {}; }

    // A variable's value; a variable that stays unassigned prints nothing.
    TGetValueEvent OnGetValue;
    TBeforePrintEvent OnBeforePrint;
    // The data set a master data band names, looked up when the template loads.
    TFindDataSetEvent OnFindDataSet;
    // Without it stretching texts keep their template height.
    TMeasureTextEvent OnMeasureText;

    // The text of an object's expressions filled in for the current records;
    // the page numbers are filled in when the pages are complete.
    std::string ExpandText(std::string_view Text);

private:
    std::vector<TReportTemplatePage> FPages;
    std::vector<TVariableEntry> FVariables;
    TPreparedReport FPrepared;
};

// The extension of the template files of the template folder.
inline constexpr std::string_view kReportTemplateExtension = ".xml";

// The placeholders of the page numbers in prepared texts until the pages are
// counted.
inline constexpr std::string_view kPageNumberMark = "\x01P\x01";
inline constexpr std::string_view kTotalPagesMark = "\x01T\x01";

} // namespace kvld
