/*
 * Presents the labels of one beam as grid rows and carries a typed value from a cell to the beam.
 * ShowBeamLabels sets beam, writer, columns and rows together, so they always belong to the same
 * beam; the cell methods then find their label by row through LabelAt. A value passes CheckValue,
 * which may normalise it, before ApplyValue sets the label's change flags and hands it to FWriter.
 * Foundation beams exchange the roles of top and bottom bars, so columns, edit rules and checks
 * each ask for the kind.
 */
#include "Forms/Girders/kvldGirderInSituLabel.h"

#include "BusiModel/Commands/GirderLabels/unCaGirderLabelValidCheck.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldVariant.h"

KVLD_DEFINE_CLASS(TCaGirderInSituLabelView, TPlainDataView, nullptr, {})

namespace kvld {

namespace {

// The display name by which CanEdit recognises the collective label's row.
constexpr std::string_view kCollectiveRow = "集中";

// The order matters: ShowBeamLabels replaces the entries at indexes 2 and 6 for a foundation beam,
// so a column inserted before them shifts those indexes.
std::vector<TGirderInSituLabelFrame::TColumn> BaseColumns()
{
    return {{"Index", "序号"},
            {"DisplayName", "跨号"},
            {"TopSteelStr", "面筋"},
            {"LeftBearingSteel", "左支座钢筋"},
            {"ErectionSteel", "跨中钢筋"},
            {"RightBearingSteel", "右支座钢筋"},
            {"DownSteel", "下部钢筋"},
            {"SideSteel", "侧面纵筋"},
            {"StretchSteel", "拉筋"},
            {"HoopSteel", "箍筋"},
            {"SteelLimbs", "肢数"},
            {"BeamWidth", "次梁宽度"},
            {"AdditionalHoopSteel", "附加箍筋"},
            {"HangingSteel", "吊筋"},
            {"HangingSteelAnchor", "吊筋锚固"},
            {"HoopEncryptionLength", "箍筋加密长度"},
            {"AlarLength", "", false},
            {"AlarHeight", "", false},
            {"AlarSteel", "", false},
            {"OtherHoopSteel", "其他箍筋", false}};
}

} // namespace

// Gives the columns and the group header their ordinary form before a beam is chosen.
TGirderInSituLabelFrame::TGirderInSituLabelFrame() { ShowBeamLabels(nullptr); }

bool TGirderInSituLabelFrame::IsFoundationBeam() const
{
    return FBeam && FBeam->GetCompSubClass() == kFoundationBeam;
}

void TGirderInSituLabelFrame::ShowBeamLabels(TCaComponent* Beam)
{
    FBeam = Beam;
    FWriter.SetComponent(Beam);
    // Starting from the base list undoes the exchange left by a foundation beam shown before.
    FColumns = BaseColumns();
    FGroupHeader = "上部钢筋";
    if (IsFoundationBeam()) {
        FColumns[2] = {"DownSteel", "下通长筋"};
        FColumns[6] = {"TopSteelStr", "上部钢筋"};
        FGroupHeader = "下部钢筋";
    }
    FView.SetOwnerObject(Beam ? Beam->GetGirderLableList() : nullptr);
    FView.DataBind();
}

int TGirderInSituLabelFrame::RowCount() { return FView.GetRowCount(); }

// Gives null when the row has no object or one of another class; the callers test for it.
TCaGirderLable* TGirderInSituLabelFrame::LabelAt(int Row) { return dynamic_cast<TCaGirderLable*>(FView.GetRowObject(Row)); }

std::string TGirderInSituLabelFrame::Text(int Row, std::string_view Field)
{
    if (Field == "Index")
        return std::to_string(Row + 1);
    TCaGirderLable* label = LabelAt(Row);
    TVariant value;
    // A result other than 0 means the property was not read, and the cell stays blank.
    if (!label || label->GetProp(Field, value) != 0)
        return {};
    return value.AsString();
}

char TGirderInSituLabelFrame::TypedKey(char Key) { return Key >= 'a' && Key <= 'z' ? static_cast<char>(Key - 'a' + 'A') : Key; }

// Decides by row kind and by what the label already holds. Fields with no rule of their own are
// editable on each row that has a label.
bool TGirderInSituLabelFrame::CanEdit(int Row, std::string_view Field)
{
    TCaGirderLable* label = LabelAt(Row);
    if (!label || Field == "Index" || Field == "DisplayName")
        return false;
    const bool inSitu = label->GetIsIn_SituLabel();
    const bool collectiveRow = label->GetDisplayName() == kCollectiveRow;
    if (Field == "LeftBearingSteel" || Field == "RightBearingSteel") {
        if (!inSitu)
            return false;
        // Kind 1 locks the left support cell and kind 2 the right one; without a beam the 0 locks
        // neither.
        const int support = FBeam ? FBeam->GetSpanSupportKind(label->GetSpanNo()) : 0;
        return !(Field == "LeftBearingSteel" ? support == 1 : support == 2);
    }
    // The ordinary beam takes top bars on the collective label only, and the foundation beam takes
    // its bottom bars there only. The other bar field is open on both kinds of label.
    if (Field == "TopSteelStr")
        return IsFoundationBeam() || !inSitu;
    if (Field == "DownSteel")
        return !IsFoundationBeam() || !inSitu;
    if (Field == "StretchSteel") {
        // Tie bars need side bars to hold, either the label's own or those of its collective
        // label.
        TCaGirderLable* collective = label->GetCollectiveLable();
        return !label->GetSideSteel().empty() || (collective && !collective->GetSideSteel().empty());
    }
    if (Field == "BeamWidth" || Field == "AdditionalHoopSteel")
        return !collectiveRow;
    // The crossing's fields open one after another: a beam width allows hanging bars, and hanging
    // bars allow their anchorage.
    if (Field == "HangingSteel")
        return !collectiveRow && !label->GetBeamWidth().empty();
    if (Field == "HangingSteelAnchor")
        return !collectiveRow && !label->GetHangingSteel().empty();
    if (Field == "SteelLimbs")
        return !label->GetHoopSteel().empty();
    return true;
}

// The check works on a copy, so Value is replaced by the normalised text only on acceptance and
// stays as typed otherwise.
bool TGirderInSituLabelFrame::CheckValue(TCaGirderLable& Label, std::string_view Field, std::string& Value)
{
    if (Field == "Index" || Field == "DisplayName" || Field == "OtherHoopSteel")
        return true;
    TCaGirderLabelValidCheck& check = GetGirderLabelValidCheck();
    std::string message;
    std::string checked = Value;
    // The main bars of a span label, bottom bars or a foundation beam's top bars, go through the
    // separate in-situ check; other fields are checked by name.
    const bool inSituBars = Label.GetIsIn_SituLabel() &&
                            (Field == "DownSteel" || (Field == "TopSteelStr" && IsFoundationBeam()));
    const bool accepted = inSituBars ? check.CheckInSituBars(FBeam, checked, message)
                                     : check.CheckField(Field == "TopSteelStr" ? "TopSteel" : Field, FBeam,
                                                        message, checked);
    if (accepted) {
        Value = checked;
        return true;
    }
    // A refusal without a message lets the value through as typed; only one with a message blocks
    // it.
    if (message.empty())
        return true;
    ShowInformation(message);
    return false;
}

bool TGirderInSituLabelFrame::CheckValue(int Row, std::string_view Field, std::string& Value)
{
    TCaGirderLable* label = LabelAt(Row);
    return label && FBeam && CheckValue(*label, Field, Value);
}

// Expects a value that CheckValue has passed, since nothing is checked here.
void TGirderInSituLabelFrame::ApplyValue(int Row, std::string_view Field, const std::string& Value)
{
    TCaGirderLable* label = LabelAt(Row);
    if (!label || !FBeam)
        return;
    if (Field == "StretchSteel")
        label->SetIsStretchSteelChanged(true);
    else if (Field == "HangingSteelAnchor")
        label->SetIsHangingSteelAnchorChanged(true);
    else if (Field == "HoopEncryptionLength" && !label->GetIsIn_SituLabel())
        label->SetIsHoopEncryptionLengthChanged(true);
    // The writer finds the label by its span number, not by its grid row.
    FWriter.WriteValue(label->GetSpanNo(), Field, Value);
}

// Value is a copy, so the normalised text from the check is what gets stored. A refusal returns
// before the scope is opened and leaves the undo history alone.
bool TGirderInSituLabelFrame::StoreValue(int Row, std::string_view Field, std::string Value)
{
    if (!CheckValue(Row, Field, Value))
        return false;
    // The edits of this panel are not undoable: the scope clears the history.
    TCaNonUndoableScope nonUndoable;
    ApplyValue(Row, Field, Value);
    return true;
}

} // namespace kvld
