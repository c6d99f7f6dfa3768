#pragma once
// The entries that hanging bars and additional hoops placed at a crossing of a
// secondary beam leave in the main beam's span label, and their removal when a
// symbol is deleted: each crossing adds one "/"-separated entry to the span's
// hanging-bar and additional-hoop texts and one width to its beam width, and
// lists the ID path of the symbol drawn for it.
#include <string>
#include <string_view>

class TCaGirderLableList;

namespace kvld {

enum class THangEntryKind { Hanging, AdditionalHoop };

// The notations the placement writes (the project's hanging-bar and
// additional-hoop texts).
struct THangSteelNotations {
    std::string HangSteelInfo;
    std::string AdditionalHoopSteelCount;
};

// The hanging-bar entry: "1" put in front of a notation without count, "0"
// for an empty one.
std::string HangingEntryText(std::string_view HangSteelInfo);
// The additional-hoop entry: the notation, "0" for an empty one.
std::string AdditionalHoopEntryText(std::string_view AdditionalHoopSteelCount);
// The hoop count of an additional-hoop symbol: the number formed by the
// leading digits of the notation, 0 when it starts with none.
int AdditionalHoopSymbolCount(std::string_view AdditionalHoopSteelCount);

// Appends a crossing's entry of Kind to the label of span SpanNo: an
// additional-hoop entry also appends Width to the beam width. A non-empty
// SymbolIDPath joins the symbol list of the kind. False when no label has
// that span number.
bool AddLabelEntry(TCaGirderLableList& List, std::string_view SpanNo, THangEntryKind Kind, std::string_view Width,
                   const THangSteelNotations& Notations, std::string_view SymbolIDPath);
// Drops the first entry of the kind's text of the label of span SpanNo and
// the symbol's ID path from the kind's symbol list (every copy for a hanging
// bar, the first for an additional hoop), then the label's beam takes the
// labels again. The beam width stays. False when no label has that span number.
bool RemoveLabelEntry(TCaGirderLableList& List, std::string_view SpanNo, THangEntryKind Kind,
                      std::string_view SymbolIDPath);
// Drops the symbol's ID path from the kind's symbol list of the label of span
// SpanNo (every copy for a hanging bar, the first for an additional hoop); the
// texts stay. False when no label has that span number.
bool RemoveLabelSymbolPath(TCaGirderLableList& List, std::string_view SpanNo, THangEntryKind Kind,
                           std::string_view SymbolIDPath);

} // namespace kvld
