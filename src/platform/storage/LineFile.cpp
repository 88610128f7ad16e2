/*
 * Writes lines to a stream and counts the bytes itself, so that the size limit is checked before
 * each write without asking the disk.
 */
#include "platform/storage/LineFile.h"

namespace ember {

bool LineFile::Open(const std::filesystem::path& path) {
    Close();
    m_Path = path;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    m_Size = error ? 0 : size;
    m_Stream.open(path, std::ios::binary | std::ios::app);
    return isOpen();
}

void LineFile::Close() {
    m_Stream = std::ofstream();
}

bool LineFile::Append(std::string_view line) {
    // Leaves room for the line break, so that even a line cut to the limit fits a fresh file.
    line = line.substr(0, m_MaxBytes - 1);
    if (m_Size + line.size() + 1 > m_MaxBytes && !StartAfresh())
        return false;
    m_Stream << line << '\n' << std::flush;
    m_Size += line.size() + 1;
    return m_Stream.good();
}

bool LineFile::StartAfresh() {
    // The stream is closed first, as Windows does not rename a file that it holds open.
    Close();
    std::error_code error;
    std::filesystem::rename(m_Path, m_Path.string() + ".old", error);
    m_Stream.open(m_Path, std::ios::binary | std::ios::trunc);
    m_Size = 0;
    return isOpen();
}

}  // namespace ember
