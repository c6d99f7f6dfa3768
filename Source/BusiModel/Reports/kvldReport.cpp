/*
 * Builds a tree of pages, bands and objects from template XML and fills in the bracketed
 * expressions of its texts. Loading drops the old tree first, then creates each band, reads its
 * bounds and attaches its objects before the page takes ownership. Master data bands get their
 * data set through OnFindDataSet while loading, so that event has to be assigned beforehand.
 * ExpandText instead asks the events at the moment it is called, which is how the same text gives
 * different output from record to record.
 */
#include "BusiModel/Reports/kvldReport.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace kvld {

namespace {

// Fallback covers both a missing attribute and one whose text is no number.
double NumberOf(const TXmlNode& Node, std::string_view Name, double Fallback)
{
    std::string text;
    return Node.GetAttribute(Name, text) ? StrToFloatDef(text, Fallback) : Fallback;
}

std::string TextOf(const TXmlNode& Node, std::string_view Name)
{
    std::string text;
    Node.GetAttribute(Name, text);
    return text;
}

void ReadBounds(const TXmlNode& Node, TReportComponent& Component)
{
    Component.SetName(TextOf(Node, "Name"));
    TReportBounds& bounds = Component.Bounds();
    bounds.FLeft = NumberOf(Node, "Left", 0);
    bounds.FTop = NumberOf(Node, "Top", 0);
    bounds.FWidth = NumberOf(Node, "Width", 0);
    bounds.FHeight = NumberOf(Node, "Height", 0);
    // Only the exact text "0" hides a component; other texts, "false" among them, leave it
    // visible.
    Component.SetVisible(TextOf(Node, "Visible") != "0");
}

// The match is exact and case-sensitive: "center" falls through to Left.
TTextAlign AlignOf(std::string_view Text)
{
    if (Text == "Center")
        return TTextAlign::Center;
    if (Text == "Right")
        return TTextAlign::Right;
    return TTextAlign::Left;
}

// nullptr for an element that is no object.
std::unique_ptr<TReportComponent> ReadObject(const TXmlNode& Node)
{
    const std::string kind = Node.Name();
    std::unique_ptr<TReportComponent> object;
    if (kind == "Text") {
        auto text = std::make_unique<TReportText>();
        text->FText = Node.Text();
        text->FFontSize = NumberOf(Node, "FontSize", 9);
        text->FBold = TextOf(Node, "Bold") == "1";
        text->FFrame = TextOf(Node, "Frame") == "1";
        text->FAlign = AlignOf(TextOf(Node, "Align"));
        text->FStretch = TextOf(Node, "Stretch") == "1";
        object = std::move(text);
    } else if (kind == "Picture") {
        object = std::make_unique<TReportPictureView>();
    } else if (kind == "Cross") {
        auto cross = std::make_unique<TReportCrossView>();
        cross->FColumnWidth = NumberOf(Node, "ColumnWidth", 20);
        cross->FRowHeight = NumberOf(Node, "RowHeight", 6);
        cross->FFontSize = NumberOf(Node, "FontSize", 9);
        object = std::move(cross);
    } else {
        // Leaves before ReadBounds, which needs an object; the loader skips the null result.
        return nullptr;
    }
    ReadBounds(Node, *object);
    return object;
}

// Gives nullptr for an unknown element name, and the loader then skips that element with its
// children. MasterData has a class of its own, which the loader recognises by dynamic_cast to
// attach the data set.
std::unique_ptr<TReportBand> NewBand(std::string_view Kind)
{
    if (Kind == "MasterData")
        return std::make_unique<TReportMasterData>();
    if (Kind == "ReportTitle")
        return std::make_unique<TReportBand>(TBandKind::ReportTitle);
    if (Kind == "PageHeader")
        return std::make_unique<TReportBand>(TBandKind::PageHeader);
    if (Kind == "ReportSummary")
        return std::make_unique<TReportBand>(TBandKind::ReportSummary);
    if (Kind == "PageFooter")
        return std::make_unique<TReportBand>(TBandKind::PageFooter);
    return nullptr;
}

} // namespace

TReport::TReport() = default;
TReport::~TReport() = default;

// The variable list and the event handlers stay, so they still serve the next template. Pointers
// obtained from FindObject dangle afterwards, because the pages own the bands and these own their
// objects.
void TReport::Clear()
{
    FPages.clear();
    FPrepared = {};
}

// Both errors are raised before LoadFromText clears anything, so an unreadable file leaves the
// previous template in place.
bool TReport::LoadFromFile(const std::filesystem::path& FileName)
{
    std::ifstream file(FileName, std::ios::binary);
    if (!file.is_open())
        throw EReadError("无法打开文件“" + FileName.string() + "”");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw EReadError("无法读取文件“" + FileName.string() + "”");
    return LoadFromText(text);
}

