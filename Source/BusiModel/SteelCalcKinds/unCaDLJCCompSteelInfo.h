#pragma once
// The notation of isolated-footing bars cut up: groups at "/" (bottom and top
// layer, or main and distribution bars), each group's parts at "+", each part
// a count, a grade, a diameter and a spacing ("12B14", "B12@100").
#include <string>
#include <string_view>
#include <vector>

struct TDLJCSteelInfo {
    std::string Count;
    std::string Diameter;
    std::string Level;
    std::string Spacing;
};

// One part scanned from the left: digits before the grade are the count,
// after it the diameter, digits after "@" the spacing; anything else skipped.
TDLJCSteelInfo ParseDLJCPart(std::string_view Text);

class TCaDLJCCompSteelInfo {
public:
    // The group text trimmed and split into parts at Delimiter.
    void SetText(std::string_view Text, std::string_view Delimiter = "+");
    const std::string& GetText() const { return FText; }
    const std::vector<TDLJCSteelInfo>& GetParts() const { return FParts; }

private:
    std::string FText;
    std::vector<TDLJCSteelInfo> FParts;
};

class TCaDLJCCompSteelInfoList {
public:
    // The groups of the text; none for a text with "?" or a blank one.
    int Parse(std::string_view Text, std::string_view GroupDelimiter = "/", std::string_view PartDelimiter = "+");
    const std::vector<TCaDLJCCompSteelInfo>& GetGroups() const { return FGroups; }
    int GetCount() const { return static_cast<int>(FGroups.size()); }

private:
    std::string FText;
    std::vector<TCaDLJCCompSteelInfo> FGroups;
};
