#pragma once
// A pile-cap bar notation split into its bars: groups for the two directions
// separated by "/", the bars of a group joined by "+", each bar its count,
// grade, diameter, spacing and a note in brackets.
#include <string>
#include <string_view>
#include <vector>

struct TZCTSteelInfo {
    std::string Count;
    std::string Diameter;
    std::string Grade;
    std::string Spacing;
    std::string Note;
};

class TCaZCTCompSteelInfo {
public:
    // Fills the items from the group text, split at the item delimiter.
    void Parse(std::string_view Text, char ItemDelimiter);

    const std::string& GetText() const { return FText; }
    char GetItemDelimiter() const { return FItemDelimiter; }
    const std::vector<TZCTSteelInfo>& GetItems() const { return FItems; }

private:
    std::string FText;
    char FItemDelimiter = '+';
    std::vector<TZCTSteelInfo> FItems;
};

class TCaZCTCompSteelInfoList {
public:
    // One entry per group; a text holding "?" (an unfinished entry) or an empty
    // one adds nothing. Answers 0.
    int Parse(std::string_view Text, char GroupDelimiter, char ItemDelimiter);

    const std::string& GetText() const { return FText; }
    char GetGroupDelimiter() const { return FGroupDelimiter; }
    int GetGroupCount() const { return FGroupCount; }
    const std::vector<TCaZCTCompSteelInfo>& GetItems() const { return FItems; }

private:
    std::string FText;
    char FGroupDelimiter = '/';
    int FGroupCount = 0;
    std::vector<TCaZCTCompSteelInfo> FItems;
};
