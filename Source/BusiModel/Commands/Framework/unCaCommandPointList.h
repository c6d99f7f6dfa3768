#pragma once
// The points a drawing command collects: each pick in view pixels, in image
// coordinates of the backdrop and, for the commands that convert it, in
// model coordinates of the sheet.
#include <vector>

struct TCaCommandPoint {
    double ScreenX = 0;
    double ScreenY = 0;
    double ImageX = 0;
    double ImageY = 0;
    double ModelX = 0;
    double ModelY = 0;
};

class TCaCommandPointList {
public:
    // Appends the pick and answers its index.
    int AddPoint(int X, int Y, double ImageX, double ImageY);
    // An index outside 0..Count-1 is ignored.
    void Delete(int Index);
    void Clear() { FPoints.clear(); }
    int GetCount() const { return static_cast<int>(FPoints.size()); }
    // nullptr outside 0..Count-1.
    TCaCommandPoint* GetPoint(int Index);

private:
    std::vector<TCaCommandPoint> FPoints;
};
