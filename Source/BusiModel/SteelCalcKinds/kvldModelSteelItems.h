#pragma once
// What a pillar's (and a slab's) bar notation writes into the model steel
// items of a definition: the long items take count, grade and diameter of a
// long-bar notation, the hoop items grade, diameter and spacings of a hoop
// notation with a count over the pillar height.
#include <string>
#include <string_view>

class TObject;

namespace kvld {

// A hoop notation "A10@100/200" read with a one-letter grade: the diameter up
// to "@", the dense spacing up to a "/" after "@" and the normal one after it
// (both the same without "/"), each spacing in the general number format.
struct TModelHoopNotation {
    std::string Grade;
    std::string Diameter;
    std::string Dense;
    std::string Normal;
};
TModelHoopNotation CutModelHoopNotation(std::string_view Text);

// A steel list without long items gets the item of the code (the items a
// changed parameter dropped come back); nothing for an empty code.
void EnsureModelLongItem(TObject* Items, std::string_view Code);

// Every long item of the steel list Items takes the bars with picture "0001"
// when it has none, the length over the pillar and the cover; true when one
// was set.
bool FillModelLongItems(TObject* Items, std::string_view Count, std::string_view Grade, std::string_view Diameter);

// Every hoop item of the steel list Items, but for those added by hand whose
// own text has no spacing, takes the hoop; true when one was set.
bool FillModelHoopItems(TObject* Items, const TModelHoopNotation& Hoop);

} // namespace kvld
