#pragma once
// The example pictures of the section shapes: one picture per shape name,
// shared by every shape of that name and drawn again each time it is asked for.
#include <string_view>

class TCaListParameterizeShape;
namespace kvld {
class TBitmap32;

// The picture kept under the shape's name (made when the name is new), set to
// the sketch size, filled with the sketch background and drawn by the shape.
TBitmap32& GetExampleImage(TCaListParameterizeShape& Shape);
// How many names have a picture.
int ExampleImageCount();

} // namespace kvld
