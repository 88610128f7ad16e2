/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it again.
 */
#include "platform/app/TemporaryFolder.h"

#include <cstdlib>

namespace ember {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "emberspike-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "No temporary folder could be made");
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace ember
