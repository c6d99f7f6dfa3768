#pragma once
// A quota item (定额), owned by a bill item: it names its quota library, the
// component summary it was assigned for and a calculation type, and records
// the concrete adjustments its statistics call for.
#include "BusiModel/Statistics/unCaBaseQuotaAdjust.h"
#include "BusiModel/Statistics/unCaStatItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaCompSummary;

class TCaQuota : public TCaStatItem {
    KVLD_CLASS(TCaQuota, TCaStatItem)

public:
    TCaQuota();

    std::string GetCompSummaryIDPath() const { return FCompSummaryIDPath.str(); }
    // Stores the path; inside a project the summary is looked up at once,
    // which refreshes the related component paths.
    void SetCompSummaryIDPath(std::string_view Value);
    bool GetConcAdjFirst() const { return FConcAdjFirst; }
    void SetConcAdjFirst(bool Value) { FConcAdjFirst = Value; }
    std::string GetLibName() const { return FLibName.str(); }
    void SetLibName(std::string_view Value) { FLibName = Value; }
    std::string GetCalcType() const { return FCalcType.str(); }
    void SetCalcType(std::string_view Value) { FCalcType = Value; }
    TCaQuotaAdjustList& GetAdjustList() { return FAdjustList; }
    int GetRelatedCompCount() const { return static_cast<int>(FRelatedCompPaths.size()); }

    // The assigned component summary (Root resolves the paths): by its path,
    // else the current summary of the first remembered component that has
    // one, which then becomes the quota's summary. nullptr when neither
    // resolves; the path then stays.
    TCaCompSummary* GetCompSummary(TObject* Root);

    // The first concrete grade in the name ("C30", "C25~30"); empty when none.
    std::string GetConcreteGradeInName() const;
    // The grade in the name is not empty and differs from Concrete.
    bool NeedsConcreteAdjust() const;
    void CheckConcreteAdjust();
    // The index of the concrete adjustment of that grade, added when there is
    // none; -1 for an empty grade.
    int AddConcreteAdjust(std::string_view Grade);

    // The statistic item's linking, then the concrete grade is taken and
    // checked for an adjustment.
    void SetStatValue(std::string_view StatPath, std::string_view ConcreteText, double Value) override;

    // The statistic item's lookup; a code it does not find gives a
    // supplementary quota ("补充定额", units "m").
    bool LoadFromListingDB(std::string_view DBFile, std::string_view Code, std::string_view LibName) override;
    // The lookup in Table, then in "Listing" of the same file with the library
    // "闽土建2005"; a supplementary quota when neither finds the code.
    bool LoadFromTable(std::string_view DBFile, std::string_view Table, std::string_view LibName,
                       std::string_view Code) override;
    // The lookup by "Qno" in Table; no fallback.
    bool LoadFromQuotaTable(std::string_view DBFile, std::string_view Table, std::string_view LibName,
                            std::string_view Code) override;

    // The discipline number that prefixes the code in the provincial exchange
    // file: the value of the program option "定额专业编号" for the discipline;
    // empty without the option or the discipline in it.
    std::string GetSpecNo() const;

    // The exchange files: the DEXM element of the provincial file and the Quota
    // element of the project information file (Group with calcType and the
    // adjustments, Step without).
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    void WriteQueltoDocGroup(kvld::TStream* Stream);
    void WriteQueltoDocStep(kvld::TStream* Stream);

    // After joining a bill item mirrored by a building-works record, in a
    // project with the option on: a new quota record mirrors this quota.
    void AfterInsert(TObject* Sender, int Index) override;

    // Only from another quota item: the statistic item's copy.
    void Assign(TObject* Source) override;
    void AssignBasic(TObject* Source) override;
    bool Equals(TObject* Other) override;

    // <SI CN="TCaQuota" UN UNCF ID CD NM SP CR DS JZITEM NT RM PS HC CST CSIP LN CT>
    // EXPR, QIO, QTSET, </SI>
    int SaveToStream(kvld::TStream* Stream) override;
    // CSIP and LN are empty, CT "合价" when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    void BecomeSupplementary();
    // Takes the summary's related component paths.
    void RefreshRelatedComps(TCaCompSummary& Summary);

    kvld::PageString FCompSummaryIDPath;
    bool FConcAdjFirst = true;
    kvld::PageString FLibName;
    kvld::PageString FCalcType{"合价"};
    TCaQuotaAdjustList FAdjustList;
    kvld::PageVector<kvld::PageString> FRelatedCompPaths;
};

namespace kvld {
// The library a quota item names when nothing else is known.
inline constexpr std::string_view kDefaultQuotaLibName = "闽土建2005";
} // namespace kvld
