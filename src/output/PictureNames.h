#pragma once

#include <string>
#include <string_view>

namespace korvan {

// The names a picture export gives its files, one per master plate, named
// after the layout file: Data.kvn gives Data-1.svg, Data-2.svg, ...; without
// a layout file's name, Korvan-1.svg, ...

// What every picture's name starts with: "Data", or "Korvan".
std::string PictureStem(const std::string& dataFilePath);

// The file name of master plate `sheet`'s picture: "Data-2.svg".
std::string PictureFileName(const std::string& dataFilePath, int sheet, const char* extension);

// The master plate a file name is the picture of ("Data-12.svg": 12), 0 when
// it is no such name. An export writes these names and removes those of an
// earlier, longer layout, and touches no other.
int PictureNumber(std::string_view fileName, std::string_view stem, std::string_view extension);

} // namespace korvan
