#pragma once
// The base of the independent-foundation recognitions: a matched outline
// becomes a foundation (category "基础工程", sub class "独立基础") of the
// cube section on the current floor, named by its first label holding "J"
// or "SZD". Definitions are found and named on the floor as for pile caps.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTBaseCommand.h"

#include <string>
#include <string_view>

class TCaDistinguishDLJCBaseCommand : public TCaDistinguishZCTBaseCommand {
    KVLD_CLASS(TCaDistinguishDLJCBaseCommand, TCaDistinguishZCTBaseCommand)

public:
    static constexpr const char* kUnnamedPrefix = "J-未识别 ";
    static constexpr const char* kProgressText = "正在识别独立基础...";

    std::string GetSubClassName() const override { return "独立基础"; }
    // Every outline takes the cube section, whatever its vertices.
    std::string ChooseShapeClass(const TArrayGPointF& Outline, std::string_view PileCount,
                                 std::string& KindName) override;
    // The first label whose upper case holds "SZD" or "J", upper-cased; else
    // "J-未识别 " + width + "*" + height of the outline's box.
    std::string GetFoundationName(const TCaMatchedEntity& Entity) const;
    // Name, definition and instance of one outline; false when skipped.
    bool RecognizeFoundation(const TCaMatchedEntity& Entity);
    // The foundations of the list in one undo step of the caption; false,
    // nothing done, with an empty list.
    bool RecognizeAll(const TCaMatchedEntityList* Entities, const char* Caption);
};
