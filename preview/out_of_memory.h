#pragma once

#include <new>
#include <string>
#include <utility>

// Memory ran out while reading `file`.  It stands in for the std::bad_alloc
// so that the message can say which file was too much.
class OUT_OF_MEMORY_READING : public std::bad_alloc {
  public:
    explicit OUT_OF_MEMORY_READING(std::string file) : file_(std::move(file)) {}
    const std::string& file() const { return file_; }
    const char* what() const noexcept override { return "not enough memory to read a file"; }

  private:
    std::string file_;
};

// Runs `body`, which reads `file`, turning a std::bad_alloc into an
// OUT_OF_MEMORY_READING that names it.  One thrown by a body that reads a
// file of its own keeps naming that file.
template <class BODY>
decltype(auto) while_reading(const std::string& file, BODY&& body) {
    try {
        return std::forward<BODY>(body)();
    } catch (const OUT_OF_MEMORY_READING&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw OUT_OF_MEMORY_READING(file);
    }
}
