#pragma once
// The walk that the per-span analysers of hoops and ties share: the drawn
// beam, the kind and the bar class checked, then every span label handed
// over with the collective label.
#include <functional>
#include <optional>
#include <string_view>

class TCaCompSingleSteelList;
class TCaGirderLable;
class TObject;

namespace kvld {

struct TClassInfo;

// What one span gives: nothing when the span was passed over, else whether
// its bars were made.
using TSpanLableBuild = std::function<std::optional<bool>(TCaGirderLable& Collective, TCaGirderLable& Span,
                                                          TCaCompSingleSteelList& Steels)>;

// False unless Component is a drawn component, Kind equals WantedKind
// (ignoring case), the bar class is named ClassName, List is a bar list and
// the component has a collective label and at least one span label. The
// answer is the last span's that was not passed over (false when none).
bool WalkSpanLables(TObject* Component, std::string_view Kind, std::string_view WantedKind,
                    const TClassInfo& BarClass, std::string_view ClassName, TObject* List,
                    const TSpanLableBuild& Build);

} // namespace kvld
