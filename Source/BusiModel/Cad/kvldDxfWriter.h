#pragma once
// Writing the document model as a DXF drawing of release 12 (dxflib): its
// layers, its blocks and the entities of model space, texts in GBK as the
// drawing's code page says, so that the reader gives back what was written.
// The file opens with two comment records, Banner and Comment.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld::cad {

// The largest coordinate, radius, height or scale a written drawing holds.
// dxflib writes numbers in fixed notation into a buffer of its own, which
// larger values overrun; within this range every value reads back as written.
constexpr double kMaxDxfValue = 1e20;

extern const char* const kDxfOutOfRange;

// The DXF text of the drawing; angles are written within one turn, texts in
// GBK with \U+XXXX for a character GBK cannot hold. Raises EWriteError
// kDxfOutOfRange, before anything is written, when a value is not finite or
// beyond kMaxDxfValue, and "保存失败!" when dxflib cannot write it.
std::string WriteDxf(const TCadDocument& Document, std::string_view Banner, std::string_view Comment);

// A text as the writer puts it into the drawing: GBK, a character GBK cannot
// hold as \U+XXXX (beyond U+FFFF, and a byte that is no UTF-8, as "?").
std::string DxfTextOf(std::string_view Text);

// The names the drawing's layers are written under, in their order: each its
// DxfTextOf; one that a cut made equal to an earlier one is cut shorter and
// ends in "~2" ("~3", ...), so that two layers never merge in the file.
std::vector<std::string> DxfLayerNames(const TCadDocument& Document);

// The names the drawing's blocks are written under, by the same rule, so that
// two blocks never merge in the file and each insert keeps its own block.
std::vector<std::string> DxfBlockNames(const TCadDocument& Document);

} // namespace kvld::cad
