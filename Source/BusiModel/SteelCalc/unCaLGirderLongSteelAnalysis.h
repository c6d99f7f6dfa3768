#pragma once
// The long bars ("全部纵筋", "上部通长筋", "下部通长筋") of coupling beams and
// hidden beams: their notations (4C20, 2C20+2C22, 4C20+2C22 4/2, 4C20/2C22)
// are checked, and a drawn beam's bars are made one per bar, thickest first,
// each carrying copies of the beam's end points.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaCompSingleSteelList;
class TCaComponent;

namespace kvld {

// A bar of BarClass made of one bar of a notation and added to List: its
// code, index, grade, diameter, one bar, copies of the beam's end points, the
// connection of the beam's sub-class, picture "0001" unless it has one;
// nullptr when the class makes no bar.
TCaBaseCompSteel* AddLGirderBar(TCaComponent& Component, const kvld::TClassInfo& BarClass,
                                TCaCompSingleSteelList& List, int Index, std::string_view Grade,
                                std::string_view Diameter);

} // namespace kvld

class TCaLGirderAllLongSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaLGirderAllLongSteelAnalysis() : TCaLGirderAllLongSteelAnalysis("梁", "连梁", "纵筋") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    TCaLGirderAllLongSteelAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind);
};

class TCaLGirderTopLongSteelAnalysis : public TCaLGirderAllLongSteelAnalysis {
public:
    TCaLGirderTopLongSteelAnalysis() : TCaLGirderAllLongSteelAnalysis("梁", "连梁", "通长筋") {}
};

class TCaLGirderBottomLongSteelAnalysis : public TCaLGirderAllLongSteelAnalysis {
public:
    TCaLGirderBottomLongSteelAnalysis() : TCaLGirderAllLongSteelAnalysis("梁", "连梁", "通长筋") {}
};

class TCaAGirderAllLongSteelAnalysis : public TCaLGirderAllLongSteelAnalysis {
public:
    TCaAGirderAllLongSteelAnalysis() : TCaLGirderAllLongSteelAnalysis("墙", "暗梁", "纵筋") {}
};

class TCaAGirderTopLongSteelAnalysis : public TCaAGirderAllLongSteelAnalysis {};

class TCaAGirderBottomLongSteelAnalysis : public TCaAGirderAllLongSteelAnalysis {};
