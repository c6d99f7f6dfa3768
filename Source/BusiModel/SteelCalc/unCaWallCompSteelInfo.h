#pragma once
// The wall-style bar notation that walls, coupling beams and hidden beams
// share: "(2)C25@100", "(1)C25@100+(1)C30@100", "A6@600*600", "(2)C12/C14@200".
// Items joined by "+" are separate rows or faces; groups joined by "/" inside
// an item are two kinds laid alternately at one spacing.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One group of a notation, every field as written.
struct TWallSteelInfo {
    std::string Count;    // the "4" of "4B25"
    std::string Diameter; // the digits after the grade letters
    std::string Grade;    // the run of upper-case letters
    std::string Rows;     // between "(" and ")": rows (faces) of walls, limbs of hoops
    std::string Spacing;  // after "@": "100", "600*600"
    std::string Range;    // after "[": a distribution height limit in mm
    bool Star = false;
};

using TArrayofInfo = std::vector<TWallSteelInfo>;

// Fills Info from the group's text: "(" rows ")", a digit run (the count
// before the grade letters, the diameter after them), the grade letters, and
// with WallMarks the "*", "@" spacing and "[" range; every other character is
// skipped.
void ScanWallSteelGroup(std::string_view Text, TWallSteelInfo& Info, bool WallMarks);

class TCaWallCompSteelInfo {
public:
    // Stores the text and parses its groups.
    void SetText(std::string_view Text);
    const std::string& GetItemText() const { return FText; }
    // The normalised notation: every group with its row count in parentheses,
    // "(2)" for a group that writes neither count nor rows.
    std::string GetText() const;

    void ParseGroups(std::string_view Text);
    // Fills group Index from Text; unknown characters are skipped.
    void ParseGroup(std::string_view Text, std::size_t Index);

    TArrayofInfo FInfos;

private:
    std::string FText;
};

class TCaWallCompSteelInfoList {
public:
    // Nothing for a text holding "?" or only blanks; else one item per piece
    // between the delimiters. Answers 0.
    int Parse(std::string_view Text, std::string_view Delimiter);
    // The items' normalised notations joined with "+".
    std::string GetText() const;
    void Clear();

    const std::string& GetSourceText() const { return FText; }
    std::size_t Count() const { return FItems.size(); }
    TCaWallCompSteelInfo& Items(std::size_t Index) const { return *FItems.at(Index); }

private:
    std::string FText;
    std::vector<std::unique_ptr<TCaWallCompSteelInfo>> FItems;
};
