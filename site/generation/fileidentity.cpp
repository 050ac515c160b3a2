#include "site/generation/fileidentity.h"

#include "support/utlfilename.h"

#include <boost/filesystem/operations.hpp>

#include <sys/stat.h>

std::string FileIdentity(const std::string& xPath) {
    const std::string name = FileSystemName(xPath);
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0)
        return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    boost::system::error_code error;
    return boost::filesystem::weakly_canonical(boost::filesystem::absolute(name), error).string();
}
