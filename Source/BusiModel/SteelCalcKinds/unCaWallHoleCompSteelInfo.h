#pragma once
// The notation of an opening's reinforcing hidden beam: "4B25" for its long
// bars, "4A10(2)" or "A10@100(2)" for its hoops. Items are joined by "+",
// groups inside an item by "/". Only read, never written back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One group, every field as written.
struct TWallHoleSteelInfo {
    std::string Count;    // digits and "." before the grade letters
    std::string Diameter; // digits and "." once a grade was read
    std::string Grade;    // the run of upper-case letters
    std::string Limbs;    // between "(" and ")"
};

class TCaWallHoleCompSteelInfo {
public:
    // Stores the text and reads its "/"-separated groups.
    void SetText(std::string_view Text);
    const std::string& GetItemText() const { return FText; }
    // Fills Group from Text; characters of no field ("@" too) are skipped.
    static void ParseGroup(std::string_view Text, TWallHoleSteelInfo& Group);

    std::vector<TWallHoleSteelInfo> FInfos;

private:
    std::string FText;
};

class TCaWallHoleCompSteelInfoList {
public:
    // Nothing for a text holding "?" or only blanks; else one item per piece
    // between the delimiters.
    void Parse(std::string_view Text, std::string_view Delimiter);

    const std::string& GetSourceText() const { return FText; }
    std::size_t Count() const { return FItems.size(); }
    const TCaWallHoleCompSteelInfo& Items(std::size_t Index) const { return *FItems.at(Index); }

private:
    std::string FText;
    std::vector<std::unique_ptr<TCaWallHoleCompSteelInfo>> FItems;
};
