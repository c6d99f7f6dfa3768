#pragma once
// One grid column laid out from a window's table of columns: its field,
// caption and width, and what differs from a plain column (hidden, a button,
// the alignment); and the provider field behind a column.
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

class TThunderGrid;

namespace kvld {

struct TGridColumn {
    const char* Field;
    const char* Title;
    int Width;
    bool Visible = true;
    // tgbsAuto: the column's own choice, which the settings and summary
    // grids turn into none.
    TThunderButtonStyle Button = tgbsAuto;
    TAlignment Alignment = taLeftJustify;
};

TThunderColumn* AddGridColumn(TThunderGrid& Grid, const TGridColumn& Column);
// The column as the grids that draw no automatic buttons lay it out.
TGridColumn WithoutAutoButton(TGridColumn Column);
// A provider field of that name reading the row object's property PropName
// ("" for none).
TThunderProvField* AddProviderField(TThunderDataProvider& Provider, const char* Name, const char* PropName);

} // namespace kvld
