#pragma once
// The steel unit weights of a project (file "钢筋比重.xml" in the folder
// "钢筋计算规则"): the weight per metre of bar by diameter and steel kind.
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaSteelProportion : public TCaBaseItem {
    KVLD_CLASS(TCaSteelProportion, TCaBaseItem)

public:
    TCaSteelProportion() = default;

    // The four texts.
    void Assign(TObject* Source) override;

    // Diameter, Proportion and SteelType report kind 1 when they change.
    std::string GetDiameter() const { return FDiameter.str(); }
    void SetDiameter(std::string_view Value);
    std::string GetProportion() const { return FProportion.str(); }
    void SetProportion(std::string_view Value);
    std::string GetDefValue() const { return FDefValue.str(); }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    std::string GetSteelType() const { return FSteelType.str(); }
    void SetSteelType(std::string_view Value);

private:
    kvld::PageString FDiameter;
    kvld::PageString FProportion;
    kvld::PageString FDefValue;
    kvld::PageString FSteelType;
};

inline constexpr const char* kOrdinarySteel = "普通钢筋";

class TCaSteelProportionList : public kvld::TSettingsDocumentList<TCaSteelProportion> {
    KVLD_CLASS(TCaSteelProportionList, TCaDefaultBaseItemList)

public:
    TCaSteelProportionList() = default;

    // An entry with the four texts, added and then owned by the list.
    TCaSteelProportion* AddProportion(std::string_view Diameter, std::string_view Proportion,
                                      std::string_view DefValue, std::string_view SteelType);

    // The unit weight of the first entry whose diameter text is exactly Diameter
    // ("20" is not "020" nor "20.0"), whatever its kind; 0 when none, and 0 for a
    // unit weight that is no number (reported when the file is loaded).
    double GetProportion(std::string_view Diameter) const;
    // The first entry of that kind and diameter, both in any ASCII case; -1 when none.
    int IndexOfEntry(std::string_view SteelType, std::string_view Diameter) const;
    bool ContainsEntry(std::string_view SteelType, std::string_view Diameter) const
    {
        return IndexOfEntry(SteelType, Diameter) >= 0;
    }
    // An entry of the kind "普通钢筋" with the diameter in any ASCII case.
    bool HasOrdinaryDiameter(std::string_view Diameter) const { return ContainsEntry(kOrdinarySteel, Diameter); }

    // Clears the list and reads the entries; the list stays empty when the file
    // does not exist (answers -1). A missing DefValue takes the Proportion read.
    // Unit weights that are no number are reported once, in one warning.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "SteelProportionList", one "SteelProportion" (Diameter, Proportion,
    // DefValue, SteelType) per entry.
    int SaveToFile(const std::filesystem::path& FileName) override;
};

// The unit weights of the open project; nullptr without a document or project.
TCaSteelProportionList* GetProjectSteelProportionList();
