#pragma once
// What the figure variable editor "钢筋变量" shows without its widgets: the
// parameters of one steel item whose codes are texts written on the item's
// standard figure, bound to a provider whose cells read and write them.
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <string>
#include <string_view>

class TCaBaseSteel;
class TCaSteelStore;

namespace kvld {

// Whether Row is a steel parameter whose code (in any case) is the text of a
// note on the figure of that code; false when the store has no such figure.
bool IsFigureVariable(const TCaSteelStore& Store, std::string_view FigureCode, TObject* Row);

class TStoreSteelParamEdit {
public:
    // The program's steel store unless another is given.
    explicit TStoreSteelParamEdit(TCaSteelStore* Store = nullptr);
    ~TStoreSteelParamEdit();
    TStoreSteelParamEdit(const TStoreSteelParamEdit&) = delete;
    TStoreSteelParamEdit& operator=(const TStoreSteelParamEdit&) = delete;

    // The item's figure number kept, its parameters listed and bound again.
    void ShowFor(TCaBaseSteel* Steel);
    // Nothing listed: the item shown is about to go.
    void Forget();
    const std::string& FigureCode() const { return FFigureCode; }
    TThunderDataProvider& Provider() { return tdpParam; }
    int RowCount() { return FView.GetRowCount(); }
    // Every column but the variable's name takes edits.
    static bool CanEdit(const std::string& FieldName) { return FieldName != "Name"; }

private:
    TCaSteelStore& FStore;
    std::string FFigureCode;
    TThunderDataProvider tdpParam;
    TPlainDataView FView;
};

} // namespace kvld
