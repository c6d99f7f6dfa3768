#pragma once
// The exam-answer writer: the key figures of a project (floor settings, sheets
// with a work area, the axis net, components per floor and sub-class, the main
// quantities of the secondary summaries) as the answer document GradeContent. A
// standard answer carries a score (Point) for every figure and, on request, the
// flag NDC whether the figure is graded; the grading template decides both.
#include "Library/Xml/kvldXmlNode.h"

#include <string_view>

class TCaLoadOrSavePrjResultData;

namespace kvld {
class IExamProject;
}

// Stores the two flags in Data and rebuilds its document from the project. A
// standard answer (Data's WritePoints) looks its scores up in Grading (the
// template "评分内容.xml" of the answer-set dialog; nullptr when there is none),
// or, with Template, writes the default scores. Answers 1, or 0 for a nil Data.
int BuildGradeContent(TCaLoadOrSavePrjResultData* Data, bool WriteNDC, bool Template,
                      const kvld::IExamProject& Project, const TCaLoadOrSavePrjResultData* Grading);

// The sort key of a floor name: -1000 for "基础层", else the number before "层"
// with "B" read as a minus sign (B2层 is -2); 0 when there is none.
int FloorOrder(std::string_view FloorName);

// The element of the grading template that corresponds to Node, no node when
// there is none.
kvld::TXmlNode FindGradingNode(const TCaLoadOrSavePrjResultData* Grading, kvld::TXmlNode Node);
