// Reading a ".xlsx" workbook into the in-memory model: the parts a layout
// uses (shared strings, fonts, borders, alignment, number formats, every
// sheet's cells, merges, rows, columns, page set-up, breaks and the print
// names of the workbook).
#include "BusiModel/Reports/kvldXlsxFile.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <zip.h>

#include <cmath>
#include <map>
#include <memory>
#include <string_view>

namespace kvld {

namespace {

// A part larger than this is no layout: refused rather than read whole.
constexpr zip_uint64_t kMaxPartSize = 256u * 1024 * 1024;

struct TArchiveClose {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
struct TEntryClose {
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};

class TPackage {
public:
    explicit TPackage(const std::filesystem::path& File)
    {
        int error = 0;
        FArchive.reset(zip_open(File.c_str(), ZIP_RDONLY, &error));
    }
    bool IsOpen() const { return FArchive != nullptr; }

    // False when the part is missing.
    bool Load(const std::string& Name, TXmlDocument& Document) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(FArchive.get(), Name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || stat.size > kMaxPartSize)
            return false;
        std::unique_ptr<zip_file_t, TEntryClose> entry(zip_fopen(FArchive.get(), Name.c_str(), 0));
        if (!entry)
            return false;
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        if (zip_fread(entry.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            return false;
        return Document.LoadFromText(bytes);
    }

private:
    std::unique_ptr<zip_t, TArchiveClose> FArchive;
};

std::vector<TXmlNode> Named(const TXmlNode& Node, std::string_view Name)
{
    std::vector<TXmlNode> nodes;
    for (const TXmlNode& child : Node.Children())
        if (child.Name() == Name)
            nodes.push_back(child);
    return nodes;
}

TXmlNode First(const TXmlNode& Node, std::string_view Name)
{
    for (const TXmlNode& child : Node.Children())
        if (child.Name() == Name)
            return child;
    return {};
}

std::string Attr(const TXmlNode& Node, std::string_view Name)
{
    std::string value;
    Node.GetAttribute(Name, value);
    return value;
}

double NumberAttr(const TXmlNode& Node, std::string_view Name, double Fallback)
{
    return StrToFloatDef(Attr(Node, Name), Fallback);
}

bool FlagAttr(const TXmlNode& Node, std::string_view Name)
{
    const std::string value = Attr(Node, Name);
    return value == "1" || value == "true";
}

// The built-in number formats a layout is likely to name by number.
std::string BuiltInFormat(int Id)
{
    switch (Id) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 14: return "yyyy-mm-dd";
    case 49: return "@";
    default: return {};
    }
}

std::vector<TXlsxStyle> ReadStyles(const TXmlNode& Root)
{
    std::map<int, std::string> formats;
    for (const TXmlNode& node : Named(Root, "numFmts"))
        for (const TXmlNode& format : Named(node, "numFmt"))
            formats[StrToIntDef(Attr(format, "numFmtId"), -1)] = Attr(format, "formatCode");
    std::vector<TXlsxStyle> fonts;
    for (const TXmlNode& node : Named(Root, "fonts"))
        for (const TXmlNode& font : Named(node, "font")) {
            TXlsxStyle style;
            style.FontSize = NumberAttr(First(font, "sz"), "val", 11);
            if (const TXmlNode name = First(font, "name"))
                style.FontName = Attr(name, "val");
            style.Bold = static_cast<bool>(First(font, "b"));
            style.Italic = static_cast<bool>(First(font, "i"));
            fonts.push_back(style);
        }
    std::vector<bool> borders;
    for (const TXmlNode& node : Named(Root, "borders"))
        for (const TXmlNode& border : Named(node, "border"))
            borders.push_back(!Attr(First(border, "left"), "style").empty());
    std::vector<TXlsxStyle> styles;
    for (const TXmlNode& node : Named(Root, "cellXfs"))
        for (const TXmlNode& xf : Named(node, "xf")) {
            const auto font = static_cast<std::size_t>(StrToIntDef(Attr(xf, "fontId"), 0));
            TXlsxStyle style = font < fonts.size() ? fonts[font] : TXlsxStyle();
            const auto border = static_cast<std::size_t>(StrToIntDef(Attr(xf, "borderId"), 0));
            style.Border = border < borders.size() && borders[border];
            const int format = StrToIntDef(Attr(xf, "numFmtId"), 0);
            const auto own = formats.find(format);
            style.NumberFormat = own != formats.end() ? own->second : BuiltInFormat(format);
            if (const TXmlNode alignment = First(xf, "alignment")) {
                const std::string h = Attr(alignment, "horizontal"), v = Attr(alignment, "vertical");
                style.HAlign = h == "left" ? TXlsxStyle::Left
                    : h == "center" || h == "centerContinuous" ? TXlsxStyle::Centre
                    : h == "right" ? TXlsxStyle::Right : TXlsxStyle::General;
                style.VAlign = v == "top" ? TXlsxStyle::Top : v == "center" ? TXlsxStyle::Middle : TXlsxStyle::Bottom;
                style.Wrap = FlagAttr(alignment, "wrapText");
            }
            styles.push_back(style);
        }
    if (styles.empty())
        styles.emplace_back();
    return styles;
}

// A stored column width (it includes the cell padding of 5 pixels on a
// 7-pixel digit) as the character count the spreadsheet shows and the
// writer takes.
double ShownWidth(double Stored)
{
    constexpr double kDigit = 7, kPadding = 5;
    const double shown = Stored > (kDigit + kPadding) / kDigit ? Stored - kPadding / kDigit
                                                                : Stored * kDigit / (kDigit + kPadding);
    return std::round(shown * 100) / 100;
}

bool ParseRange(std::string_view Text, TXlsxRange& Range)
{
    const std::size_t colon = Text.find(':');
    if (colon == std::string_view::npos)
        return ParseCellRef(Text, Range.Row1, Range.Col1) && ParseCellRef(Text, Range.Row2, Range.Col2);
    return ParseCellRef(Text.substr(0, colon), Range.Row1, Range.Col1)
        && ParseCellRef(Text.substr(colon + 1), Range.Row2, Range.Col2);
}

void ReadSheet(const TXmlNode& Root, const std::vector<std::string>& Shared, int StyleCount, TXlsxSheet& Sheet)
{
    if (const TXmlNode format = First(Root, "sheetFormatPr"))
        Sheet.DefaultRowHeight = NumberAttr(format, "defaultRowHeight", Sheet.DefaultRowHeight);
    for (const TXmlNode& cols : Named(Root, "cols"))
        for (const TXmlNode& col : Named(cols, "col")) {
            const int first = StrToIntDef(Attr(col, "min"), 0), last = StrToIntDef(Attr(col, "max"), 0);
            for (int c = first; c >= 1 && c <= last && c <= 16384; ++c) {
                if (col.HasAttribute("width"))
                    Sheet.ColumnWidths[c] = ShownWidth(NumberAttr(col, "width", TXlsxSheet::kDefaultColumnWidth));
                if (FlagAttr(col, "hidden"))
                    Sheet.HideColumn(c);
            }
        }
    for (const TXmlNode& data : Named(Root, "sheetData"))
        for (const TXmlNode& row : Named(data, "row")) {
            const int r = StrToIntDef(Attr(row, "r"), 0);
            if (r >= 1 && row.HasAttribute("ht") && FlagAttr(row, "customHeight"))
                Sheet.RowHeights[r] = NumberAttr(row, "ht", Sheet.DefaultRowHeight);
            for (const TXmlNode& c : Named(row, "c")) {
                int cr = 0, cc = 0;
                if (!ParseCellRef(Attr(c, "r"), cr, cc))
                    continue;
                TXlsxCell& cell = Sheet.At(cr, cc);
                const int style = StrToIntDef(Attr(c, "s"), 0);
                cell.Style = style >= 0 && style < StyleCount ? style : 0;
                const std::string type = Attr(c, "t");
                const std::string value = First(c, "v").Text();
                if (type == "s") {
                    const auto index = static_cast<std::size_t>(StrToIntDef(value, -1));
                    if (index < Shared.size())
                        cell.Value = TVariant(Shared[index]);
                } else if (type == "inlineStr") {
                    cell.Value = TVariant(First(c, "is").Text());
                } else if (type == "str" || type == "e") {
                    cell.Value = TVariant(value);
                } else if (type == "b") {
                    cell.Value = TVariant(value == "1" ? 1.0 : 0.0);
                } else if (double number = 0; !value.empty() && TryStrToFloat(value, number)) {
                    cell.Value = TVariant(number);
                }
            }
        }
    for (const TXmlNode& merges : Named(Root, "mergeCells"))
        for (const TXmlNode& merge : Named(merges, "mergeCell"))
            if (TXlsxRange range; ParseRange(Attr(merge, "ref"), range))
                Sheet.Merges.push_back(range);
    TXlsxPageSetup& page = Sheet.Page;
    if (const TXmlNode options = First(Root, "printOptions"))
        page.Gridlines = FlagAttr(options, "gridLines");
    if (const TXmlNode margins = First(Root, "pageMargins")) {
        page.LeftMargin = NumberAttr(margins, "left", page.LeftMargin);
        page.RightMargin = NumberAttr(margins, "right", page.RightMargin);
        page.TopMargin = NumberAttr(margins, "top", page.TopMargin);
        page.BottomMargin = NumberAttr(margins, "bottom", page.BottomMargin);
        page.HeaderMargin = NumberAttr(margins, "header", page.HeaderMargin);
        page.FooterMargin = NumberAttr(margins, "footer", page.FooterMargin);
    }
    if (const TXmlNode setup = First(Root, "pageSetup")) {
        page.Paper = StrToIntDef(Attr(setup, "paperSize"), page.Paper);
        page.Landscape = Attr(setup, "orientation") == "landscape";
    }
    if (const TXmlNode headerFooter = First(Root, "headerFooter")) {
        page.Header = First(headerFooter, "oddHeader").Text();
        page.Footer = First(headerFooter, "oddFooter").Text();
    }
    for (const TXmlNode& breaks : Named(Root, "rowBreaks"))
        for (const TXmlNode& brk : Named(breaks, "brk"))
            if (const int after = StrToIntDef(Attr(brk, "id"), 0); after >= 1)
                Sheet.RowBreaks.push_back(after + 1);
}

// "Sheet1!$B$1:$H$20" without the sheet's name; quotes around the name too.
std::string AfterSheetName(const std::string& Text)
{
    const std::size_t bang = Text.rfind('!');
    return bang == std::string::npos ? Text : Text.substr(bang + 1);
}

std::string WithoutDollars(std::string Text)
{
    std::erase(Text, '$');
    return Text;
}

} // namespace

TXlsxBook ReadXlsxBook(const std::filesystem::path& File)
{
    const auto fail = [&]() -> EReadError { return EReadError("无法读取Excel文件:" + File.string()); };
    const TPackage package(File);
    TXmlDocument workbook, relations;
    if (!package.IsOpen() || !package.Load("xl/workbook.xml", workbook))
        throw fail();
    TXlsxBook book;
    if (TXmlDocument styles; package.Load("xl/styles.xml", styles))
        book.Styles = ReadStyles(styles.Root());
    std::vector<std::string> shared;
    if (TXmlDocument strings; package.Load("xl/sharedStrings.xml", strings))
        for (const TXmlNode& item : Named(strings.Root(), "si"))
            shared.push_back(item.Text());
    std::map<std::string, std::string> targets;
    if (package.Load("xl/_rels/workbook.xml.rels", relations))
        for (const TXmlNode& relation : Named(relations.Root(), "Relationship"))
            targets[Attr(relation, "Id")] = Attr(relation, "Target");
    int index = 0;
    for (const TXmlNode& sheets : Named(workbook.Root(), "sheets"))
        for (const TXmlNode& entry : Named(sheets, "sheet")) {
            ++index;
            std::string target = targets[Attr(entry, "id")];
            if (target.empty())
                target = "worksheets/sheet" + std::to_string(index) + ".xml";
            const std::string part = target.starts_with("/") ? target.substr(1) : "xl/" + target;
            TXmlDocument sheet;
            if (!package.Load(part, sheet))
                throw fail();
            ReadSheet(sheet.Root(), shared, static_cast<int>(book.Styles.size()), book.AddSheet(Attr(entry, "name")));
        }
    if (book.Sheets.empty())
        throw fail();
    for (const TXmlNode& names : Named(workbook.Root(), "definedNames"))
        for (const TXmlNode& name : Named(names, "definedName")) {
            const auto sheet = static_cast<std::size_t>(StrToIntDef(Attr(name, "localSheetId"), -1));
            if (sheet >= book.Sheets.size())
                continue;
            const std::string kind = Attr(name, "name");
            if (kind == "_xlnm.Print_Area")
                book.Sheets[sheet].Page.PrintArea = WithoutDollars(AfterSheetName(name.Text()));
            else if (kind == "_xlnm.Print_Titles")
                book.Sheets[sheet].Page.PrintTitleRows = AfterSheetName(name.Text());
        }
    return book;
}

} // namespace kvld
