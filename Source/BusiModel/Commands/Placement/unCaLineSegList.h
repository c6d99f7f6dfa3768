#pragma once
// Segments grouped by a key, of which each group gives back its longest: the
// placement along axis segments keys the segments between axis crossings by
// the axis that carries them and keeps one line per axis.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaLineSeg {
public:
    double StartX = 0;
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;

    double GetLength() const;
};

using TCaLineSegs = std::vector<std::unique_ptr<TCaLineSeg>>;

class TCaLineSegGroup {
public:
    explicit TCaLineSegGroup(std::string_view Key) : FKey(Key) {}

    const std::string& GetKey() const { return FKey; }
    TCaLineSegs& GetSegments() { return FSegments; }
    void Add(double StartX, double StartY, double EndX, double EndY);
    // The first of the longest segments; nullptr when the group is empty or
    // every segment has length 0.
    TCaLineSeg* GetLongest() const;

private:
    TCaLineSegs FSegments;
    std::string FKey;
};

class TCaCaLineSegList {
public:
    void Add(std::string_view Key, double StartX, double StartY, double EndX, double EndY);
    // The group of the key, appended empty when there is none.
    TCaLineSegGroup& FindGroup(std::string_view Key);
    // The target emptied, then a copy of every group's longest segment, in
    // the order of the groups; nothing without a target.
    void CollectLongest(TCaLineSegs* Target) const;
    int GetCount() const { return static_cast<int>(FGroups.size()); }

private:
    std::vector<std::unique_ptr<TCaLineSegGroup>> FGroups;
};
