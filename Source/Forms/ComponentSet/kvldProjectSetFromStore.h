#pragma once
// Turning a set of the component store into a component set of the project
// on the current drawing sheet's floor: a door or window set is shared by
// floors through its floor list and named uniquely among the sets without a
// floor; any other set takes the sheet's floor and a name unique on it. Used
// by the set picker's double-click, the quick-add window's "新建" menu and
// table imports, and the new-component wizard's library page.
#include <memory>
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaListParameterizeShape;
class TCaProject;
class TCaSysComponentSet;

namespace kvld {

// The new set, added to the project's set list, notified downwards with
// NotifyKind and calculated; the picker sends kind 3, the quick-add menu 0.
// With Shape, the set's section shape is a fresh copy of it. Nil, with
// nothing left behind, when the set cannot be made (a door or window without
// a floor mapping, a store set without components, any failure on the way).
// The set as CreateProjectSetFromStore makes it, owned by the caller and not
// yet in the project's list (its owner is the list, its name unique there):
// the new-component wizard edits it before the board takes its copy.
std::unique_ptr<TCaComponentSet> MakeSetFromStore(TCaProject& Project, TCaSysComponentSet& StoreSet,
                                                  TCaListParameterizeShape* Shape, int NotifyKind);

TCaComponentSet* CreateProjectSetFromStore(TCaProject& Project, TCaSysComponentSet& StoreSet,
                                           TCaListParameterizeShape* Shape, int NotifyKind);

// The set takes the drawing command of the first project set (in list order)
// with the same current template GUID, a section shape exactly when it has
// one, and a command name.
void CopyCommandName(TCaProject& Project, TCaComponentSet& Set);

// The sets of the stored shapes of the kind: "新建" + kind + "构件类".
std::string NewSetCaption(std::string_view SubClass);

} // namespace kvld
