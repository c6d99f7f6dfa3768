#pragma once
// The two bases of the pillar notation analysers: long bars ("4C25",
// groups joined by "+") and hoops ("A10@100/200", or a count "3A10" for the
// anchorage zones), with their checks and messages, the hoop layout from the
// limb parameter and the tie bars of construct pillars.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaBaseSingleSteelList;
class TCaPillarCompHoopSteel;

class TCaPillarSteelAnalysis1 : public TCaBaseSteelAnalysis {
public:
    explicit TCaPillarSteelAnalysis1(std::string_view Category = "柱", std::string_view SubClass = "砼柱",
                                     std::string_view SteelKind = "纵筋");

    std::string GetErrorMessage() const override { return "钢筋信息格式输入有误，正确格式如4C20"; }
    // Each group: parsed, its count in 1 to 30000, its diameter in the
    // project's unit-weight table; the first failing group tells.
    bool Validate(std::string_view Text, std::string& Message) const override;
    // Every long item of a definition's steel list takes the notation's count,
    // grade and diameter; a list without one gets the item of the code.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
    // Count bars of the class, each with its code its kind, then every long
    // bar of the list with the notation's diameter, grade and formula.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;

    // The joint kind of the connection settings for a pillar bar.
    static std::string GetJoinType(std::string_view Grade, std::string_view Diameter);
    // The bar's number on its own side: Index + 1 below PerSide, else
    // Index - PerSide + 1.
    static void SetSerialNo(TCaBaseCompSteel& Bar, int Count, int Index, int PerSide);
    // The reserved, embedded-part and planted bars of a construct pillar by
    // the tie mode; nothing for another mode.
    static void AddConstructPillarBars(TObject* Component, std::string_view NodeText, std::string_view Mode,
                                       std::string_view Count, std::string_view Grade, std::string_view Diameter,
                                       TCaBaseSingleSteelList* Steels);
};

class TCaPillarSteelAnalysis2 : public TCaBaseSteelAnalysis {
public:
    explicit TCaPillarSteelAnalysis2(std::string_view Category = "柱", std::string_view SubClass = "砼柱",
                                     std::string_view SteelKind = "箍筋");

    std::string GetErrorMessage() const override { return "箍筋信息格式输入有误，正确格式如A10@100/200"; }
    // Spacings in (0, 5000], the dense one not above the normal one, the
    // diameter in the unit-weight table.
    bool Validate(std::string_view Text, std::string& Message) const override;
    // Every hoop item of a definition's steel list takes the notation's grade,
    // diameter and spacings and a count over the pillar height.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
    // The spacing form: the hoops of the limb layout with the notation's
    // grade, diameter and spacings, numbered after the outer hoop.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
    // The count form ("3A10"): the hoops with the group's grade, diameter and
    // count.
    bool CreateCompSteelsByCount(TObject* Component, const kvld::TClassInfo& BarClass, TObject* Steels,
                                 std::string_view Text);
    // The hoops of the B and H sides of the limb parameter ("4*4") into the
    // analyser's list and the bar list; nothing without the parameters.
    virtual void BuildHoops(TObject* Component, const kvld::TClassInfo& BarClass, TCaBaseSingleSteelList* Steels);

    // The notation "A10@100/200" matches the hoop pattern.
    static bool IsHoopNotation(std::string_view Text);
    static bool IsCountNotation(std::string_view Text);

protected:
    // The hoops the last layout made; the bar list owns them.
    std::vector<TCaBaseCompSteel*>& Hoops() { return FHoops; }
    void SetCountForm(TSteelNumReceiveType Value) { FCountForm = Value; }

private:
    // Lays the hoops out afresh, numbers them after the outer hoop and fills
    // each; true when one was set.
    bool FillHoops(TObject* Component, const kvld::TClassInfo& BarClass, TObject* Steels,
                   const std::function<void(TCaPillarCompHoopSteel&)>& Fill);

    std::vector<TCaBaseCompSteel*> FHoops;
    TSteelNumReceiveType FCountForm = hsnrtLevelDiameterDistance;
};
