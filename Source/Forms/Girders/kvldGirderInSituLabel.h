#pragma once
// What the in-situ label panel "原位标注" decides without its widgets: the
// collective and span labels of one beam as grid rows, the columns (a
// foundation beam swaps its top and bottom bars), which cells take input, and
// a typed value checked, normalised, stored outside the undo history and
// handed to the placed beam.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"
#include "Library/DataView/unPlainDataView.h"

#include <string>
#include <string_view>
#include <vector>

class TCaComponent;
class TCaGirderLable;
class TCaGirderLableList;

// The labels of the beam's girder label list, one row each.
class TCaGirderInSituLabelView : public TPlainDataView {
    KVLD_CLASS(TCaGirderInSituLabelView, TPlainDataView)
};

namespace kvld {

class TGirderInSituLabelFrame {
public:
    static constexpr std::string_view kFoundationBeam = "基础梁";

    struct TColumn {
        std::string Field;
        std::string Title;
        bool Visible = true;
    };

    TGirderInSituLabelFrame();

    // The beam's labels become the rows (nullptr: none); the columns follow
    // its kind.
    void ShowBeamLabels(TCaComponent* Beam);
    void ClearLabels() { ShowBeamLabels(nullptr); }
    TCaComponent* GetBeam() const { return FBeam; }
    TCaGirderInSituLabelView& View() { return FView; }

    const std::vector<TColumn>& Columns() const { return FColumns; }
    // "上部钢筋" over the bearing columns; "下部钢筋" for a foundation beam.
    const std::string& GroupHeader() const { return FGroupHeader; }
    int RowCount();
    TCaGirderLable* LabelAt(int Row);
    // The cell's text; "Index" counts the rows from 1.
    std::string Text(int Row, std::string_view Field);
    bool CanEdit(int Row, std::string_view Field);
    static bool IsReadOnly(std::string_view Field) { return Field == "OtherHoopSteel"; }
    static bool HasButton(std::string_view Field) { return Field == "SteelLimbs" || Field == "OtherHoopSteel"; }
    // A typed letter a to z becomes upper case.
    static char TypedKey(char Key);

    // The value checked by the label check (a refusal with a message is
    // shown and stores nothing: false), stored without undo, the label's
    // derived texts and flags kept in step, and the label handed to the placed
    // beam, which is recalculated; the undo history is cleared.
    bool StoreValue(int Row, std::string_view Field, std::string Value);
    // The two halves of StoreValue for a grid whose provider writes the
    // value in between: the check (false: refused with the message shown,
    // Value normalised when accepted), then the label's derived texts and
    // flags and the hand-over to the placed beam. The caller brackets both
    // outside the undo history.
    bool CheckValue(int Row, std::string_view Field, std::string& Value);
    void ApplyValue(int Row, std::string_view Field, const std::string& Value);

private:
    bool IsFoundationBeam() const;
    // False when the check refused it with a message (shown).
    bool CheckValue(TCaGirderLable& Label, std::string_view Field, std::string& Value);

    TCaComponent* FBeam = nullptr;
    TCaGirderInSituLabelView FView;
    std::vector<TColumn> FColumns;
    std::string FGroupHeader;
    TCaGirderLabelReadWrite FWriter;
};

} // namespace kvld
