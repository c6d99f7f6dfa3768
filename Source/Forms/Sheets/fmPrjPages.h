#pragma once
// The sheet list the project navigator docks while its project-components
// group is open: the sheet panel listing sheet rows only.
#include "Forms/Sheets/fmPages.h"

class TfrmPrjPages : public TfrmPages {
    Q_OBJECT

public:
    explicit TfrmPrjPages(QWidget* Parent = nullptr) : TfrmPages(Parent, kvld::TSheetPanel::TKind::PrjPages) {}
};
