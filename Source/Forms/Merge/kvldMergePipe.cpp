/*
 * Turns the shapes of two lists into rows in list order, skipping null entries, and confirms the
 * choice of one row.
 */
#include "Forms/Merge/kvldMergePipe.h"

#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {

constexpr std::size_t kPipesToMerge = 2;

} // namespace

bool TMergePipe::Setup(const std::vector<TCaDigitizerShape*>& FirstShapes,
                       const std::vector<TCaDigitizerShape*>& SecondShapes)
{
    FItems.clear();
    FSelected = -1;
    for (const auto* list : {&FirstShapes, &SecondShapes})
        for (TCaDigitizerShape* shape : *list)
            if (shape)
                FItems.push_back({shape->GetDigitizerName(), shape->GetDigitizerValue()});
    // Two shapes in one list and none in the other pass as well as one in each; nulls do not
    // count.
    return FItems.size() == kPipesToMerge;
}

void TMergePipe::btnOKClick()
{
    if (FSelected < 0 || FSelected >= static_cast<int>(FItems.size()))
        return ShowInformation("请选择要保留的构件");
    FResult = TResult::Ok;
}

} // namespace kvld
