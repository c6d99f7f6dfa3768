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

    // GenerateForKinds with the stair's kind words.
    void GenerateSteel(TObject* Component) override;
};
