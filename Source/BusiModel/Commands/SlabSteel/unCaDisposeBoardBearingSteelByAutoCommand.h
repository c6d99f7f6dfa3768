#pragma once
// Negative slab bars ("板负筋", on rafts "筏板负筋") laid automatically at
// the middle of every beam span and slab edge: of the shapes the user
// clicks or boxes, of the current sheet, or of every sheet. A segment that
// carries bars already is skipped, or with the repeat option takes one more
// halfway between its start and the last bar laid there.
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The options of the dialog "自动布置" with its resource defaults.
struct TAutoBoardBearingSteelSettings {
    // Shown in the dialog: its caption and the slab-edge box's text.
    std::string Caption = "自动布置";
    std::string ByBoardText = "按板边布置";
    bool ByGirder = true;
    bool ByBoard = true;
    bool LengthFilter = true;
    std::string Length = "150";
    bool Repeat = false;
    bool CurBluePrint = false;
    bool AllFloor = false;

    // The length box takes whole numbers in [0, 200000].
    static bool CheckLength(std::string_view Text, std::string& Message);
};

// The dialog shown modally: true on OK. The program installs it; without
// one the command ends as after cancel.
using TAutoBoardBearingSteelDialog = std::function<bool(TAutoBoardBearingSteelSettings& Settings)>;
void SetAutoBoardBearingSteelDialog(TAutoBoardBearingSteelDialog Dialog);

} // namespace kvld

class TCaDisposeBoardBearingSteelByAutoCommand : public TCaBaseAutoDispositionCommand {
    KVLD_CLASS(TCaDisposeBoardBearingSteelByAutoCommand, TCaBaseAutoDispositionCommand)

public:
    TCaDisposeBoardBearingSteelByAutoCommand();
    ~TCaDisposeBoardBearingSteelByAutoCommand() override;

    // The run lays its bars itself.
    std::vector<TPointArray> CollectPointGroups() override { return {}; }
    void AfterShapePlaced(TCaDigitizerShape*) override {}
    const kvld::TClassInfo* GetPointClass() override;
    // A placed shape with a graphic whose sub-class is in the kind list.
    bool AcceptsShape(TObject* Object) override;
    bool RunsWithoutSelection() override;
    // After OK in the dialog: a run over the current sheet or all sheets
    // runs at once and ends the command, else the user selects shapes.
    void SettingsAccepted() override { ReadOptions(); }
    // The kind list and the options from the dialog's values; true when the
    // run needs no selection.
    bool ReadOptions();

    bool DoStart() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override;
    // A right click with a selection lays the bars and waits for the next
    // selection; without one it ends the command.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;

    // Smaller X first; for X equal within 0.1 the larger Y first.
    static GLineSeg SortSegmentEnds(const GLineSeg& Segment);
    // Where the next bar goes on a segment already carrying Count bars, the
    // first of them laid from Start to End: the midpoint of the segment for
    // none, else Start + (End − Start) / 2^(Count+1); none when that is
    // closer than 20 to Start.
    static std::optional<GPointF> NextBarPoint(const GLineSeg& Segment, int Count, const GLineSeg& FirstBar);

    kvld::TAutoBoardBearingSteelSettings& GetSettings() { return FSettings; }

private:
    bool PlaceOnCandidates(TCaBluePrint& Sheet, TCaComponentSet& Set, const std::vector<TCaDigitizerShape*>& Shapes);
    void PlaceOnSegment(TCaBluePrint& Sheet, TCaComponentSet& Set, const GLineSeg& Segment);
    void CreateBarAt(TCaBluePrint& Sheet, TCaComponentSet& Set, const GPointF& At);

    kvld::TAutoBoardBearingSteelSettings FSettings;
    kvld::TDialogSettingsForm<kvld::TAutoBoardBearingSteelSettings> FForm;
    bool FRepeat = false;
    bool FPlaced = false;
    double FLengthLimit = 150;
    bool FLengthFilter = true;
    bool FOverlapTold = false;
    GLineSeg FSegment;
};