bool TReport::LoadFromText(std::string_view Text)
{
    // Comes before parsing, so a text that is rejected below leaves an empty report and not the
    // old one.
    Clear();
    TXmlDocument document;
    if (!document.LoadFromText(Text) || document.Root().Name() != "Report")
        return false;
    for (const TXmlNode& pageNode : document.Root().Children()) {
        if (pageNode.Name() != "Page")
            continue;
        TReportTemplatePage& page = FPages.emplace_back();
        // The page's own defaults act as fallbacks: a Page element without Width stays 210 wide.
        page.FWidth = NumberOf(pageNode, "Width", page.FWidth);
        page.FHeight = NumberOf(pageNode, "Height", page.FHeight);
        page.FLeftMargin = NumberOf(pageNode, "LeftMargin", page.FLeftMargin);
        page.FTopMargin = NumberOf(pageNode, "TopMargin", page.FTopMargin);
        page.FRightMargin = NumberOf(pageNode, "RightMargin", page.FRightMargin);
        page.FBottomMargin = NumberOf(pageNode, "BottomMargin", page.FBottomMargin);
        for (const TXmlNode& bandNode : pageNode.Children()) {
            std::unique_ptr<TReportBand> band = NewBand(bandNode.Name());
            if (!band)
                continue;
            ReadBounds(bandNode, *band);
            if (auto* master = dynamic_cast<TReportMasterData*>(band.get())) {
                master->FDataSetName = TextOf(bandNode, "DataSet");
                // The pointer is looked up once per load. With no handler or an empty name the
                // band gets no data set here, and assigning the handler later changes nothing
                // until the template is loaded again.
                if (OnFindDataSet && !master->FDataSetName.empty())
                    master->SetDataSet(OnFindDataSet(master->FDataSetName));
            }
            for (const TXmlNode& objectNode : bandNode.Children())
                if (std::unique_ptr<TReportComponent> object = ReadObject(objectNode))
                    band->Objects().push_back(std::move(object));
            page.FBands.push_back(std::move(band));
        }
    }
    return true;
}

// Searches in template order, a band before its own objects, and the first match wins when names
// repeat. The report keeps ownership of the result.
TReportComponent* TReport::FindObject(std::string_view Name) const
{
    for (const TReportTemplatePage& page : FPages)
        for (const auto& band : page.FBands) {
            if (band->GetName() == Name)
                return band.get();
            for (const auto& object : band->Objects())
                if (object->GetName() == Name)
                    return object.get();
        }
    return nullptr;
}

// Copies literal text and replaces each [name]. For "A[x]B", open is 1 and close is 3: "A" is
// copied, "x" is looked up, and the scan resumes at 4 with "B".
std::string TReport::ExpandText(std::string_view Text)
{
    std::string result;
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const std::size_t open = Text.find('[', pos);
        const std::size_t close = open == std::string_view::npos ? open : Text.find(']', open);
        // Without a further "[", or with one that is never closed, the remainder is copied as it
        // stands, bracket included.
        if (close == std::string_view::npos) {
            result.append(Text.substr(pos));
            break;
        }
        result.append(Text.substr(pos, open - pos));
        const std::string_view name = Text.substr(open + 1, close - open - 1);
        pos = close + 1;
        // The page names are handled before the events, so OnGetValue is never asked for them; a
        // mark stands in until the numbers are known.
        if (name == "Page#") {
            result.append(kPageNumberMark);
            continue;
        }
        if (name == "TotalPages#") {
            result.append(kTotalPagesMark);
            continue;
        }
        // Created afresh for each expression, so an unanswered name cannot pick up the value of
        // the one before it.
        TVariant value;
        // A field of a data set: the set's name, "." and the field in quotes.
        if (const std::size_t dot = name.find(".\""); dot != std::string_view::npos && name.back() == '"') {
            // Strips the dot and both quotes: for ds."Qty" the size is 8 and dot is 2, so the
            // field starts at 4 and has 8 - 2 - 3 = 3 characters.
            const std::string_view field = name.substr(dot + 2, name.size() - dot - 3);
            // A name in this form is never passed on to OnGetValue, even when the data set is not
            // found or has no handler; the value then stays unassigned.
            if (TReportUserDataSet* dataSet = OnFindDataSet ? OnFindDataSet(name.substr(0, dot)) : nullptr;
                dataSet && dataSet->OnGetValue)
                dataSet->OnGetValue(field, value);
        } else if (OnGetValue) {
            OnGetValue(name, value);
        }
        result.append(value.AsString());
    }
    return result;
}

} // namespace kvld
