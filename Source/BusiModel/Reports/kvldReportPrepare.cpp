// Preparation of a report: the bands of each template page laid out from the
// top margin down, a new page whenever the next band (or cross-tab line) would
// reach the page footer; page headers on every page, page footers at the foot
// of every page, the title on the first.
#include "BusiModel/Reports/kvldReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kvld {

namespace {

// The search resumes behind the inserted text, so a replacement that itself contained the mark
// would not be expanded again.
void ReplaceAll(std::string& Text, std::string_view Mark, std::string_view By)
{
    for (std::size_t pos = Text.find(Mark); pos != std::string::npos; pos = Text.find(Mark, pos + By.size()))
        Text.replace(pos, Mark.size(), By);
}

// Header values are told apart by kind and text: a variant comparison may
// raise for values of different kinds.
bool Same(const TVariant& A, const TVariant& B) { return A.Type() == B.Type() && A.AsString() == B.AsString(); }
// The four-iterator form of std::equal also compares lengths, so a row headed {A} stays apart from
// one headed {A, B}.
bool Same(const std::vector<TVariant>& A, const std::vector<TVariant>& B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [](const TVariant& X, const TVariant& Y) { return Same(X, Y); });
}

// Prints one template page into as many report pages as it needs. FTop is the running position on
// the last page of FPrepared; NewPage, Room, PrintBand and PrintCross share it, and whatever is
// printed goes to that last page.
class TPagePrinter {
public:
    // The first page header and the first page footer of the template are kept; further bands of
    // these two kinds are not printed, because Run passes neither kind to PrintAll.
    TPagePrinter(TReport& Report, const TReportTemplatePage& Page, TPreparedReport& Prepared)
        : FReport(Report), FPage(Page), FPrepared(Prepared)
    {
        for (const auto& band : Page.FBands) {
            if (band->GetKind() == TBandKind::PageHeader && !FHeader)
                FHeader = band.get();
            if (band->GetKind() == TBandKind::PageFooter && !FFooter)
                FFooter = band.get();
        }
    }

    // The title stands above the first page's header.
    void Run()
    {
        // The header is held back here so that the title can go above it. Pages opened later by
        // Room take the default and begin with the header.
        NewPage(false);
        PrintAll(TBandKind::ReportTitle);
        if (FHeader)
            PrintBand(*FHeader);
        PrintAll(TBandKind::MasterData);
        PrintAll(TBandKind::ReportSummary);
        // Room closes each page it leaves, so the last page still needs its footer here.
        FinishPage();
    }

private:
    double ContentBottom() const
    {
        // The footer's template height is reserved on each page. With a page 297 high, a bottom
        // margin of 10 and a footer of 8, content ends at 279, which is also where FinishPage puts
        // the footer.
        return FPage.FHeight - FPage.FBottomMargin - (FFooter ? FFooter->Bounds().FHeight : 0);
    }

    void NewPage(bool WithHeader = true)
    {
        TReportPage& page = FPrepared.FPages.emplace_back();
        page.FWidth = FPage.FWidth;
        page.FHeight = FPage.FHeight;
        FTop = FPage.FTopMargin;
        if (FHeader && WithHeader)
            PrintBand(*FHeader);
    }

    void PrintAll(TBandKind Kind)
    {
        for (const auto& band : FPage.FBands)
            if (band->GetKind() == Kind)
                PrintKind(*band);
    }

    void FinishPage()
    {
        if (!FFooter)
            return;
        // Jumps over the free space left on the page. Nothing but the footer may follow on this
        // page, since FTop now stands at the end of the content area.
        FTop = ContentBottom();
        PrintBand(*FFooter);
    }

    // Starts a new page when Height does not fit below the current position,
    // unless the page is still empty below its header.
    void Room(double Height)
    {
        // The small allowance keeps rounding in the summed heights from pushing out a band that
        // fits exactly. The second test leaves an oversized band where it is: with a top margin of
        // 10 and a header of 15, a band 400 high at position 25 prints there, since a new page
        // would give it no more room.
        if (FTop + Height <= ContentBottom() + 1e-9 || FTop <= FFirstTop())
            return;
        // The footer must come before NewPage, because PrintBand writes to the last page and that
        // would by then be the new one.
        FinishPage();
        NewPage();
    }
    double FFirstTop() const { return FPage.FTopMargin + (FHeader ? FHeader->Bounds().FHeight : 0); }

    void PrintKind(TReportBand& Band)
    {
        // A master band is printed once per record, any other band once. Each master band walks
        // its data set by itself from record 0, so a data set left at its end by an earlier
        // preparation starts over.
        auto* master = dynamic_cast<TReportMasterData*>(&Band);
        if (!master) {
            PrintBand(Band, true);
            return;
        }
        TReportUserDataSet* dataSet = master->GetDataSet();
        if (!dataSet)
            return;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            PrintBand(Band, true);
    }

