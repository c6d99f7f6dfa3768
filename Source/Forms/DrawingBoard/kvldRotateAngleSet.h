#pragma once
// What the window "旋转角度设置" decides without its widgets: the continuous
// copy it is bound to and the angle last applied; a new angle becomes the
// command's and turns its preview by the difference.
#include <string>

class TCaCopyContinuouslyCommand;

namespace kvld {

class TRotateAngleSet {
public:
    // The command's angle is remembered; nullptr unbinds. Answers the text
    // the edit shows.
    std::string BindCommand(TCaCopyContinuouslyCommand* Command);
    TCaCopyContinuouslyCommand* GetCommand() const { return FCommand; }
    double GetAngle() const { return FAngle; }
    // The edit's value changed (degrees).
    void AngleChanged(double Value);

private:
    TCaCopyContinuouslyCommand* FCommand = nullptr;
    double FAngle = 0;
};

} // namespace kvld
