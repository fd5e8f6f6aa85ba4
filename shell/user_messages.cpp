/*
 * Turns a caught exception into the Russian text of a message box. describeForUser tests the
 * exception's dynamic type in a fixed order (memory, a box's refused text, a number conversion, a
 * file access failure, a design file) and the first match wins. Each message is built from the
 * exception's own fields, and any other exception keeps its what(). The exception_ptr overload
 * rethrows to reach the type, so both overloads give the same text for the same std::exception.
 */
#include "shell/user_messages.h"

#include <map>
#include <new>

#include "controls/entry_box.h"
#include "paramfile/byte_codec.h"
#include "platform/system/io_error.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// Only the last path component is shown, so dir/x.q80 gives «x.q80».
std::string quoted(const std::filesystem::path& path) {
    return "«" + path.filename().string() + "»";
}

// The cause as ioErrorReason() gives it, in Russian; an unknown one as given.
std::string russianReason(const std::string& reason) {
    // Built on first call and shared by later calls; a key must match the English reason exactly,
    // case included, or the English text is shown.
    static const std::map<std::string, std::string> reasons = {
        {"no such file", "файл не найден"},
        {"no such folder", "нет такой папки"},
        {"a part of the path is not a folder", "часть пути не является папкой"},
        {"permission denied", "нет прав доступа"},
        {"read-only file system", "диск только для чтения"},
        {"is a folder", "это папка, а не файл"},
        {"the file is in use", "файл занят другой программой"},
        {"too many open files", "слишком много открытых файлов"},
        {"disk full", "диск переполнен"},
        {"disk quota exceeded", "превышена квота диска"},
        {"file too large", "файл слишком велик"},
        {"file name too long", "слишком длинное имя файла"},
        {"too many symbolic links", "слишком много символических ссылок"},
        {"disk read or write error", "ошибка чтения или записи диска"},
    };
    const auto found = reasons.find(reason);
    return found != reasons.end() ? found->second : reason;
}

std::string ioMessage(const IoError& e) {
    // Only Write access is worded as writing; any other access reads as a read failure.
    std::string text = std::string(e.access() == IoAccess::Write ? "Не удалось записать файл "
                                                                 : "Не удалось прочитать файл ") +
                       quoted(e.path()) + ": " + russianReason(e.reason());
    // The bracketed text is added only when what() differs from the reason, so an error whose text
    // is just its reason is not shown twice.
    if (e.what() != e.reason()) text += std::string(" (") + e.what() + ")";
    return text;
}

}  // namespace

std::string refusedTextMessage(const std::string& box, const std::string& text, bool integer) {
    return box + ": «" + text + "» — " + (integer ? "не целое число" : "не число");
}

std::string describeForUser(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "Недостаточно памяти (Out of memory)";
    if (const auto* box = dynamic_cast<const BoxTextError*>(&e))
        return refusedTextMessage(box->box(), box->text(), box->integer());
    if (const auto* number = dynamic_cast<const ConversionError*>(&e))
        return refusedTextMessage("Поле", number->text(), number->integer());
    if (const auto* io = dynamic_cast<const IoError*>(&e)) return ioMessage(*io);
    if (const auto* design = dynamic_cast<const DesignFileError*>(&e)) {
        std::string text = "Файл " + quoted(design->path()) + " не является файлом печати Velund";
        // Only the read-beyond-end text is kept; any other reader text is dropped and the user
        // sees the plain "not a design" message.
        if (std::string(design->what()) == kReadBeyondEndOfFile)
            text += std::string(" (") + kReadBeyondEndOfFile + ")";
        return text;
    }
    return e.what();
}

std::string describeForUser(std::exception_ptr e) {
    try {
        // Rethrowing is how the exception's type is recovered from the pointer; a thrown value
        // that is not a std::exception lands in the catch-all.
        std::rethrow_exception(e);
    } catch (const std::exception& error) {
        return describeForUser(error);
    } catch (...) {
        return "Неизвестная ошибка";
    }
}

}  // namespace velund
