#pragma once
// The steel data of stairs: it offers the stair's three bar kinds to the
// notation analysers like every kind does, which make no bars for a stair;
// a stair's bars come from the atlas calculation.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

#include <array>
#include <string_view>

class TCaStairCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaStairCompSteelData, TCaBaseCompSteelData)

public:
    TCaStairCompSteelData() = default;

    // The bar kind words of a stair.
    static constexpr std::array<std::string_view, 3> kSteelKinds{"面筋", "底筋", "分布钢筋"};

    // For a top component: every kind word with the bar class of the stair's
    // bar factory, offered to the analysers of its category and sub-class.
    void GenerateSteel(TObject* Component) override;
};
