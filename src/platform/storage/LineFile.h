#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace ember {

/// A file that grows by lines and is bounded in size: when full it becomes "NAME.old", and a new one is begun.
class LineFile {
public:
    explicit LineFile(std::uintmax_t maxBytes) : m_MaxBytes(maxBytes) {}

    /// Continues the file if it exists, and makes its folder if not.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool isOpen() const { return m_Stream.is_open(); }

    /// The line is with the system on return, so that a crash does not lose it.
    bool Append(std::string_view line);

private:
    bool StartAfresh();

    std::uintmax_t m_MaxBytes;
    std::uintmax_t m_Size = 0;
    std::filesystem::path m_Path;
    std::ofstream m_Stream;
};

}  // namespace ember
