/*
 * Unpacks the workbook into a temporary folder and reduces its XML parts to one plain TXlsxSheet
 * that tests can compare. ReadXlsx first builds lookup tables from the shared strings and styles,
 * because the worksheet's cells refer to both by zero-based position; only then does it walk the
 * rows. The two small helpers do the element and attribute access for each part.
 */
#pragma once
// A written ".xlsx" workbook read back for the tests: its first worksheet's
// cells (text or number, with number format and bold flag of their style),
// merged ranges, column widths, page orientation and sheet name.
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/unZipper.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kvld::test {

struct TXlsxCell {
    // True for a cell that isn't a shared string, so also for one without a value, whose Text is
    // then empty.
    bool Number = false;
    std::string Text; // the string, or the number's text
    std::string NumberFormat;
    bool Bold = false;
};

struct TXlsxSheet {
    std::string Name;
    std::map<std::string, TXlsxCell> Cells; // by reference ("A1")
    std::vector<std::string> Merges;
    std::map<int, double> Widths; // by 1-based column
    std::string Orientation;

    // Null when the worksheet has no such cell; otherwise the pointer is into Cells and lives no
    // longer than the sheet.
    const TXlsxCell* Cell(const std::string& Ref) const
    {
        const auto found = Cells.find(Ref);
        return found == Cells.end() ? nullptr : &found->second;
    }
};

// Looks at direct children only and keeps their order, which the position-based tables in ReadXlsx
// depend on.
inline std::vector<TXmlNode> NamedChildren(const TXmlNode& Node, std::string_view Name)
{
    std::vector<TXmlNode> nodes;
    for (const TXmlNode& child : Node.Children())
        if (child.Name() == Name)
            nodes.push_back(child);
    return nodes;
}

inline std::string Attribute(const TXmlNode& Node, std::string_view Name)
{
    std::string value;
    Node.GetAttribute(Name, value);
    return value;
}

inline TXlsxSheet ReadXlsx(const std::filesystem::path& File)
{
    TTempFolder folder;
    TZipper::ExtractTo(File, folder.Path(), 1);
    const auto load = [&](const char* Part, TXmlDocument& Document) {
        Document.LoadFromFile(folder.Path() / Part);
        return Document.Root();
    };
    TXlsxSheet sheet;
    // Declared out here rather than inside load, so that the documents outlive the nodes taken
    // from them.
    TXmlDocument workbook, strings, styles, worksheet;
    for (const TXmlNode& node : NamedChildren(load("xl/workbook.xml", workbook), "sheets"))
        for (const TXmlNode& entry : NamedChildren(node, "sheet"))
            sheet.Name = Attribute(entry, "name");
    std::vector<std::string> shared;
    for (const TXmlNode& item : NamedChildren(load("xl/sharedStrings.xml", strings), "si"))
        shared.push_back(item.Text());
    const TXmlNode styleRoot = load("xl/styles.xml", styles);
    // Format 0 is built in and needs no numFmt entry, hence the seed.
    std::map<std::string, std::string> formats{{"0", "General"}};
    for (const TXmlNode& node : NamedChildren(styleRoot, "numFmts"))
        for (const TXmlNode& format : NamedChildren(node, "numFmt"))
            formats[Attribute(format, "numFmtId")] = Attribute(format, "formatCode");
    // Indexed by fontId, so fonts that aren't bold need an entry too.
    std::vector<bool> boldFonts;
    for (const TXmlNode& node : NamedChildren(styleRoot, "fonts"))
        for (const TXmlNode& font : NamedChildren(node, "font"))
            boldFonts.push_back(!NamedChildren(font, "b").empty());
    std::vector<std::pair<std::string, bool>> xfs;
    for (const TXmlNode& node : NamedChildren(styleRoot, "cellXfs"))
        for (const TXmlNode& xf : NamedChildren(node, "xf")) {
            // The leading zero turns an absent attribute into 0 and leaves others unchanged: "12"
            // becomes "012", which stoul reads as decimal 12.
            const std::size_t font = std::stoul("0" + Attribute(xf, "fontId"));
            // An id without a declared format yields an empty string.
            xfs.emplace_back(formats[Attribute(xf, "numFmtId").empty() ? "0" : Attribute(xf, "numFmtId")],
                             font < boldFonts.size() && boldFonts[font]);
        }
    const TXmlNode sheetRoot = load("xl/worksheets/sheet1.xml", worksheet);
    for (const TXmlNode& data : NamedChildren(sheetRoot, "sheetData"))
        for (const TXmlNode& row : NamedChildren(data, "row"))
            for (const TXmlNode& c : NamedChildren(row, "c")) {
                TXlsxCell cell;
                const std::string value = NamedChildren(c, "v").empty() ? "" : NamedChildren(c, "v")[0].Text();
                cell.Number = Attribute(c, "t") != "s";
                // With t="s" and a value of 3 the text is shared[3]; an index past the table
                // throws and so fails the test.
                cell.Text = cell.Number || value.empty() ? value : shared.at(std::stoul(value));
                const std::size_t style = std::stoul("0" + Attribute(c, "s"));
                // A style index outside the table leaves the format empty and bold off.
                if (style < xfs.size())
                    std::tie(cell.NumberFormat, cell.Bold) = xfs[style];
                sheet.Cells[Attribute(c, "r")] = cell;
            }
    for (const TXmlNode& merges : NamedChildren(sheetRoot, "mergeCells"))
        for (const TXmlNode& merge : NamedChildren(merges, "mergeCell"))
            sheet.Merges.push_back(Attribute(merge, "ref"));
    // Recorded under min alone: a col with min 2 and max 4 gives an entry for column 2 and none
    // for 3 or 4.
    for (const TXmlNode& cols : NamedChildren(sheetRoot, "cols"))
        for (const TXmlNode& col : NamedChildren(cols, "col"))
            sheet.Widths[std::stoi(Attribute(col, "min"))] = std::stod(Attribute(col, "width"));
    for (const TXmlNode& setup : NamedChildren(sheetRoot, "pageSetup"))
        sheet.Orientation = Attribute(setup, "orientation");
    return sheet;
}

} // namespace kvld::test
