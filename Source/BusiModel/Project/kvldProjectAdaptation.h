#pragma once
// What a loaded project takes from the program before it is shown: the
// business types of the system component library and, when it has none, the
// default grouping levels of its component summaries.
class TCaProject;
class TCaSimpleCompBusiType;
class TStrings;

namespace kvld {

// The grouping levels a project without any gets, top level first.
inline constexpr const char* kDefaultGroupingLevels[] = {"楼层", "专业", "构件大类", "构件小类"};

// The project's business types become the library's; the project keeps its
// own grouping levels, and a library without any types changes nothing.
void TakeLibraryBusiTypes(TCaSimpleCompBusiType& Project, TCaSimpleCompBusiType& Library);
// Fills an empty list of grouping levels with the default ones.
void FillDefaultGrouping(TStrings& Levels);
// Both of the above for a loaded project, against the system component library.
void AdaptLoadedBusiTypes(TCaProject& Project);

} // namespace kvld
