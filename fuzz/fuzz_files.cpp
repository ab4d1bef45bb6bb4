#include "fuzz/fuzz_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "fuzz/fuzz_require.h"

namespace velk::fuzz {

std::vector<std::uint32_t> BuiltImage(const std::vector<std::string>& words, const CodePage& page,
                                      const DictionaryLanguage& language) {
  std::vector<std::uint32_t> built;
  BuildStats stats;
  Error error;
  Require(BuildDictionaryImage(words, &built, &stats, &error, page, language),
          "the dictionary builds");
  return built;
}

std::string_view ImageBytes(const std::vector<std::uint32_t>& image) {
  return {reinterpret_cast<const char*>(image.data()), image.size() * sizeof image[0]};
}

void WriteAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    Require(n > 0, "writing a file");
    done += static_cast<std::size_t>(n);
  }
}

void ReplaceFile(const std::string& path, std::string_view bytes, bool inPlace) {
  const std::string written = inPlace ? path : path + ".new";
  const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Require(fd >= 0, "opening the dictionary's file");
  WriteAll(fd, bytes);
  ::close(fd);
  if (!inPlace) Require(::rename(written.c_str(), path.c_str()) == 0, "renaming the dictionary");
}

int MemoryFile(std::string_view bytes) {
  const int fd = ::memfd_create("velk-fuzz", MFD_CLOEXEC);
  Require(fd >= 0, "a file in memory");
  WriteAll(fd, bytes);
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

}  // namespace velk::fuzz
