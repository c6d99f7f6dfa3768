#include "Forms/Common/kvldGridCellColors.h"

#include "BusiModel/Params/unCaColorList.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QString>

namespace {

// Hands the grid's own values to Rule, which stands them in for whatever its
// colour rule leaves out, and takes back what it answered.
template <class TRule>
bool ApplyColors(QColor& Background, TThunderFont& AFont, TRule&& Rule)
{
    TCaCellColors colors;
    colors.FBackground = kvld::QColorToWinColor(Background);
    colors.FFontColor = kvld::QColorToWinColor(AFont.Color);
    colors.FBold = AFont.Font.bold();
    colors.FItalic = AFont.Font.italic();
    colors.FFontName = AFont.Font.family().toStdString();
    colors.FFontSize = AFont.Font.pointSize();
    if (!Rule(colors))
        return false;
    Background = kvld::WinColorToQColor(colors.FBackground);
    AFont.Color = kvld::WinColorToQColor(colors.FFontColor);
    AFont.Font.setBold(colors.FBold);
    AFont.Font.setItalic(colors.FItalic);
    if (!colors.FFontName.empty())
        AFont.Font.setFamily(QString::fromStdString(colors.FFontName));
    if (colors.FFontSize > 0)
        AFont.Font.setPointSize(colors.FFontSize);
    return true;
}

} // namespace

void GetGridCellColors(const TCaColorList& Colours, QObject* Sender, int ACol, QColor& Background, TThunderFont& AFont,
                       const std::string& FieldName, int ARow)
{
    auto* grid = dynamic_cast<TThunderGrid*>(Sender);
    if (!grid)
        return;
    TCaColorCell cell;
    cell.FDataRow = grid->GridRowToDataRow(ARow);
    cell.FFieldName = FieldName;
    // Only property-sheet cells ask the grid whether they can be edited.
    if (FieldName == "Caption" || FieldName == "PropValue")
        cell.FCanEdit = grid->CanEditCell(ACol, ARow);
    cell.FIsCurrent = grid->Col() == ACol && grid->Row() == ARow;
    if (cell.FDataRow >= 0)
        if (IThunderDataProvider* provider = grid->DataProvider())
            cell.FRowObject = provider->GetRowDataObj(cell.FDataRow);

    ApplyColors(Background, AFont, [&](TCaCellColors& Colors) {
        Colours.GetCellColors(cell, Colors);
        return true;
    });
}

bool ApplyNamedGridColors(const TCaColorList& Colours, std::string_view Code, QColor& Background, TThunderFont& AFont)
{
    return ApplyColors(Background, AFont, [&](TCaCellColors& Colors) { return Colours.ApplyRule(Code, Colors); });
}

void GetGridCellColors(QObject* Sender, int ACol, QColor& Background, TThunderFont& AFont, const std::string& FieldName,
                       int ARow)
{
    GetGridCellColors(GlobalColorList(), Sender, ACol, Background, AFont, FieldName, ARow);
}
