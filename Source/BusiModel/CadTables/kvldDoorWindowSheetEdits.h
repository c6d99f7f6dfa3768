#pragma once
// What the door and window schedule decides about a definition, apart from
// its widgets: which cells may be edited, which typed values are taken, how a
// taken value changes the definition, what deleting may remove and how a new
// definition is made from the library.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseParameterizeShape;
class TCaComponentSet;
class TCaComponentSetList;
class TCaSysComponentSet;

namespace kvld {

// Whether the schedule's column (field name) of the definition may be edited.
bool DoorWindowCellEditable(TCaComponentSet* Definition, std::string_view FieldName);

// The name check: empty, or held by any definition of the list in any ASCII
// case (the edited one included). Message is the error text when refused.
bool CheckDoorWindowName(const TCaComponentSetList& List, std::string_view Name, std::string& Message);
// A width or height: the text as a number (0 when none) within (0, 2147483647].
bool CheckDoorWindowLength(std::string_view Text, std::string& Message);

// The taken value goes into the definition, which is then calculated unless it
// is already. Width and height set "b" and "h" together.
void TakeDoorWindowName(TCaComponentSet& Definition, std::string_view Name);
void TakeDoorWindowSize(TCaComponentSet& Definition, std::string_view Width, std::string_view Height);
// The notes, also as "说明" of every placed instance of the first template and
// of their sub-components.
void TakeDoorWindowNotes(TCaComponentSet& Definition, std::string_view Notes);

// Empty when the definitions may go; else the message naming the first that
// still has placed instances.
std::string DoorWindowDeleteRefusal(const std::vector<TCaComponentSet*>& Definitions);

// A new definition of the library entry, named Name, with Shape as its
// section shape, calculated and added to the list; nullptr without an entry.
TCaComponentSet* AddDoorWindowDefinition(TCaComponentSetList& List, TCaSysComponentSet& Entry, std::string_view Name,
                                         std::unique_ptr<TCaBaseParameterizeShape> Shape);

// A click on a sortable title: "▼" when it had no arrow or "▲", "▲" when it
// had "▼"; the caption without arrows comes back in Caption. True for "▼".
bool NextSortArrow(std::string& Caption);
// The caption without its arrow marks.
std::string WithoutSortArrow(std::string_view Caption);

} // namespace kvld