    // Fit: the band starts a new page when it does not fit below the current
    // position (page headers and footers are placed where they must stand).
    void PrintBand(TReportBand& Band, bool Fit = false)
    {
        // The handler runs before visibility is read, so it can hide or show the band for the
        // current record. A hidden band takes no space, and its objects are not announced.
        Notify(&Band);
        if (!Band.GetVisible())
            return;
        // The template height is kept beside the growing one to recognise texts that ended at the
        // original foot. In a band 6 high, a text measured at 14 raises height to 14; a neighbour
        // ending at 6 is then drawn down to 14, while one ending at 4 keeps its size.
        const double templateHeight = Band.Bounds().FHeight;
        double height = templateHeight;
        std::vector<TReportPrimitive> items;
        std::vector<const TReportCrossView*> crosses;
        for (const auto& object : Band.Objects()) {
            Notify(object.get());
            if (!object->GetVisible())
                continue;
            if (const auto* cross = dynamic_cast<const TReportCrossView*>(object.get())) {
                // Cross views wait until the band's position is settled, because their lines may
                // open pages themselves. Their size does not count towards the band's height.
                crosses.push_back(cross);
                continue;
            }
            std::optional<TReportPrimitive> item = Primitive(*object);
            if (!item)
                continue;
            const auto* text = dynamic_cast<const TReportText*>(object.get());
            // Measured after expansion, so the height follows the current record's text. Page
            // number marks are still unreplaced at this point. Measuring can enlarge a text but
            // not shrink it below its template height.
            if (text && text->FStretch && FReport.OnMeasureText)
                item->FBounds.FHeight = std::max(item->FBounds.FHeight, FReport.OnMeasureText(*item));
            height = std::max(height, item->FBounds.FTop + item->FBounds.FHeight);
            items.push_back(std::move(*item));
        }
        // The texts that reached the band's foot reach its new foot, so that
        // the frames of a row stay one height.
        if (height > templateHeight)
            for (TReportPrimitive& item : items)
                if (item.FKind == TReportPrimitive::TKind::Text &&
                    std::abs(item.FBounds.FTop + item.FBounds.FHeight - templateHeight) < 1e-6)
                    item.FBounds.FHeight = height - item.FBounds.FTop;
        // Room must run after the height is final and before FTop is read below, as it may move to
        // a new page and reset FTop.
        if (Fit)
            Room(height);
        const double top = FTop;
        double bottom = top + height;
        for (TReportPrimitive& item : items) {
            // Tops were relative to the band until now, which the height comparisons above rely
            // on; from here on they count from the top of the page.
            item.FBounds.FTop += top;
            FPrepared.FPages.back().FItems.push_back(std::move(item));
        }
        for (const TReportCrossView* cross : crosses)
            bottom = std::max(bottom, PrintCross(*cross, top));
        FTop = std::max(FTop, bottom);
    }

    // The object as the page draws it, its top still within the band.
    std::optional<TReportPrimitive> Primitive(const TReportComponent& Object)
    {
        // The left margin is added here and the top in PrintBand. Expressions are expanded on each
        // call, so every record gets its own text. A picture view without a bitmap yields nothing
        // and so cannot enlarge the band.
        TReportPrimitive item;
        item.FBounds = Object.Bounds();
        item.FBounds.FLeft += FPage.FLeftMargin;
        if (const auto* text = dynamic_cast<const TReportText*>(&Object)) {
            item.FText = FReport.ExpandText(text->FText);
            item.FFontSize = text->FFontSize;
            item.FBold = text->FBold;
            item.FFrame = text->FFrame;
            item.FAlign = text->FAlign;
        } else if (const auto* picture = dynamic_cast<const TReportPictureView*>(&Object)) {
            if (!picture->GetPicture())
                return std::nullopt;
            item.FKind = TReportPrimitive::TKind::Picture;
            item.FPicture = picture->GetPicture();
        } else {
            return std::nullopt;
        }
        return item;
    }

    void Cell(double Left, double Top, double Width, double Height, std::string Text, const TReportCrossView& Cross)
    {
        TReportPrimitive item;
        item.FBounds = {Left, Top, Width, Height};
        item.FText = std::move(Text);
        item.FFontSize = Cross.FFontSize;
        item.FFrame = true;
        item.FAlign = TTextAlign::Center;
        FPrepared.FPages.back().FItems.push_back(std::move(item));
    }

