#pragma once
// The example net ("示例轴网"): an orthogonal net with the bays and depths of the
// shipped example file, previewed at the cursor and placed at the pick.
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"

#include <filesystem>
#include <vector>

class TCaNewTempAxisNetCommand : public TCaNewAxisNetCommand {
    KVLD_CLASS(TCaNewTempAxisNetCommand, TCaNewAxisNetCommand)

public:
    // The program data folder's "系统数据\示例轴网.xml".
    static std::filesystem::path ExampleFileName();
    // Both lists emptied, then read from the example file: every child of a
    // "LeftAxisList" element gives a spacing along X, every child of a
    // "DownAxisList" one along Y (attribute "AxisInterVal"). A missing file
    // gives none; an error ends the reading with what was read.
    void LoadExample();
    const std::vector<double>& GetXSpacings() const { return FXSpacings; }
    const std::vector<double>& GetYSpacings() const { return FYSpacings; }

    // The net's outline hanging up and to the right of the cursor.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // The net with the example's axes in one undo step; without a list only
    // the link's has-axis-net flag is set. The command then finishes.
    bool DoExecute() override;

protected:
    std::unique_ptr<TCaBaseAxisNet> NewNet() const override;

private:
    void EnsureExample();

    std::vector<double> FXSpacings;
    std::vector<double> FYSpacings;
};
