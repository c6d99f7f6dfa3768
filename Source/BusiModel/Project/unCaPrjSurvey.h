#pragma once
// The project survey: the descriptive data of a take-off project (parties,
// compilation date, seismic grade, bill standard year, steel calculation rule
// and summary mode). The project owns one; it is kept in a file of its own
// named by its GUID.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"

#include <string>
#include <string_view>

class TCaPrjSurvey : public TCaPersistentBaseItem, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaPrjSurvey, TCaPersistentBaseItem)

public:
    // Empty texts, today's date and a new GUID.
    TCaPrjSurvey();

    // The base item's fields and every field of the survey; not the GUID.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "PRJSURVEY"; }
    // One line: <PRJSURVEY PADR=.. BZC=.. .. ST=..><SData ../></PRJSURVEY>
    int SaveToStream(kvld::TStream* Stream) override;
    // "PRJSURVEY" reads the attributes (BZC, BZM, BZN, SJC, SGC and JSC are
    // required), "SData" hands over to the storage data; others are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // The name of the owner (the project) when it is a model item, else empty;
    // setting it without such an owner does nothing.
    std::string GetPrjName() const;
    void SetPrjName(std::string_view Value);
    // The project's floor counts; 0 without a project at the root.
    int GetFloors();
    int GetBasementFloors();

    std::string GetPrjAddress() const { return FPrjAddress.str(); }
    void SetPrjAddress(std::string_view Value) { FPrjAddress = Value; }
    std::string GetBzCorp() const { return FBzCorp.str(); }
    void SetBzCorp(std::string_view Value) { FBzCorp = Value; }
    std::string GetBzMan() const { return FBzMan.str(); }
    void SetBzMan(std::string_view Value) { FBzMan = Value; }
    std::string GetBzNo() const { return FBzNo.str(); }
    void SetBzNo(std::string_view Value) { FBzNo = Value; }
    // Days since 30 December 1899, the fraction the time of day.
    double GetBzDate() const { return FBzDate; }
    void SetBzDate(double Value) { FBzDate = Value; }
    std::string GetJsCorp() const { return FJsCorp.str(); }
    void SetJsCorp(std::string_view Value) { FJsCorp = Value; }
    std::string GetSjcorp() const { return FSjcorp.str(); }
    void SetSjcorp(std::string_view Value) { FSjcorp = Value; }
    std::string GetSgCorp() const { return FSgCorp.str(); }
    void SetSgCorp(std::string_view Value) { FSgCorp = Value; }
    std::string GetKzGrade() const { return FKzGrade.str(); }
    void SetKzGrade(std::string_view Value) { FKzGrade = Value; }
    std::string GetRemark() const { return FRemark.str(); }
    void SetRemark(std::string_view Value) { FRemark = Value; }
    std::string GetQDYear() const { return FQDYear.str(); }
    void SetQDYear(std::string_view Value) { FQDYear = Value; }
    std::string GetCalcRule() const { return FCalcRule.str(); }
    void SetCalcRule(std::string_view Value) { FCalcRule = Value; }
    std::string GetSummaryType() const { return FSummaryType.str(); }
    void SetSummaryType(std::string_view Value) { FSummaryType = Value; }

private:
    void ReadSurveyAttributes(const TCaSAXAttributes& Attributes);

    kvld::PageString FPrjAddress;
    kvld::PageString FBzCorp;
    kvld::PageString FBzMan;
    kvld::PageString FBzNo;
    double FBzDate;
    kvld::PageString FJsCorp;
    kvld::PageString FSjcorp;
    kvld::PageString FSgCorp;
    kvld::PageString FKzGrade;
    kvld::PageString FRemark;
    kvld::PageString FQDYear;
    kvld::PageString FCalcRule;
    kvld::PageString FSummaryType;
};
