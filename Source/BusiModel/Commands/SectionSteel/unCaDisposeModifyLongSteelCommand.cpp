/*
 * Changes grade and diameter of the selected long bars through an edited text. TakeSelection
 * copies the selection and writes it as grouped notation, and ApplyText later takes the edited
 * text by one of two routes. A complete run of side bars is placed anew from the text, while any
 * other selection keeps its bars and must keep its counts. DoExecute does not edit bars: it clears
 * the selection and rebuilds once the changes are made.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeModifyLongSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <numeric>

KVLD_DEFINE_CLASS(TCaDisposeModifyLongSteelCommand, TCaModifySteelCommand,
                  kvld::NewCommandObject<TCaDisposeModifyLongSteelCommand>, {})

namespace {

// Count, grade and diameter for each run of equal grade and diameter, joined
// by "+".
std::string NotationOf(const std::vector<TCaDisposeModifyLongSteelCommand::TSelectedBar>& Bars)
{
    std::string text;
    for (auto it = Bars.begin(); it != Bars.end();) {
        // A run ends at the first bar that differs, so equal bars have to stand together to be
        // counted as one. Two of B25 followed by one B20 give "2B25+1B20".
        const auto end = std::find_if(it, Bars.end(), [&it](const auto& Bar) {
            return Bar.Diameter != it->Diameter || Bar.Grade != it->Grade;
        });
        if (!text.empty())
            text += '+';
        text += std::to_string(end - it) + it->Grade + kvld::FloatToStr(it->Diameter);
        it = end;
    }
    return text;
}

int CountOf(const TCaCompSteelInfoList& Groups)
{
    int count = 0;
    for (int i = 0; i < Groups.Count(); ++i)
        count += Groups.Items(i)->Count;
    return count;
}

} // namespace

void TCaDisposeModifyLongSteelCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 1 || GetPoints().GetCount() > 0 ? "选择纵筋点(支持点选，多选，框选)，右键确定"
                                                          : "在钢筋信息框中输入新的钢筋信息，右键或回车确定";
}

void TCaDisposeModifyLongSteelCommand::TakeSelection()
{
    TCaLongSteelList& bars = GetManager()->GetLongBars();
    for (int i = 0; i < bars.GetCount(); ++i) {
        const TCaCustomSteelDigitizerShape* bar = bars.GetSteelShape(i);
        if (!bar->GetSelected())
            continue;
        TSelectedBar copy{bar->GetSIX(), bar->GetSteelLevel(), bar->GetDiameter()};
        // A bar goes in front of the first one of its kind, or at the end when its kind is new,
        // which keeps equal bars adjacent for NotationOf. If bars 1, 2 and 4 are B25 and bar 3 is
        // B20, the order becomes 4, 2, 1, 3.
        const auto same = std::find_if(SelectedBars.begin(), SelectedBars.end(), [&copy](const TSelectedBar& Other) {
            return Other.Diameter == copy.Diameter && Other.Grade == copy.Grade;
        });
        SelectedBars.insert(same, std::move(copy));
    }
    NewText = NotationOf(SelectedBars);
}

// True when the selection is made up of side bars between the same two reference bars and leaves
// none of that run out. GroupStart and GroupEnd are written just in that case; otherwise they keep
// their old values.
bool TCaDisposeModifyLongSteelCommand::IsSideRun()
{
    const auto selected = GetManager()->GetSelectedShapes();
    if (selected.empty())
        return false;
    std::int32_t start = 0;
    std::int32_t end = 0;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const auto* side = dynamic_cast<TCaSideSteelShape*>(selected[i]->GetShapeGraphic());
        const auto* data = side ? side->ExtendDataAs<TCaSideSteelExtendShapeData>() : nullptr;
        if (!data)
            return false;
        if (i == 0) {
            start = data->GetRef(0);
            end = data->GetRef(1);
        } else if (data->GetRef(0) != start || data->GetRef(1) != end) {
            return false;
        }
    }
    std::vector<TCaCustomSteelDigitizerShape*> run;
    GetManager()->CollectBarsBetween(start, end, run);
    // With part of the run unselected, placing it anew would also affect bars the user did not
    // pick, so such a selection takes the other route.
    if (!std::all_of(run.begin(), run.end(), [](const TCaCustomSteelDigitizerShape* Bar) { return Bar->GetSelected(); }))
        return false;
    GroupStart = start;
    GroupEnd = end;
    return true;
}

bool TCaDisposeModifyLongSteelCommand::CountsAgree()
{
    TCaCompSteelInfoList newGroups;
    TCaCompSteelInfoList oldGroups;
    newGroups.Parse(kvld::UpperCase(NewText), false, '+', true);
    oldGroups.Parse(kvld::UpperCase(OldText), false, '+', true);
    bool agree = newGroups.Count() > 0 && oldGroups.Count() > 0;
    // With a different number of groups, a single new group covering the total is accepted:
    // "2B25+2B20" may become "4B22", but not "1B22+1B20+2B18". With equal numbers, the counts must
    // match group by group, so "3B22+1B18" is refused.
    if (agree && newGroups.Count() != oldGroups.Count())
        agree = newGroups.Count() == 1 && newGroups.Items(0)->Count == CountOf(oldGroups);
    else
        for (int i = 0; agree && i < newGroups.Count(); ++i)
            agree = newGroups.Items(i)->Count == oldGroups.Items(i)->Count;
    if (!agree)
        Refuse("钢筋的数量信息错误，不能修改钢筋的数量信息！");
    return agree;
}

void TCaDisposeModifyLongSteelCommand::GiveNewBars()
{
    TCaCompSteelInfoList groups;
    groups.Parse(kvld::UpperCase(NewText), false, '+', true);
    // Section steel is edited outside the undo history.
    TCaNonUndoableScope steelEdit;
    for (int g = 0; g < groups.Count(); ++g) {
        const TCaCompSteelInfo& group = *groups.Items(g);
        // The count is held between 0 and the bars still left, so the erase below cannot run past
        // the end.
        const auto taken = std::min<std::size_t>(std::max(group.Count, 0), SelectedBars.size());
        for (std::size_t i = 0; i < taken; ++i) {
            TCaCustomSteelDigitizerShape* bar = nullptr;
            // Bars are found again by number. One that no longer exists is skipped but still uses
            // up its place in the group.
            if (GetManager()->FindLongBar(SelectedBars[i].Number, bar) && bar) {
                bar->SetSteelLevel(group.Grade);
                bar->SetDiameter(group.Diameter);
            }
        }
        // Used bars leave the front, so the next group goes on with the following ones. With the
        // order 4, 2, 1, 3 and "3B22+1B18", bars 4, 2 and 1 become B22 and bar 3 becomes B18.
        SelectedBars.erase(SelectedBars.begin(), SelectedBars.begin() + static_cast<std::ptrdiff_t>(taken));
    }
}

void TCaDisposeModifyLongSteelCommand::ApplyText(const std::string& Text)
{
    if (!GetManager())
        return;
    NewText = Text;
    PendingEnter = false;
    // This comes before the count check because a side run may change its number of bars. It reads
    // the live selection, so it must run before Execute deselects everything.
    if (IsSideRun()) {
        PlaceSideRun(GroupStart, GroupEnd, NewText);
        if (GetEditor())
            GetEditor()->FocusCanvas();
        Execute();
    } else if (CountsAgree()) {
        GiveNewBars();
        Execute();
    } else {
        // After a refusal the old text returns and Execute is not called, so the selection stays
        // for another try.
        ShowText(OldText);
    }
}

bool TCaDisposeModifyLongSteelCommand::DoExecute()
{
    if (!GetManager())
        return false;
    GetManager()->DeselectAll();
    Rebuild();
    SetState(1);
    return true;
}
