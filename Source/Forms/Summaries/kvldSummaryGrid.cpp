#include "Forms/Summaries/kvldSummaryGrid.h"

#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Forms/Summaries/kvldLayoutFile.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QDockWidget>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace kvld {

void NumberSummaryRows(TThunderDataProvider& Provider, std::string_view BlankField)
{
    Provider.OnGetProviderText = [Blank = std::string(BlankField)](TThunderDataProvider*, int ARow,
                                                                   const std::string& FieldName, std::string& Value,
                                                                   int& HRValue) {
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (!Blank.empty() && FieldName == Blank) {
            Value.clear();
            HRValue = 0;
        }
    };
}

namespace {

// A cross-hair in a ring: where the object lies.
QPixmap LocateImage()
{
    constexpr int kSide = 14;
    QPixmap image(kSide, kSide);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    painter.drawEllipse(QRectF(2.5, 2.5, kSide - 5, kSide - 5));
    painter.drawLine(QPointF(kSide / 2.0, 0.5), QPointF(kSide / 2.0, kSide - 0.5));
    painter.drawLine(QPointF(0.5, kSide / 2.0), QPointF(kSide - 0.5, kSide / 2.0));
    return image;
}

} // namespace

void ShowLocateImages(TThunderGrid& Grid, std::string_view Field, std::function<bool(int DataRow)> HasTarget)
{
    Grid.OnGetCellImage = [Field = std::string(Field), HasTarget = std::move(HasTarget),
                           image = LocateImage()](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                  QPixmap& Image) {
        if (FieldName == Field && HasTarget(Grid->GridRowToDataRow(ARow)))
            Image = image;
    };
}

void ShowDynamicColumns(TThunderGrid& Grid, int First, bool KeepLast, const std::vector<std::string>& Wanted)
{
    TThunderGridColumns& columns = Grid.Columns();
    const int end = columns.Count() - (KeepLast ? 1 : 0);
    for (int i = First; i < end; ++i)
        columns.GetColumn(i)->SetVisible(false);
    int position = First;
    for (const std::string& name : Wanted) {
        TThunderColumn* column = columns.GetColumn(FindColumnByFieldName(columns, name));
        if (!column) {
            column = columns.Add();
            column->SetFieldName(name);
            column->Title().SetCaption(name);
            column->SetReadOnly(true);
            column->SetAlignment(taRightJustify);
        }
        column->SetVisible(true);
        columns.Move(column->Index(), position++);
    }
}

void BindSummaryGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View)
{
    Provider.SetDataView(&View);
    View.SetDataProvider(&Provider);
    Grid.SetDataProvider(&Provider);
    Provider.SetComponentView(&Grid);
}

void AddSummaryColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::span<const TGridColumn> Columns)
{
    for (const TGridColumn& c : Columns) {
        AddGridColumn(Grid, WithoutAutoButton(c))->SetReadOnly(true);
        AddProviderField(Provider, c.Field, c.Field);
    }
}

void MarkErrorCells(TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName, TThunderFont& AFont,
                    QColor& Background)
{
    GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    if (ARow >= Grid->TitleRows() && Grid->GetCellText(ACol, ARow).find("错误") != std::string::npos)
        AFont.Color = Qt::red;
}

void SaveGridLayouts(const std::filesystem::path& File, const char* Element, const std::string& Version,
                     std::initializer_list<TGridLayoutEntry> Grids)
{
    std::vector<TLayoutText> texts;
    for (const auto& [name, grid] : Grids)
        texts.push_back({name, grid->GetLayoutText()});
    WriteLayoutFile(File, Element, Version, texts);
}

void LoadGridLayouts(const std::filesystem::path& File, const char* Element, const std::string& Version,
                     std::initializer_list<TGridLayoutEntry> Grids)
{
    for (const TLayoutText& text : ReadLayoutFile(File, Element, Version))
        for (const auto& [name, grid] : Grids)
            if (text.FName == name)
                grid->LoadLayoutFromText(text.FText);
}

bool IsShownWithPane(const QWidget& Window)
{
    if (!Window.isVisible())
        return false;
    for (QWidget* parent = Window.parentWidget(); parent; parent = parent->parentWidget())
        if (auto* pane = qobject_cast<QDockWidget*>(parent)) {
            if (!pane->isVisible())
                return false;
            if (QWidget* site = pane->parentWidget(); site && !site->isVisible())
                return false;
        }
    return true;
}

} // namespace kvld
