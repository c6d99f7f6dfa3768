#pragma once
// Writing the document model as a DXF drawing of release 12 (dxflib): its
// layers, its blocks and the entities of model space, texts in GBK as the
// drawing's code page says, so that the reader gives back what was written.
// The file opens with two comment records, Banner and Comment.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <string>
#include <string_view>

namespace kvld::cad {

// The DXF text of the drawing. Raises EWriteError "保存失败!" when dxflib
// cannot write it.
std::string WriteDxf(const TCadDocument& Document, std::string_view Banner, std::string_view Comment);

} // namespace kvld::cad