    // The cross-tab's table from Top on, flowing onto new pages; answers the
    // position below its last line.
    double PrintCross(const TReportCrossView& Cross, double Top)
    {
        // Works in two passes: the first gathers the distinct row headers and column values, the
        // second fills a table of that size. Cells (A, 1, x) and (B, 2, y) give the lines "x,
        // blank" and "blank, y".
        std::vector<std::vector<TVariant>> rows;
        std::vector<TVariant> columns;
        // Finds a value or appends it, and answers its index; the overloads of Same let it serve
        // both lists. In the second pass every value is already present, so no index can exceed
        // the table.
        const auto indexIn = [](auto& List, const auto& Value) {
            const auto found = std::find_if(List.begin(), List.end(), [&Value](const auto& Other) { return Same(Other, Value); });
            if (found != List.end())
                return static_cast<std::size_t>(found - List.begin());
            List.push_back(Value);
            return List.size() - 1;
        };
        // The widest row header sets the number of header columns; shorter ones are filled up with
        // blank cells.
        std::size_t heads = 0;
        for (const TReportCrossView::TCell& cell : Cross.GetCells()) {
            indexIn(rows, cell.FRowValues);
            indexIn(columns, cell.FColumnValue);
            heads = std::max(heads, cell.FRowValues.size());
        }
        // Combinations that were never added stay empty, and a later cell with the same row and
        // column replaces the earlier one.
        std::vector<std::vector<std::string>> table(rows.size(), std::vector<std::string>(columns.size()));
        for (const TReportCrossView::TCell& cell : Cross.GetCells())
            table[indexIn(rows, cell.FRowValues)][indexIn(columns, cell.FColumnValue)] = cell.FCellValue.AsString();

        const double left = FPage.FLeftMargin + Cross.Bounds().FLeft;
        const double width = Cross.FColumnWidth;
        const double height = Cross.FRowHeight;
        // The table moves FTop itself, since Room decides by it and resets it on a new page.
        FTop = Top + Cross.Bounds().FTop;
        const auto line = [&](const std::vector<std::string>& Head, const std::vector<std::string>& Values) {
            // Each line is checked for room as a whole, so its cells stay on one page; FTop is
            // read for the cells only afterwards.
            Room(height);
            double x = left;
            for (std::size_t i = 0; i < heads; ++i, x += width)
                Cell(x, FTop, width, height, i < Head.size() ? Head[i] : std::string(), Cross);
            for (const std::string& value : Values) {
                Cell(x, FTop, width, height, value, Cross);
                x += width;
            }
            FTop += height;
        };
        std::vector<std::string> columnTexts;
        for (const TVariant& column : columns)
            columnTexts.push_back(column.AsString());
        // The empty head gives blank corner cells above the row headers. This line prints once,
        // and still takes one row height when the cross view has no cells.
        line({}, columnTexts);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<std::string> head;
            for (const TVariant& value : rows[r])
                head.push_back(value.AsString());
            line(head, table[r]);
        }
        return FTop;
    }

    void Notify(TReportComponent* Component)
    {
        if (FReport.OnBeforePrint)
            FReport.OnBeforePrint(Component);
    }

    TReport& FReport;
    const TReportTemplatePage& FPage;
    TPreparedReport& FPrepared;
    // Header and footer belong to the template page, which must outlive the printer.
    TReportBand* FHeader = nullptr;
    TReportBand* FFooter = nullptr;
    double FTop = 0;
};

} // namespace

// Discards the previous result first, so a report without template pages answers false and leaves
// an empty one. All template pages append to the same prepared report, each starting on a new
// page, and the page numbers run through.
bool TReport::PrepareReport()
{
    FPrepared = {};
    if (FPages.empty())
        return false;
    // A cross-tab is filled anew by every preparation.
    for (const TReportTemplatePage& page : FPages)
        for (const auto& band : page.FBands)
            for (const auto& object : band->Objects())
                if (auto* cross = dynamic_cast<TReportCrossView*>(object.get()))
                    cross->ClearValues();
    for (const TReportTemplatePage& page : FPages)
        TPagePrinter(*this, page, FPrepared).Run();
    // The total is known only once every template page is printed, so the marks are replaced last.
    // On the second of three pages the number mark becomes 2 and the total mark 3.
    const std::string total = std::to_string(FPrepared.PageCount());
    for (std::size_t i = 0; i < FPrepared.FPages.size(); ++i)
        for (TReportPrimitive& item : FPrepared.FPages[i].FItems) {
            ReplaceAll(item.FText, kPageNumberMark, std::to_string(i + 1));
            ReplaceAll(item.FText, kTotalPagesMark, total);
        }
    return true;
}

} // namespace kvld
