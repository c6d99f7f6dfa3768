#pragma once
// Two steps a freshly read project takes before it is used: the open road
// re-links the hosted points of its sheets, the merge prepares the source's
// component summaries. Free functions of the project, so that the project's
// widely included header stays as it is.

class TCaProject;

namespace kvld {

// Each hosting shape of every sheet links the hosted points its file named
// and that now exist (a host read before the shapes it hosts keeps their
// points as paths until then).
void RelinkParasiticPoints(TCaProject& Project);

// Each component summary binds to the components it names, so that what
// reads the summaries next meets them resolved.
void PrepareCompSummaries(TCaProject& Project);

} // namespace kvld
