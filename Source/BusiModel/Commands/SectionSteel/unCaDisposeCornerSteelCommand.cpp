/*
 * Fills the section's corners with bars and rebuilds the steel lines between them, in one pass run
 * by DoExecute. AssignCorners gives bars to the existing corner shapes, LayOutlineLines joins them
 * in a ring, and AddExtendedCorners tests pairs of those lines for extra corners. The passes share
 * PendingBars, so extended corners go on in the text where the outline corners stopped.
 * Overlapping bars are gathered on the way and invalidated at the end. The manager is refreshed
 * between passes because each works on the shapes left by the one before.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeCornerSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeCornerSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeCornerSteelCommand>, {})

namespace {

template <class TGraphic> bool HasGraphic(TCaCustomSteelDigitizerShape* Shape)
{
    return Shape && Shape->GetShapeGraphic() && Shape->GetShapeGraphic()->Is<TGraphic>();
}

GLineSeg SegmentOf(const TCaSteelLineShape& Line)
{
    GLineSeg s;
    Line.GetEndPoints(s.P0.X, s.P0.Y, s.P1.X, s.P1.Y);
    return s;
}

} // namespace

TCaDisposeCornerSteelCommand::TCaDisposeCornerSteelCommand() { SteelInfo = "4B25"; }

void TCaDisposeCornerSteelCommand::GetHint(std::string& Hint) { Hint = "请输入钢筋信息后，右键点击画板布置角筋。"; }

void TCaDisposeCornerSteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // The bars are placed on the press, and the release then ends the command. If RightClick
    // rejects the release, the command stays active and another right press lays everything again.
    if (RightPress(Button, X, Y))
        Execute();
}

void TCaDisposeCornerSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (RightClick(Button, X, Y))
        Finish();
}

bool TCaDisposeCornerSteelCommand::TakePendingBar(std::string& Grade, double& Diameter)
{
    // Refilling happens just when the queue is empty, so entries are dealt in rotation: two
    // entries a and b over five corners give a, b, a, b, a.
    if (PendingBars.empty() && GetEditor()) {
        TCaCompSteelInfoList bars;
        bars.Parse(GetEditor()->GetSteelInfo(), true, '+', true);
        for (int i = 0; i < bars.Count(); ++i)
            PendingBars.push_back({bars.Items(i)->Grade, bars.Items(i)->Diameter});
    }
    // Still empty after the refill means there is no editor or the text has no bars. Grade and
    // Diameter are then left as the caller set them.
    if (PendingBars.empty())
        return false;
    Grade = PendingBars.front().Grade;
    Diameter = PendingBars.front().Diameter;
    PendingBars.pop_front();
    return true;
}

void TCaDisposeCornerSteelCommand::AssignCorners(TBars& Corners, TBars& Overlapping)
{
    TCaSteelShapeManager& manager = *GetManager();
    TCaLongSteelList& bars = manager.GetLongBars();
    for (int i = 0; i < bars.GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* bar = bars.GetSteelShape(i);
        // The loop relies on the corner bars standing at the front of the long bar list: the first
        // bar of another kind ends it, and a corner behind that bar would be missed.
        if (!HasGraphic<TCaFormalCornerSteelShape>(bar))
            break;
        Corners.push_back(bar);
        std::string grade;
        double diameter = 0;
        if (TakePendingBar(grade, diameter)) {
            bar->SetDiameter(diameter);
            bar->SetSteelLevel(grade);
        }
        // With no bar in the text the corner keeps its old grade and diameter, and the overlap
        // test runs with a diameter of 0.
        double x = 0;
        double y = 0;
        if (manager.GetCornerPoint(bar->GetSIX(), x, y) && manager.OverlapsLongBar(bar->GetSIX(), x, y, diameter))
            Overlapping.push_back(bar);
        // Even an overlapping bar is marked valid here, which also revives a corner left out by an
        // earlier run. DoExecute invalidates the overlapping ones last, so the ring still passes
        // through them.
        bar->SetValid(true);
        bar->SetNeedReCalc(true);
    }
}

void TCaDisposeCornerSteelCommand::LayOutlineLines(const TBars& Corners)
{
    TCaSteelShapeManager& manager = *GetManager();
    manager.GetSteelLines().Clear();
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        // The first corner pairs with the last, which closes the ring: four corners give 3-0, 0-1,
        // 1-2 and 2-3. A single corner pairs with itself and gets no line.
        TCaCustomSteelDigitizerShape* before = Corners[i == 0 ? Corners.size() - 1 : i - 1];
        TCaCustomSteelDigitizerShape* bar = Corners[i];
        if (before != bar && HasGraphic<TCaLongSteelShape>(before) && HasGraphic<TCaLongSteelShape>(bar))
            manager.AddShape(TCaSteelShapeBuilder::CreateSteelLine(before->GetSIX(), bar->GetSIX(), 0, ""));
    }
}

// Tries to put a bar where Line1 meets the extension of Line2. The roles differ, so the caller
// passes each pair in both orders. A refused pair adds nothing to the output lists.
bool TCaDisposeCornerSteelCommand::TryExtendedCorner(TCaCustomSteelDigitizerShape* Line1,
                                                     TCaCustomSteelDigitizerShape* Line2, TBars& Overlapping,
                                                     std::vector<std::array<std::int32_t, 2>>& NewLines)
{
    TCaSteelShapeManager& manager = *GetManager();
    TCaSteelLineShape* first = SteelLineGraphicOf(Line1);
    TCaSteelLineShape* second = SteelLineGraphicOf(Line2);
    if (!first || !second)
        return false;
    const std::int32_t m = first->GetSLSI();
    const std::int32_t l = first->GetELSI();
    const std::int32_t h = second->GetSLSI();
    const std::int32_t g = second->GetELSI();
    // Lines sharing an end bar already meet at a corner. This also turns away a line paired with
    // itself.
    if (m == h || l == h || m == g || l == g)
        return false;
    const GLineSeg s1 = SegmentOf(*first);
    const GLineSeg s2 = SegmentOf(*second);
    GPointF p;
    if (!GetSegmentLineIntersection(s1, s2, p))
        return false;
    // Line2 is extended from whichever end lies nearer to the crossing. With Line2 from (50,40) to
    // (90,40) and the crossing at (0,40), the distances are 50 and 90, so the start is extended.
    const bool startNearer = GetDistanceXY(p.X, p.Y, s2.P0.X, s2.P0.Y) < GetDistanceXY(p.X, p.Y, s2.P1.X, s2.P1.Y);
    if (manager.CrossesOutline({p, startNearer ? s2.P0 : s2.P1}))
        return false;
    std::string grade;
    double diameter = 0;
    // The bar is taken after the geometric tests, so a rejected pair uses up none of the text's
    // bars.
    if (!TakePendingBar(grade, diameter))
        return false;
    // A bar already standing for these four end numbers is updated in place, so running the
    // command again does not add a second one.
    TCaCustomSteelDigitizerShape* bar = manager.FindExtendCornerBar(m, l, h, g);
    if (bar) {
        bar->SetDiameter(diameter);
        bar->SetSteelLevel(grade);
    } else {
        bar = manager.AddShape(TCaSteelShapeBuilder::CreateExtendCornerSteel(m, l, h, g, diameter, grade));
    }
    if (manager.OverlapsLongBar(bar->GetSIX(), p.X, p.Y, diameter))
        Overlapping.push_back(bar);
    bar->SetValid(true);
    bar->SetNeedReCalc(true);
    bar->Recalculate();
    first->AddBar(bar->GetSIX(), dynamic_cast<TCaLongSteelShape*>(bar->GetShapeGraphic()));
    // The new line keeps the direction of Line2: it runs from the new bar into the start h, or
    // from the end g out to the new bar.
    if (startNearer)
        NewLines.push_back({bar->GetSIX(), h});
    else
        NewLines.push_back({g, bar->GetSIX()});
    return true;
}

void TCaDisposeCornerSteelCommand::AddExtendedCorners(TBars& Overlapping)
{
    TCaSteelShapeManager& manager = *GetManager();
    TCaSteelLineList& lines = manager.GetSteelLines();
    // The pairs are drawn from a copy of the list, and new lines are held back until the loops
    // end. Extension pieces are therefore not paired with other lines in the same run.
    TBars current;
    for (int i = 0; i < lines.GetCount(); ++i)
        current.push_back(lines.GetSteelShape(i));
    TBars flagged;
    std::vector<std::array<std::int32_t, 2>> newLines;
    for (TCaCustomSteelDigitizerShape* line1 : current)
        for (TCaCustomSteelDigitizerShape* line2 : current)
            if (TryExtendedCorner(line1, line2, Overlapping, newLines)
                && std::find(flagged.begin(), flagged.end(), line1) == flagged.end())
                flagged.push_back(line1);
    for (const auto& [from, to] : newLines)
        manager.AddShape(TCaSteelShapeBuilder::CreateSteelLine(from, to, 0, ""));
    manager.Refresh();
    manager.SplitFlaggedLines(flagged);
    // The flagged lines are deleted after the split, which still needs them. Each index is looked
    // up afresh because the split and the earlier deletions can shift positions.
    for (auto it = flagged.rbegin(); it != flagged.rend(); ++it)
        if (const int at = lines.IndexOf(*it); at >= 0)
            lines.Delete(at);
}

bool TCaDisposeCornerSteelCommand::DoExecute()
{
    if (!GetManager())
        return false;
    TCaSteelShapeManager& manager = *GetManager();
    // Section steel is edited outside the undo history.
    TCaNonUndoableScope steelEdit;
    // Leftovers of an earlier run would otherwise be dealt first, even if the text has changed
    // since.
    PendingBars.clear();
    TBars corners;
    TBars overlapping;
    AssignCorners(corners, overlapping);
    manager.Refresh();
    LayOutlineLines(corners);
    manager.Refresh();
    AddExtendedCorners(overlapping);
    manager.Refresh();
    for (TCaCustomSteelDigitizerShape* bar : overlapping)
        manager.InvalidateShape(bar);
    manager.Refresh();
    Commit(false);
    return true;
}
