#pragma once
// Reading the files the programs are given (settings, policies, data tables,
// pictures, clips): only regular files, each kind with a size limit that the
// refusal states. A FIFO, a device, a socket or a folder is refused at once,
// without waiting on it or reading it: /dev/zero is never read to its end and
// a FIFO never blocks a start.
#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

// Size limits of the kinds of input.
inline constexpr size_t kSettingsFileMax = 64 * 1024;
inline constexpr size_t kPolicyFileMax = 1024 * 1024;
inline constexpr size_t kDataFileMax = 64 * 1024 * 1024;  // a data table, a border file
inline constexpr size_t kPictureFileMax = 32 * 1024 * 1024;
inline constexpr size_t kClipFileMax = 64 * 1024 * 1024;

// "64 KiB", "32 MiB".
std::string SizeText(size_t bytes);

// The whole file when it is a regular file of at most `maxBytes`. Nothing
// otherwise, with `why` empty when there is no file at all, else the reason
// ("settings.json is not a regular file (it is a FIFO)", "... is larger than
// the 64 KiB it may hold").
std::optional<std::string> ReadRegularFile(const std::string& path, size_t maxBytes, std::string& why);

// The same checks without reading, for a file a library opens itself.
bool CheckRegularFile(const std::string& path, size_t maxBytes, std::string& why);

}  // namespace Engine
