#pragma once
// Bar notations read into groups: "4C20" is four bars of grade letters "C" and
// diameter 20; groups join with "+" (2C25+2C22), go row by row (2C22/2C20) or
// take a row split (6C25 2/4), and a number in parentheses (2C25(-2))
// counts the bars that are not anchored. A list parses a whole notation into
// one entry per group, or expands it into one entry per bar with its row and
// its leading and anchored flags. Run-time objects only: never saved.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelInfo {
public:
    TCaCompSteelInfo() = default;

    // Back to a fresh group (texts, numbers and flags).
    void Reset();
    // Text, grade, diameter, count and error kind start afresh; then ParseItem.
    void Parse(std::string_view Text, std::vector<std::int32_t>& RowCounts);
    // The first blank-separated word: rows when the text holds "/", else a group.
    // An empty text changes nothing.
    void ParseItem(std::string_view Text, std::vector<std::int32_t>& RowCounts);
    // Count, grade letters, diameter, the number in parentheses and the star.
    void ParseGroup(std::string_view Text);
    // Row counts of "2/4" or "(-2)/4"; every "-n" is kept as the row's anchor value.
    void ParseRows(std::string_view Text, std::vector<std::int32_t>& RowCounts);
    // The kind tag, count, diameter, grade, text, the matched, error and star flags
    // and the row.
    bool Assign(const TCaCompSteelInfo& Source);

    std::string KindTag;
    std::int32_t Count = 0;
    double Diameter = 0;
    std::string Grade;
    std::string Text;
    bool Matched = false;
    bool HasError = true;
    std::uint8_t Row = 0;
    // 0 none, 1 the diameter is no number, 2 the count or the number in
    // parentheses is no integer.
    std::uint8_t ErrorKind = 0;
    bool Leading = false;
    bool Anchored = true;
    std::int32_t GroupIndex = 0;
    std::int32_t ParenNumber = 0;
    bool Starred = false;
};

class TCaCompSteelInfoList {
public:
    TCaCompSteelInfoList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCaCompSteelInfo* Items(int Index) const;
    void Add(std::unique_ptr<TCaCompSteelInfo> Item) { FItems.push_back(std::move(Item)); }

    // Appends the groups (Expand false) or the single bars (Expand true) of the
    // notation; items are joined by Delimiter and taken from the first
    // (Forward) or from the last. False for "?", an empty text, an empty item
    // or a group error; what was parsed before stays.
    bool Parse(std::string_view Text, bool Expand, char Delimiter, bool Forward);
    // Groups given row by row become one "+" notation with a count per row.
    std::string Normalize(std::string_view Text);
    void SortByDiameter(bool Descending);
    // Frees the entries and forgets the row counts (not the error kind).
    void Clear();
    bool ClearMatched();
    // Each entry loses the count of the first unmatched entry of Other with the
    // same grade, diameter and row.
    void Subtract(TCaCompSteelInfoList& Other);
    // Each entry keeps the smaller count of its first unmatched equal in Other,
    // 0 when it has none.
    void KeepCommon(TCaCompSteelInfoList& Other);
    // Copies of Other's entries in place of the own ones.
    bool Assign(const TCaCompSteelInfoList& Other);

    std::vector<std::int32_t> RowCounts;
    std::uint8_t ErrorKind = 0;
    bool ForwardOrder = true;
    std::string KindTag;
    std::int32_t GroupCount = 0;

private:
    void AssignRows();
    template <class Combine> void MatchWith(TCaCompSteelInfoList& Other, Combine combine);

    std::vector<std::unique_ptr<TCaCompSteelInfo>> FItems;
};

// The anchor values of the rows of the notation being parsed ("0=-2"): cleared
// by every list parse and filled by its row splits.
std::vector<std::string>& RowAnchorList();
