#pragma once
// "修改扩展区": a click on the length label of an extend area and a new length
// change it; a length of 0 removes the area.
#include "BusiModel/Commands/SectionSteel/unCaExtendAreaCommand.h"

class TCaModifyExtendAreaCommand : public TCaExtendAreaCommand {
    KVLD_CLASS(TCaModifyExtendAreaCommand, TCaExtendAreaCommand)

public:
    bool DoExecute() override;

protected:
    const char* FirstPrompt() const override { return "左键点击扩展区的长度标注，进入扩展区长度修改。"; }
};
