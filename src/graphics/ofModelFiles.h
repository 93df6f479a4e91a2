#pragma once
// The files a model is read from, for the model's readers: the model's own, and what it names beside it (an OBJ's
// materials and textures, a glTF's buffers and images), each read whole only where it is a regular file of at most
// 256 MiB, so that a file that names a device or a huge file is not read on without end.
#include <string>
#include <vector>

namespace sparkfield {

constexpr long mostModelFileBytes = 256L << 20;

// The folder a file lies in, with its slash ("" for a bare name).
std::string ofModelFolderOf(const std::string& path);

// The whole of the regular file at `path`, of at most mostModelFileBytes; false, saying nothing, where it is not one.
bool ofReadModelFile(const std::string& path, std::vector<unsigned char>& bytes);

}  // namespace sparkfield
