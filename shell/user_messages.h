// The window's messages for failures, in its user's words.
//
// A failed piece of input ends with an exception; describeForUser() turns it
// into the text of the message box, in Russian, naming the box, the file and
// the reason:
//  - a box's refused text: "Толщина линии 1: «abc» — не число";
//  - a file that cannot be read or written: "Не удалось прочитать файл
//    «x.q80»: файл не найден (File not found)"; the short text in brackets
//    is the one the program has always shown for that failure;
//  - a file that is not a design: "Файл «x.png» не является файлом печати
//    Velund", with "(Read beyond end of file)" when it simply ends early;
//  - memory: "Недостаточно памяти (Out of memory)".
// Any other failure keeps its own text.
#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velund {

// A file opened as a design that its reader refused; `reason` is the
// reader's own text.
class DesignFileError : public std::runtime_error {
  public:
    DesignFileError(std::filesystem::path path, const std::string& reason)
        : std::runtime_error(reason), path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string describeForUser(const std::exception& e);
std::string describeForUser(std::exception_ptr e);

// "Толщина линии 1: «abc» — не число" (or "— не целое число").
std::string refusedTextMessage(const std::string& box, const std::string& text, bool integer);

}  // namespace velund
