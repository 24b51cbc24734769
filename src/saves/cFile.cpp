#include "saves/cFile.h"

#include "platform/Files.h"

void cFile::path_EnsureExists(const std::string& pathIn) {
    if (!pf::Files::isFolder(pathIn)) pf::Files::createFolder(pathIn);
}
