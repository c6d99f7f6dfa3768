/*
 * Builds two check trees and copies ticked definitions to the floors of ticked sheets. Setup fills
 * the trees and lets PreCheck tick from the panel's row; Execute gathers the ticked leaves and
 * works sheet by sheet, extending the floor list of doors and windows, copying directly where a
 * name is free and going through CopyConflicting where it is taken. The answer to a conflict is
 * kept in members, so it can carry over to later pairs. The project is recalculated and its
 * observers told once, after the last pair.
 */
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldCheckTreeNodes.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Forms/ComponentSet/unCaCompSetPageView.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {

using TNode = TComponentSetToOtherBluePrint::TNode;

} // namespace

void TComponentSetToOtherBluePrint::SetChecked(TNode& Node, bool Checked)
{
    ForEachCheckNode(Node, [Checked](TNode& Each) { Each.Checked = Checked; });
}

void TComponentSetToOtherBluePrint::Setup(TCaProject* Project, const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    FProject = Project;
    FDefinitions = {"所有构件类", 0, nullptr, false, {}};
    FBluePrints = {"所有图纸", 0, nullptr, false, {}};
    if (!Project)
        return;
    TCaBluePrint* current = Project->GetCurBluePrint();
    if (TCaComponentSetList* sets = Project->GetComponentSetList())
        for (int i = 0; i < sets->GetCount(); ++i) {
            TCaComponentSet* set = sets->GetComponentSet(i);
            if (!set || !OfferedOnSheetFloor(*set, current))
                continue;
            // The three grouping levels are fetched anew for each definition, because a Children
            // vector that grows may move its nodes and leave older references dangling. The
            // push_back below touches only the leaves.
            TNode& spec = CheckNodeChild(FDefinitions, set->GetCompSpec(), set);
            TNode& category = CheckNodeChild(spec, set->GetCompCategory(), set);
            TNode& subClass = CheckNodeChild(category, set->GetCompSubClass(), set);
            subClass.Children.push_back({set->GetName(), 4, set, false, {}});
        }
    if (TCaBluePrintList* sheets = Project->GetBluePrintList())
        for (int i = 0; i < sheets->GetCount(); ++i) {
            auto* sheet = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
            // The current sheet is recognised by name, not by pointer. Other sheets of the same
            // floor stay in the tree; copying to one of them meets the existing names and ends in
            // CopyConflicting.
            if (!sheet || (current && SameText(sheet->GetName(), current->GetName())))
                continue;
            const std::string type = sheet->GetBluePrintType();
            TNode& group = CheckNodeChild(FBluePrints, type.empty() ? "其他图纸" : type, nullptr);
            const std::string floor = sheet->GetFloorName();
            group.Children.push_back({sheet->GetName() + " (" + (floor.empty() ? "其他楼层" : floor + "层") + ")", 2,
                                      sheet, false, {}});
        }
    if (Row)
        PreCheck(*Row);
}

void TComponentSetToOtherBluePrint::PreCheck(const unCaCompSetPageView::TCaBasePageViewItem& Row)
{
    if (Row.Level == 0) {
        SetChecked(FDefinitions, false);
        for (TNode& spec : FDefinitions.Children)
            for (TNode& category : spec.Children)
                for (TNode& subClass : category.Children)
                    if (spec.Text == Row.Spec && category.Text == Row.Category && subClass.Text == Row.SubClass)
                        SetChecked(subClass, true);
    } else if (Row.Level == 1) {
        // Assigns every node, so grouping nodes and the root come out unticked and only a leaf
        // matching all four texts is ticked. Rows of deeper levels tick nothing.
        ForEachCheckNode(FDefinitions, [&Row](TNode& Node) {
            auto* set = Node.Level == 4 ? dynamic_cast<TCaComponentSet*>(Node.Object) : nullptr;
            Node.Checked = set && set->GetCompSpec() == Row.Spec && set->GetCompCategory() == Row.Category &&
                           set->GetCompSubClass() == Row.SubClass && set->GetName() == Row.Name;
        });
    }
}

bool TComponentSetToOtherBluePrint::Execute()
{
    std::vector<TObject*> definitions;
    std::vector<TObject*> sheets;
    CollectTickedNodes(FDefinitions, 4, definitions);
    CollectTickedNodes(FBluePrints, 2, sheets);
    if (definitions.empty()) {
        ShowInformation("请选择要复制的构件类!");
        return false;
    }
    if (sheets.empty()) {
        ShowInformation("请选择要复制的目标图纸！");
        return false;
    }
    // FProject is not null here: without a project Setup leaves both trees without leaves, and the
    // checks above have already returned.
    TCaComponentSetList* list = FProject->GetComponentSetList();
    for (TObject* object : sheets) {
        auto* sheet = static_cast<TCaBluePrint*>(object);
        // Definitions belong to floors by the mapping's path: a sheet without
        // a mapping has no floor that could take them.
        const std::string path = SheetFloorPath(sheet);
        if (path.empty())
            continue;
        for (TObject* item : definitions) {
            auto* set = static_cast<TCaComponentSet*>(item);
            if (set->IsDoorOrWindow()) {
                // A path already listed is not added twice, so a second ticked sheet of the same
                // floor changes nothing.
                if (!ListsFloorPath(*set, path)) {
                    set->AddFloorIDPath(path);
                    FCopied = true;
                    FProject->SetDirty(true);
                }
            } else if (!list->NameExistsOnFloor(nullptr, set->GetName(), path)) {
                Copy(*set, path);
            } else {
                // Also reached when two ticked sheets share a floor: the first sheet's pass has
                // put the copy there, and the second finds its name taken.
                CopyConflicting(*set, sheet->GetName(), path);
            }
        }
    }
    FProject->Calculate();
    FProject->NotifyObservers(nullptr);
    if (FCopied)
        ShowInformation("选定的构件类已成功复制到所选定的图纸！");
    return true;
}

void TComponentSetToOtherBluePrint::CopyConflicting(TCaComponentSet& Definition, const std::string& SheetName,
                                                    const std::string& FloorPath)
{
    if (FAskEach) {
        // Cancelling, or having no query installed, passes over this one pair only; FAskEach stays
        // true, so the next conflict asks again.
        const std::optional<TAnswer> answer =
            AskDuplicate ? AskDuplicate(SheetName, Definition.GetName(), FChoice, FRemember) : std::nullopt;
        if (!answer)
            return;
        FChoice = answer->Choice;
        FRemember = answer->Remember;
        // With Skip and Remember answered, for example, FAskEach turns false and later conflicts
        // are skipped silently.
        FAskEach = !FRemember;
    }
    if (FChoice == TChoice::Skip)
        return;
    FRenameOnCopy = true;
    Copy(Definition, FloorPath);
}

void TComponentSetToOtherBluePrint::Copy(TCaComponentSet& Definition, const std::string& FloorPath)
{
    TCaComponentSetList* list = FProject->GetComponentSetList();
    std::string name = Definition.GetName();
    // Names on a floor are told apart without case, as everywhere else.
    while (FRenameOnCopy && list->NameExistsOnFloor(nullptr, name, FloorPath)) {
        std::string next = IncrementTrailingNumber(name);
        // A name that cannot be incremented would keep the loop running forever, so the copy then
        // takes the name as it stands.
        if (next == name)
            break;
        name = std::move(next);
    }
    TCaComponentSet* copy = list->AddComponentSetCopy(&Definition, name, FloorPath);
    SendChangeNotify(copy, cdDownward, 0);
    copy->Calculate();
    FCopied = true;
    FProject->SetDirty(true);
}

} // namespace kvld
