#pragma once
// Hoops ("箍筋") of a beam: grade, diameter, the spacings of the dense and the
// normal zone and the legs (A10@100/200(2), A10@200(2)). TCaGirderSteelAnalysis4
// checks the notation and is the base of every hoop analyser;
// TCaGirderHoopSteelAnalysis builds the hoops of a drawn beam span by span,
// their layout taken from the legs and the hoop shape of the span's label.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaCompSingleSteelList;
class TCaGirderLable;

class TCaGirderSteelAnalysis4 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis4(std::string_view SubClass = "框架梁");

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The definition's hoop items take the notation, their count by the zone
    // lengths of its seismic grade; items copied from elsewhere without
    // spacings keep theirs. True when an item was filled.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
    // The example the messages show.
    virtual std::string GetExampleText() const;

protected:
    // The hoop analysers of other beam-like kinds and bar kinds, with their
    // own pattern.
    TCaGirderSteelAnalysis4(std::string_view Category, std::string_view SubClass, std::string_view Kind,
                            std::string_view Pattern);
};

namespace kvld {

// Grade, diameter, "@", one spacing or the dense and normal one, the legs:
// A10@100/200(2), A10@200(2).
inline constexpr std::string_view kGirderHoopPattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?\(\d+\)$)";

// What the hoops of one notation take: grade, diameter, dense and normal
// spacing, the span they serve, and the connection column.
struct THoopFields {
    std::string Grade;
    std::string Diameter;
    double Dense = 0;
    double Normal = 0;
    std::string Span;
    std::string_view SubClass;
};
// Fills the hoops made of a notation: the outer hoop is No. 1, the others
// count on from 2 (from 1 without an outer hoop); false when none is a beam hoop.
bool FillGirderHoops(const std::vector<TCaBaseCompSteel*>& Hoops, const THoopFields& Fields);
// The same for hoops of any class: SetOwnFields sets what the hoop's class
// holds (spacings, span) and answers false for a bar that is no hoop of it;
// grade, diameter, code, number and joint kind are set here.
using THoopOwnFields = bool (*)(TCaBaseCompSteel& Hoop, const THoopFields& Fields);
bool FillHoops(const std::vector<TCaBaseCompSteel*>& Hoops, const THoopFields& Fields, THoopOwnFields SetOwnFields);

} // namespace kvld

class TCaGirderHoopSteelAnalysis : public TCaGirderSteelAnalysis4 {
public:
    using TCaGirderSteelAnalysis4::TCaGirderSteelAnalysis4;

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    // The bar class the hoops must be of.
    virtual std::string_view HoopClassName() const { return "TCaGirderCompHoopSteel"; }
    // The hoops of one notation filled (see kvld::FillHoops).
    virtual bool FillSpanHoops(const std::vector<TCaBaseCompSteel*>& Hoops, const kvld::THoopFields& Fields);
    // The column of the connection settings the hoops' joints come from.
    virtual std::string_view JoinColumn() const { return GetCompSubClass(); }

private:
    bool CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span, const kvld::TClassInfo& BarClass,
                         TCaCompSingleSteelList& Steels);

    // The hoops made for the current span; the steel list owns them.
    std::vector<TCaBaseCompSteel*> FHoops;
};
