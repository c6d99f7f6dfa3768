#pragma once
// Cutting the floor ranges of standard floors (such as 2-5) wherever another
// range begins or ends, and standing the first and last floor of every range
// alone: how the working floors of a project follow its drawing sheets. Ranges
// are string lists of floor number texts and spans.
#include <string>
#include <string_view>
#include <vector>

class TStrings;

// The floors of the comma items of a range text, one group per item, each in
// ascending order, written as floor number texts.
using TFloorGroups = std::vector<std::vector<std::string>>;

// Appends the group of one span a-b: a, a+1 ... b without the foundation floor
// when a is a basement floor, empty when b < a; answers 1. A text that starts
// with the delimiter gives a group of itself, a text without it nothing; both
// answer 0. Raises EConvertError for ends that are no floor numbers.
int ExpandSpanGroup(std::string_view Delimiter, std::string_view Text, TFloorGroups& Groups);
// Appends one group per comma item; in comma lists, items that are neither
// spans nor integers are passed over. Raises as CheckFloorCount when the groups
// hold more floors than a building has.
void ParseFloorRangeGroups(TFloorGroups& Groups, std::string_view Text);
// Cuts every span of Ranges that holds Floor: Single stands Floor alone, AtEnd
// lets it end a range, otherwise it starts one. Texts the cut appends are not cut
// again. True when some span held Floor.
bool SplitFloorRangesAt(std::string_view Floor, TStrings& Ranges, bool Single, bool AtEnd);
// Replaces every span by its first floor, its middle and its last floor; True
// when some span was met.
bool ExplodeFloorSpans(TStrings& Ranges);
// Cuts Ranges at the first and last floor of every span of Boundaries and at its
// single floors, adding the floors no span held, then drops repeated texts.
void SplitFloorRangesBy(TStrings& Ranges, const TStrings& Boundaries);
// SplitFloorRangesBy, then ExplodeFloorSpans; answers 0.
int SplitAndExplodeFloorRanges(TStrings& Ranges, const TStrings& Boundaries);
