#pragma once
// The size boxes of the slab and slab-opening commands, as the forms answer
// them: the round box for a slab's radius (asked again until it fits the
// general box's limits) and for an opening's radius, the rectangle box for an
// opening's length and width, each shown modally over the parent.
#include "BusiModel/Commands/Slabs/unCaSlabSizeDialogsIntf.h"

#include <memory>

class QWidget;

namespace kvld {

class TImageBoard;

class TSlabSizeDialogs : public ICaSlabSizeDialogs {
public:
    explicit TSlabSizeDialogs(QWidget* Parent) : FParent(Parent) {}

    bool AskSlabRadius(double& Radius) override;
    bool AskOpeningRadius(const std::string& Caption, const std::string& Prompt, std::string& Value) override;
    bool AskOpeningSize(const std::string& Caption, const std::string& Prompt, int MaxLength, std::string& Length,
                        std::string& Width) override;

    // The check of the slab radius box: at most 20 characters and no more
    // than 1000000; a refusal is shown.
    static bool AcceptsSlabRadius(const std::string& Text, double& Radius);

private:
    QWidget* FParent;
};

// The board's form gives the commands of the board's mediator the boxes;
// they live as long as the form and are taken back with it.
void InstallSlabSizeDialogs(QWidget* Form, const std::shared_ptr<TImageBoard>& Board);

} // namespace kvld
