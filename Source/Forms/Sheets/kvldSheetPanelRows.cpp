// How the sheet panels draw a row: icons by the row's state at fixed places,
// the name between them, a definition's quantity and colour box; and the
// entries of the context menu by the kind of row.
#include "Forms/Sheets/kvldSheetPanel.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Platform/Core/kvldGroupedNumber.h"

#include <cmath>

namespace kvld {

namespace {

// The file-kind icon: a CAD drawing or a picture.
int FileKindIcon(const TCaBluePrint& Sheet)
{
    return Sheet.IsCadFile() ? 40 : 18;
}

// The scale icon takes the last 18 pixels of the row. Mode 1 gives icon 30, mode 2 icon 31 and
// mode 3 icon 32; mode 0 draws none.
void AddScaleIcon(TSheetPanel::TRowPaint& Paint, const TCaBluePrint& Sheet, int Right)
{
    if (const int mode = Sheet.GetScaleMode(); mode > 0)
        Paint.Icons.push_back({29 + mode, Right - 18, Right});
}

} // namespace

// Besides the returned paint, this stores the right edges of the colour box and of the visibility,
// label and shape icons in the panel, so it cannot be const. Each stored edge is that of the last
// described row that had the icon.
TSheetPanel::TRowPaint TSheetPanel::DescribeRow(int Row, int Left, int Right)
{
    TRowPaint paint;
    TCaPageViewItem* item = FView.GetRow(Row);
    if (!item)
        return paint;
    TCaBluePrint& sheet = *item->GetBluePrint();
    // With Left 0 and Right 200 the text runs from 36 to 160, the colour box from 164 to 180 and
    // the visibility icon from 182 to 200.
    if (auto* definition = dynamic_cast<TCaComponentSetPageViewItem*>(item)) {
        if (definition->GetIsCombin())
            paint.Icons.push_back({36, Left + 18, Left + 34});
        paint.Text = definition->GetDigitizerName();
        paint.TextLeft = Left + 36;
        paint.TextRight = Right - 40;
        paint.Quantity = FormatGrouped(std::round(definition->GetDigitizerValue()), true);
        paint.ColorBox = true;
        paint.Color = definition->GetDigitizerColor();
        paint.ColorLeft = Right - 36;
        paint.ColorRight = FColorBoxRight = Right - 20;
        paint.Icons.push_back({definition->GetVisible() ? 28 : 29, Right - 18, Right});
        FVisibleIconRight = Right;
        return paint;
    }
    paint.Text = sheet.GetName();
    // A page list has no rows to expand and no shape or label switches, so it returns before those
    // icons.
    if (FKind == TKind::PrjPages) {
        paint.Icons.push_back({FileKindIcon(sheet), Left, Left + 16});
        paint.TextLeft = Left + 18;
        paint.TextRight = Right - 42;
        AddScaleIcon(paint, sheet, Right);
        return paint;
    }
    if (sheet.HasShape())
        paint.Icons.push_back({sheet.Expanded ? 26 : 27, Left, Left + 16});
    paint.Icons.push_back({FileKindIcon(sheet), Left + 18, Left + 34});
    paint.TextLeft = Left + 36;
    // The 60 pixels hold the label, shape and scale icons side by side. They stay free even when
    // an icon is not drawn, so the names end at the same place on all sheet rows.
    paint.TextRight = Right - 60;
    if (sheet.HasNote()) {
        paint.Icons.push_back({sheet.ShowLabel ? 33 : 34, Right - 54, Right - 38});
        FLabelIconRight = Right - 38;
    }
    if (sheet.HasShape()) {
        paint.Icons.push_back({sheet.ShowShape ? 24 : 25, Right - 36, Right - 20});
        FShapeIconRight = Right - 20;
    }
    AddScaleIcon(paint, sheet, Right);
    return paint;
}

TSheetPanel::TPopupState TSheetPanel::PopupFor(int Row) const
{
    TPopupState state;
    const TCaPageViewItem* item = FView.GetRow(Row);
    // Outside the rows the item is null and the cast gives null too, so every entry below stays
    // off.
    const bool sheetRow = dynamic_cast<const TCaBluePrintPageViewItem*>(item) != nullptr;
    state.SheetEntries = sheetRow;
    // A panel without a host counts as not loading.
    state.DeleteEnabled = sheetRow && (!FHost || !FHost->IsSheetLoading());
    state.DeleteShapes = item && !sheetRow;
    state.NewDigitizer = item != nullptr;
    return state;
}

} // namespace kvld
